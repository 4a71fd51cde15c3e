# Tests of the player update and the camera.
add_executable(player_update_tests
  ${CMAKE_CURRENT_LIST_DIR}/player_bubble_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/player_body_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/player_motion_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/player_trail_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/player_visit_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/camera_follow_test.cpp
)
target_link_libraries(player_update_tests PRIVATE
  vuroduv_game vuroduv_platform_headless vuroduv_test_support GTest::gtest_main vuroduv_warnings)
gtest_discover_tests(player_update_tests)
