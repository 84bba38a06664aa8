# The save tool, driven from the command line.
add_test(NAME save_tool_builds_checks_and_dumps
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:tallowick-save> -DWORK=${CMAKE_CURRENT_BINARY_DIR}/save_tool
                 -P ${CMAKE_CURRENT_LIST_DIR}/tool_checks.cmake)
