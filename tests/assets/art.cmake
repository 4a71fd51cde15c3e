# Tests of the generated art: every picture's size and cells, the masks, the tile set
# and its configuration, the skins, the planet frames, the icon, and repeatable output.
add_executable(assets_art_tests
  ${CMAKE_CURRENT_LIST_DIR}/art_test_support.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art_inventory_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art_sprites_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art_interface_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art_tileset_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art_skins_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art_icon_test.cpp
)
target_include_directories(assets_art_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(assets_art_tests PRIVATE assetgen_art vuroduv_platform_core vuroduv_test_support GTest::gtest_main vuroduv_warnings)
gtest_discover_tests(assets_art_tests DISCOVERY_TIMEOUT 30 PROPERTIES TIMEOUT 120)
