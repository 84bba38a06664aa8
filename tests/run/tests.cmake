# A scripted run killed at many moments: every save file must still decode and
# a relaunch must come back to what the files hold.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND AND TARGET tallowick-save)
  add_test(NAME run.killed_at_any_moment
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/kill_test.py $<TARGET_FILE:tallowick>
                   $<TARGET_FILE:tallowick-save> ${CMAKE_CURRENT_BINARY_DIR}/run-kill)
  set_tests_properties(run.killed_at_any_moment PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null" TIMEOUT 600)
endif()
