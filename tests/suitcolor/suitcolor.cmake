# Tests of the suit colour tool's recolouring core, on hand-made sheets and on the real template.
add_executable(suitcolor_core_tests ${CMAKE_CURRENT_LIST_DIR}/recolour_test.cpp)
target_include_directories(suitcolor_core_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(suitcolor_core_tests PRIVATE vuroduv_suitcolor_core assetgen_suits GTest::gtest_main vuroduv_warnings)
gtest_discover_tests(suitcolor_core_tests DISCOVERY_TIMEOUT 30)
