# Tests of the generated suit image set: sheets, variants, preview strip, character data.
add_executable(asset_suits_tests
  ${CMAKE_CURRENT_LIST_DIR}/suits_test.cpp
)
target_include_directories(asset_suits_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(asset_suits_tests PRIVATE assetgen_suits vuroduv_suitcolor_core vuroduv_test_support GTest::gtest_main vuroduv_warnings)
gtest_discover_tests(asset_suits_tests DISCOVERY_TIMEOUT 30)
