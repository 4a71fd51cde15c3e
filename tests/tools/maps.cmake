# Tests of the map file codec, the map tool and the committed map sources.
add_executable(map_tests
  ${CMAKE_CURRENT_LIST_DIR}/map_test_support.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_reach.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_fuzz_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fuzz_mapfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_text_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_tool_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_sources_test.cpp
)
target_include_directories(map_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_definitions(map_tests PRIVATE
  MAPTOOL_PATH="$<TARGET_FILE:maptool>"
  MAP_SOURCES_DIR="${PROJECT_SOURCE_DIR}/tools/maps")
target_link_libraries(map_tests PRIVATE vuroduv_mapfile vuroduv_maptool_core vuroduv_test_support vuroduv_test_map_records GTest::gtest_main vuroduv_warnings)
add_dependencies(map_tests maptool)
gtest_discover_tests(map_tests DISCOVERY_TIMEOUT 30)

# A real coverage-guided fuzzer for the map parser, when built with clang.
vuroduv_add_fuzzer(fuzz_mapfile ${CMAKE_CURRENT_LIST_DIR}/fuzz_mapfile.cpp)
if(VURODUV_FUZZERS)
  target_link_libraries(fuzz_mapfile PRIVATE vuroduv_mapfile)
endif()
