# The minions in the headless runner: the panel's rows and the summoning
# screen's controls pressed by name, and what the dump says of them, on a
# keeper with the minion button unlocked and 600 coins.
add_dumps_by_script_test(collection.headless_summon ${CMAKE_CURRENT_LIST_DIR}/scripts summon_and_choose keeper warRoom 4 4)
