# Tests of the local player's control and tile physics, with replays of play.
add_executable(control_tests
  ${CMAKE_CURRENT_LIST_DIR}/control_replay_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tile_physics_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/player_control_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/aim_pose_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/motion_code_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fire_shot_test.cpp
)
target_link_libraries(control_tests PRIVATE
  vuroduv_game vuroduv_platform_headless vuroduv_test_support GTest::gtest_main vuroduv_warnings)
target_compile_definitions(control_tests PRIVATE VURODUV_REPLAY_DIR="${CMAKE_CURRENT_LIST_DIR}/replays")
gtest_discover_tests(control_tests)
