# Soaks cut to fit the suite; the sanitizer build, the slow one, runs them
# smaller. README tells how to run them longer by hand.
find_package(Python3 COMPONENTS Interpreter)
if(TALLOWICK_SANITIZE)
  set(kill_env "TALLOWICK_KILLS=60")
  set(hostile_env "TALLOWICK_HOSTILE_FILES=400;TALLOWICK_HOSTILE_MEMORY=0")
endif()

# A scripted run killed at many moments: every save file must still decode and
# a relaunch must come back to what the files hold.
if(Python3_Interpreter_FOUND AND TARGET tallowick-save)
  add_test(NAME run.killed_at_any_moment
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/kill_test.py $<TARGET_FILE:tallowick>
                   $<TARGET_FILE:tallowick-save> ${CMAKE_CURRENT_BINARY_DIR}/run-kill)
  set_tests_properties(run.killed_at_any_moment PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null;${kill_env}" TIMEOUT 600)
endif()

# The game and its data folder from the command line: one game per folder,
# planted links and pipes, odd arguments, the file-size limit.
if(Python3_Interpreter_FOUND)
  add_test(NAME run.data_folder
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/data_folder_test.py $<TARGET_FILE:tallowick>
                   ${CMAKE_CURRENT_BINARY_DIR}/run-data-folder)
  set_tests_properties(run.data_folder PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null" TIMEOUT 300)
endif()

# Mutated save files of every kind, the game started on each.
if(Python3_Interpreter_FOUND AND TARGET tallowick-save)
  add_test(NAME run.hostile_save_files
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/hostile_files_test.py $<TARGET_FILE:tallowick>
                   $<TARGET_FILE:tallowick-save> ${CMAKE_CURRENT_BINARY_DIR}/run-hostile)
  set_tests_properties(run.hostile_save_files PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null;${hostile_env}" TIMEOUT 600)
endif()
