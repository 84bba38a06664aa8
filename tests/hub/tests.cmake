# The daily reward in the headless runner, on the game's own clock: day one
# only records the day, day two opens the window and wins a prize pressed by
# name, and the same day again opens nothing.
add_dumps_by_script_test(hub.headless_daily_reward ${CMAKE_CURRENT_LIST_DIR}/scripts daily_reward keeper warRoom 1 5)
