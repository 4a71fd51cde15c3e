# Tests of the generated sounds and music, and of the code that makes them.
add_executable(assetgen_sound_tests
  ${CMAKE_CURRENT_LIST_DIR}/sound_test_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_it_reader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_it_writer_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_notation_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_wav_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_music_test.cpp
)
target_link_libraries(assetgen_sound_tests PRIVATE assetgen_sound vuroduv_test_support GTest::gtest_main vuroduv_warnings)
gtest_discover_tests(assetgen_sound_tests DISCOVERY_TIMEOUT 30)

# Playback through SDL2_mixer, headless on SDL's disk audio driver.
add_executable(assetgen_sound_playback_tests
  ${CMAKE_CURRENT_LIST_DIR}/sound_test_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_mixer_test.cpp
)
target_link_libraries(assetgen_sound_playback_tests
  PRIVATE assetgen_sound vuroduv_test_support PkgConfig::SDL2 PkgConfig::SDL2_MIXER GTest::gtest_main vuroduv_warnings)
gtest_discover_tests(assetgen_sound_playback_tests DISCOVERY_TIMEOUT 30)
