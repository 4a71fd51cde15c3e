# The tile set loader and its configuration parser.
target_sources(vuroduv_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tile_set_config.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tile_set_loader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tile_set_anim.cpp
)
