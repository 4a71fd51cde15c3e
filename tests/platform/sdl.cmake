# Tests of the SDL platform, run on SDL's dummy video and audio drivers, and of
# the headless stand-ins.
add_executable(platform_sdl_tests
  ${CMAKE_CURRENT_LIST_DIR}/sdl_test_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_test_support.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_drawing_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_window_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_icon_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_input_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_audio_test.cpp
)
target_include_directories(platform_sdl_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_sdl_tests PRIVATE
  vuroduv_platform_sdl vuroduv_test_support PkgConfig::SDL2 PkgConfig::SDL2_MIXER GTest::gtest vuroduv_warnings)
gtest_discover_tests(platform_sdl_tests
  DISCOVERY_TIMEOUT 30
  PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")

add_executable(platform_headless_tests ${CMAKE_CURRENT_LIST_DIR}/headless_test.cpp)
target_include_directories(platform_headless_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_headless_tests PRIVATE vuroduv_platform_headless GTest::gtest_main vuroduv_warnings)
gtest_discover_tests(platform_headless_tests DISCOVERY_TIMEOUT 30)

# The real window on a private Xvfb display, checked from outside with xdotool,
# xwininfo and a screenshot (left in the build folder for a person to look at).
add_executable(sdl_window_check ${CMAKE_CURRENT_LIST_DIR}/sdl_window_check.cpp)
target_include_directories(sdl_window_check PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(sdl_window_check PRIVATE vuroduv_platform_sdl PkgConfig::SDL2 vuroduv_warnings)
add_test(NAME sdl_window_check
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/sdl_window_check.sh $<TARGET_FILE:sdl_window_check>
          ${CMAKE_CURRENT_BINARY_DIR}/sdl_window_check_output)
set_tests_properties(sdl_window_check PROPERTIES TIMEOUT 120)
