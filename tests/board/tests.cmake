# The board played end to end by the headless runner: one seed, one script,
# and the dump has to show a running board.
# A fresh save folder every time: what one run saves must not steer the next.
add_test(NAME board.headless_swipes
         COMMAND sh -c "rm -rf \"$1\" && exec \"$2\" --headless --scene board --seed 3 --data-dir \"$1\" --script \"$3\"" sh
                 ${CMAKE_CURRENT_BINARY_DIR}/headless_swipes_data $<TARGET_FILE:tallowick> ${CMAKE_CURRENT_LIST_DIR}/scripts/swipes_and_keys.txt)
set_tests_properties(board.headless_swipes PROPERTIES
  ENVIRONMENT "ALSOFT_DRIVERS=null"
  PASS_REGULAR_EXPRESSION "info Left Swipe[^#]*info Up Swipe[^#]*info Right Swipe[^#]*info Tap[^#]*dump \\{.*\"board\":\\[\\[-?[0-9]+,-?[0-9]+,-?[0-9]+,-?[0-9]+\\],\\[-?[0-9]+,-?[0-9]+,-?[0-9]+,-?[0-9]+\\],\\[-?[0-9]+,-?[0-9]+,-?[0-9]+,-?[0-9]+\\],\\[-?[0-9]+,-?[0-9]+,-?[0-9]+,-?[0-9]+\\]\\],.*\"highestTile\":[0-9]+,.*\"scene\":\"board\",.*\"state\":\"Playing\""
  FAIL_REGULAR_EXPRESSION "error ")
