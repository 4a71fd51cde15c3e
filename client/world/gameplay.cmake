# The world's moving objects: effects, projectiles and pickups, enemies and experience.
target_sources(vuroduv_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/effect_create.cpp
  ${CMAKE_CURRENT_LIST_DIR}/effect_update.cpp
  ${CMAKE_CURRENT_LIST_DIR}/suit_placement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/beam_shot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/materialising_beam.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ammo_pickup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/coin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/enemy_update.cpp
  ${CMAKE_CURRENT_LIST_DIR}/enemy_shots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/experience.cpp
)

# The enemy's ground rules on their own: they read only the map's cells, so the game
# server links them too.
add_library(vuroduv_enemy_ground STATIC ${CMAKE_CURRENT_LIST_DIR}/enemy_ground.cpp)
target_include_directories(vuroduv_enemy_ground PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(vuroduv_enemy_ground PUBLIC vuroduv_platform_core PRIVATE vuroduv_warnings)
target_link_libraries(vuroduv_game PUBLIC vuroduv_enemy_ground)
