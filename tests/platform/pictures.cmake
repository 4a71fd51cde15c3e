# Tests of pictures: pixmaps and their files, images, collision, flip pacing, the font.
add_executable(platform_pictures_tests
  ${CMAKE_CURRENT_LIST_DIR}/picture_bytes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pixmap_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/collision_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frame_pacer_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/font_test.cpp
)
target_include_directories(platform_pictures_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_pictures_tests PRIVATE vuroduv_platform_core vuroduv_test_support GTest::gtest_main vuroduv_warnings)
gtest_discover_tests(platform_pictures_tests DISCOVERY_TIMEOUT 30)

# The picture decoders' fuzz entry point, replayed over a fixed corpus of damaged files.
# With VURODUV_SANITIZE on, the whole build (this included) runs under ASan and UBSan.
add_executable(platform_pixmap_fuzz_tests
  ${CMAKE_CURRENT_LIST_DIR}/fuzz_pixmap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fuzz_pixmap_replay_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_bytes.cpp
)
target_include_directories(platform_pixmap_fuzz_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_pixmap_fuzz_tests PRIVATE vuroduv_platform_core vuroduv_test_support GTest::gtest_main vuroduv_warnings)
gtest_discover_tests(platform_pixmap_fuzz_tests DISCOVERY_TIMEOUT 30)

# A real libFuzzer program when building with Clang: scripts/fuzz.sh pixmap SECONDS.
vuroduv_add_fuzzer(fuzz_pixmap ${CMAKE_CURRENT_LIST_DIR}/fuzz_pixmap.cpp)
if(VURODUV_FUZZERS)
  target_link_libraries(fuzz_pixmap PRIVATE vuroduv_platform_core)
endif()
