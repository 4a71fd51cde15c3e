# The .vxm map file codec, shared by the game's map loader and the map tool.
add_library(vuroduv_mapfile STATIC ${CMAKE_CURRENT_LIST_DIR}/map_file.cpp)
target_include_directories(vuroduv_mapfile PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(vuroduv_mapfile PUBLIC vuroduv_platform_core PRIVATE vuroduv_warnings)
