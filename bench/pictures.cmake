# Benchmarks of the picture services.
add_executable(collision_bench ${CMAKE_CURRENT_LIST_DIR}/collision_bench.cpp)
target_include_directories(collision_bench PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(collision_bench PRIVATE vuroduv_platform_core benchmark::benchmark_main vuroduv_warnings)
