# A whole trip through the scenes in the headless runner: title, hub with the
# first visit, and on to the board.
add_test(NAME shell.headless_title_to_board
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:tallowick> -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/title_to_board.script
                 -DDATA=${CMAKE_CURRENT_BINARY_DIR}/shell-headless-data -P ${CMAKE_CURRENT_LIST_DIR}/run_script.cmake)
set_tests_properties(shell.headless_title_to_board PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null")
