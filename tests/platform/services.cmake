# A small HTTP server on loopback, for every test that reads over HTTP.
add_library(vuroduv_test_http STATIC ${CMAKE_CURRENT_LIST_DIR}/loopback_http_server.cpp)
target_include_directories(vuroduv_test_http PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(vuroduv_test_http PUBLIC Threads::Threads PRIVATE vuroduv_warnings)

# Tests of the platform services that need no window: streams, files, sockets, text, randomness.
add_executable(platform_services_tests
  ${CMAKE_CURRENT_LIST_DIR}/stream_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stream_fuzz_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/files_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/udp_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/http_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/random_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diagnostics_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/process_test.cpp
)
target_include_directories(platform_services_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_services_tests PRIVATE vuroduv_test_http vuroduv_platform_core vuroduv_test_support GTest::gtest_main Threads::Threads vuroduv_warnings)
gtest_discover_tests(platform_services_tests DISCOVERY_TIMEOUT 30)
