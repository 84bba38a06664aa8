# The time service as a program, and the game's headless runner with the
# service's clock under a script's control.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME app.time_service_program
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/time_service/program_test.py $<TARGET_FILE:tallowick-timed>)
  set_tests_properties(app.time_service_program PROPERTIES TIMEOUT 60)
  add_test(NAME app.headless_server_time
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/time_service/headless_time_test.py $<TARGET_FILE:tallowick>
                   $<TARGET_FILE:tallowick-timed> ${CMAKE_CURRENT_BINARY_DIR}/headless-time)
  set_tests_properties(app.headless_server_time PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null" TIMEOUT 120)
endif()
