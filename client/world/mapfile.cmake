# The .vxm map file codec and the map checksum, shared by the game's map loader and
# join, the map tool and the game server (which must checksum a map exactly as a
# joining client does).
add_library(vuroduv_mapfile STATIC ${CMAKE_CURRENT_LIST_DIR}/map_file.cpp ${CMAKE_CURRENT_LIST_DIR}/crc.cpp)
target_include_directories(vuroduv_mapfile PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(vuroduv_mapfile PUBLIC vuroduv_platform_core PRIVATE vuroduv_warnings)
