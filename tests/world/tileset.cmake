# Tests of the tile set loader and its configuration parser.
add_executable(tile_set_tests
  tile_set_config_test.cpp
  tile_set_loader_test.cpp
  tile_set_anim_test.cpp
)
target_link_libraries(tile_set_tests PRIVATE vuroduv_game vuroduv_test_support GTest::gtest_main vuroduv_warnings)
gtest_discover_tests(tile_set_tests)

# The configuration parser's fuzz entry point, replayed over damaged configurations.
add_executable(tile_set_config_fuzz_tests fuzz_tile_set_config.cpp tile_set_config_fuzz_test.cpp)
target_link_libraries(tile_set_config_fuzz_tests PRIVATE vuroduv_game GTest::gtest_main vuroduv_warnings)
target_include_directories(tile_set_config_fuzz_tests PRIVATE ${PROJECT_SOURCE_DIR})
gtest_discover_tests(tile_set_config_fuzz_tests)

# With Clang, -DVURODUV_FUZZERS=ON also builds it as a libFuzzer program.
vuroduv_add_fuzzer(fuzz_tile_set_config fuzz_tile_set_config.cpp)
if(VURODUV_FUZZERS)
  target_link_libraries(fuzz_tile_set_config PRIVATE vuroduv_game)
endif()
