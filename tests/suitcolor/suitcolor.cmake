# Tests of the suit colour tool's recolouring core, on hand-made sheets and on the real template.
add_executable(suitcolor_core_tests ${CMAKE_CURRENT_LIST_DIR}/recolour_test.cpp)
target_include_directories(suitcolor_core_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(suitcolor_core_tests PRIVATE vuroduv_suitcolor_core assetgen_suits GTest::gtest_main vuroduv_warnings)
gtest_discover_tests(suitcolor_core_tests DISCOVERY_TIMEOUT 30)

# The tool's prompts, line entry, files (through the real pngcrush) and whole runs
# on the headless platform.
add_executable(suitcolor_tests
  ${CMAKE_CURRENT_LIST_DIR}/suit_folder_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/typed_lines_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/prompt_flow_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/line_entry_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/suit_files_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/suit_colour_tool_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fuzz_prompt_lines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fuzz_prompt_lines_test.cpp
)
target_include_directories(suitcolor_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(suitcolor_tests PRIVATE vuroduv_suitcolor vuroduv_platform_headless assetgen_suits
  vuroduv_test_support GTest::gtest_main vuroduv_warnings)
gtest_discover_tests(suitcolor_tests DISCOVERY_TIMEOUT 30)

# The real tool and the real client under Xvfb.
add_executable(suitcolor_window_tests
  ${CMAKE_CURRENT_LIST_DIR}/suitcolor_window_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/window/x_session.cpp
)
target_include_directories(suitcolor_window_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(suitcolor_window_tests PRIVATE vuroduv_suitcolor_core vuroduv_settings vuroduv_test_support
  GTest::gtest_main vuroduv_warnings)
target_compile_definitions(suitcolor_window_tests PRIVATE
  VURODUV_SUITCOLOR="$<TARGET_FILE:suitcolor>"
  VURODUV_CLIENT="$<TARGET_FILE:vuroduv>"
  VURODUV_DATA_DIR="${VURODUV_DATA_DIR}"
  VURODUV_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
add_dependencies(suitcolor_window_tests suitcolor vuroduv vuroduv_data)
gtest_discover_tests(suitcolor_window_tests PROPERTIES RUN_SERIAL TRUE TIMEOUT 180)

vuroduv_add_fuzzer(fuzz_prompt_lines ${CMAKE_CURRENT_LIST_DIR}/fuzz_prompt_lines.cpp)
if(VURODUV_FUZZERS)
  target_link_libraries(fuzz_prompt_lines PRIVATE vuroduv_suitcolor vuroduv_platform_headless)
endif()
