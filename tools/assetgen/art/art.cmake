# The art half of the asset generator, a library so that the tests can run it too.
add_library(assetgen_art STATIC
  ${CMAKE_CURRENT_LIST_DIR}/art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/noise.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pixel_font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tiles_ground.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tiles_features.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tiles_scenery.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tiles_animated.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tileset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tileset_config.cpp
  ${CMAKE_CURRENT_LIST_DIR}/enemy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sprite_images.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud_images.cpp
  ${CMAKE_CURRENT_LIST_DIR}/planet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/logo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/title_backdrop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asteroids.cpp
  ${CMAKE_CURRENT_LIST_DIR}/title_images.cpp
  ${CMAKE_CURRENT_LIST_DIR}/explosion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/icon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/skins.cpp
  ${CMAKE_CURRENT_LIST_DIR}/skin_styles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/skin_painters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/backgrounds.cpp
)
target_include_directories(assetgen_art PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(assetgen_art PUBLIC vuroduv_platform_core PRIVATE vuroduv_warnings)
target_link_libraries(assetgen PRIVATE assetgen_art)
