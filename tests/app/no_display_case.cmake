# Runs the game in a window where no window can open: DISPLAY unset, and
# DISPLAY naming a display no X server answers. Either way the game must say
# so and end with status 1, as its manual promises, rather than abort, and
# leave no save behind: nothing is built before the display has answered.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
foreach(case "unset" ":4711")
  if(case STREQUAL "unset")
    set(display --unset=DISPLAY)
    set(expect "there is no display to open a window on \\(DISPLAY is not set\\)")
  else()
    set(display DISPLAY=${case})
    set(expect "cannot open the display '${case}' \\(no X server answers there")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${display} --unset=WAYLAND_DISPLAY ALSOFT_DRIVERS=null
                          ${PROGRAM} --data-dir ${SCRATCH}/data --frames 1
                  WORKING_DIRECTORY ${SCRATCH}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc STREQUAL "1" OR NOT err MATCHES "(^|\n)tallowick: ${expect}.*use --headless")
    message(FATAL_ERROR "DISPLAY ${case}: wanted status 1 and '${expect}'\nexit status ${rc}\n--- standard error:\n${err}")
  endif()
  file(GLOB left RELATIVE ${SCRATCH}/data ${SCRATCH}/data/*)
  if(left)
    message(FATAL_ERROR "DISPLAY ${case}: a game that never opened its window wrote ${left}")
  endif()
endforeach()
