# The player update: speech bubbles, name tags, bodies, motion states, trails and the camera.
target_sources(vuroduv_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/player_update.cpp
  ${CMAKE_CURRENT_LIST_DIR}/speech_bubble.cpp
  ${CMAKE_CURRENT_LIST_DIR}/player_drawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/motion_states.cpp
  ${CMAKE_CURRENT_LIST_DIR}/boost_trail.cpp
  ${CMAKE_CURRENT_LIST_DIR}/camera_follow.cpp
)
