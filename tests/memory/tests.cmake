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

# Moves on the board scene, after warm-up, allocate nothing: counted by a
# program whose operator new tallies every allocation.
if(NOT TALLOWICK_SANITIZE)
  add_executable(move_allocations_test ${CMAKE_CURRENT_LIST_DIR}/move_allocations_test.cpp)
  target_include_directories(move_allocations_test PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(move_allocations_test PRIVATE tallowick_game GTest::gtest_main)
  # Names in the backtraces of TALLOWICK_SHOW_ALLOCATIONS.
  target_link_options(move_allocations_test PRIVATE -rdynamic)
  gtest_discover_tests(move_allocations_test DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null")
endif()
