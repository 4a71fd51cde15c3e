# The suit image set: drawn from a posed figure, recoloured with the suit colour core.
add_library(assetgen_suits STATIC
  ${CMAKE_CURRENT_LIST_DIR}/suits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/suit_palette.cpp
  ${CMAKE_CURRENT_LIST_DIR}/suit_canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/suit_rig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/suit_figure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/suit_poses.cpp
  ${CMAKE_CURRENT_LIST_DIR}/suit_template.cpp
  ${CMAKE_CURRENT_LIST_DIR}/suit_schemes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chardata_writer.cpp
)
target_include_directories(assetgen_suits PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(assetgen_suits PUBLIC vuroduv_suitcolor_core vuroduv_platform_core PRIVATE vuroduv_warnings)
target_link_libraries(assetgen PRIVATE assetgen_suits)
