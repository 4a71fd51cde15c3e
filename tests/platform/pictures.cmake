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

# A real libFuzzer program when building with Clang: cmake --build . --target fuzz_pixmap,
# then ./fuzz_pixmap on a corpus folder. The decoders are compiled into it so that the
# fuzzer sees their coverage.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_executable(fuzz_pixmap EXCLUDE_FROM_ALL
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_pixmap.cpp
    ${PROJECT_SOURCE_DIR}/platform/pixmap.cpp
    ${PROJECT_SOURCE_DIR}/platform/pixmap_png.cpp
    ${PROJECT_SOURCE_DIR}/platform/pixmap_bmp.cpp
  )
  target_include_directories(fuzz_pixmap PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(fuzz_pixmap PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(fuzz_pixmap PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(fuzz_pixmap PRIVATE PNG::PNG ZLIB::ZLIB)
endif()
