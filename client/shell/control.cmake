# The local player's control: tile physics, aiming, keys and mouse, firing and
# the motion code other players see.
target_sources(vuroduv_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/view_cells.cpp
  ${CMAKE_CURRENT_LIST_DIR}/jump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tile_physics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/aim_pose.cpp
  ${CMAKE_CURRENT_LIST_DIR}/player_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fire_shot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/motion_code.cpp
)
