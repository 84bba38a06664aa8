# The minions in the headless runner: the panel's rows and the summoning
# screen's controls pressed by name, and what the dump says of them.
add_test(NAME collection.headless_summon
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:tallowick> -DTOOL=$<TARGET_FILE:tallowick-save>
                 -DSCRIPTS=${CMAKE_CURRENT_LIST_DIR}/scripts -DDATA=${CMAKE_CURRENT_BINARY_DIR}/collection-headless-data
                 -P ${CMAKE_CURRENT_LIST_DIR}/summon_by_script.cmake)
set_tests_properties(collection.headless_summon PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null")
