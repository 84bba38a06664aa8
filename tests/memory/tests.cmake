# What reading a save file costs in memory, counted by a program whose
# operator new tallies every allocation. Sanitizers bring allocators of their
# own, so it is built only without them.
if(NOT TALLOWICK_SANITIZE)
  file(GLOB decode_memory_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/player/save/nrbf/*.cpp)
  add_executable(decode_memory_test ${CMAKE_CURRENT_LIST_DIR}/decode_memory_test.cpp ${decode_memory_sources}
                                    ${PROJECT_SOURCE_DIR}/player/save/record_mapping.cpp
                                    ${PROJECT_SOURCE_DIR}/player/save/record_bounds.cpp ${PROJECT_SOURCE_DIR}/platform/utf8.cpp)
  target_include_directories(decode_memory_test PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(decode_memory_test PRIVATE GTest::gtest_main)
  gtest_discover_tests(decode_memory_test DISCOVERY_TIMEOUT 60)
endif()
