# The asset generator program as a whole.
add_executable(asset_generator_tests ${CMAKE_CURRENT_LIST_DIR}/generator_test.cpp)
target_link_libraries(asset_generator_tests PRIVATE vuroduv_settings vuroduv_test_support GTest::gtest_main vuroduv_warnings)
target_compile_definitions(asset_generator_tests PRIVATE VURODUV_ASSETGEN="$<TARGET_FILE:assetgen>")
add_dependencies(asset_generator_tests assetgen)
gtest_discover_tests(asset_generator_tests PROPERTIES TIMEOUT 300)
