# The cross-check with the format's reference serializer (Mono). scripts/setup
# installs mono-runtime and mono-mcs; without them the check is skipped.
find_program(TALLOWICK_MONO mono)
find_program(TALLOWICK_MCS mcs)

add_executable(tallowick_mono_check ${CMAKE_CURRENT_LIST_DIR}/cross_check.cpp)
target_link_libraries(tallowick_mono_check PRIVATE tallowick_game GTest::gtest_main)

set(TALLOWICK_MONO_OUT ${CMAKE_CURRENT_BINARY_DIR}/mono)
if(TALLOWICK_MONO AND TALLOWICK_MCS)
  add_test(NAME mono_compile_record_mirrors
           COMMAND ${CMAKE_COMMAND} -DMCS=${TALLOWICK_MCS} -DSRC=${CMAKE_CURRENT_LIST_DIR} -DOUT=${TALLOWICK_MONO_OUT}
                   -P ${CMAKE_CURRENT_LIST_DIR}/compile.cmake)
  set_tests_properties(mono_compile_record_mirrors PROPERTIES FIXTURES_SETUP mono_mirrors)
  add_test(NAME reference_serializer_cross_check COMMAND tallowick_mono_check)
  set_tests_properties(reference_serializer_cross_check PROPERTIES
                       FIXTURES_REQUIRED mono_mirrors
                       ENVIRONMENT "TALLOWICK_MONO=${TALLOWICK_MONO};TALLOWICK_MONO_CHECK=${TALLOWICK_MONO_OUT}/check.exe")
else()
  message(STATUS "mono or mcs not found: the reference-serializer cross-check will be skipped (scripts/setup installs them)")
  add_test(NAME reference_serializer_cross_check
           COMMAND ${CMAKE_COMMAND} -E echo "skipped: mono or mcs is not installed; scripts/setup installs them")
  set_tests_properties(reference_serializer_cross_check PROPERTIES SKIP_REGULAR_EXPRESSION "skipped:")
endif()
