# Runs PROGRAM with ARGS ("|" between arguments) in an empty folder that is
# also its home and data folder, and checks the exit status, that the answer
# matching EXPECT is on the right stream (standard output for an answer,
# standard error for a refusal, which points to --help), and that nothing was
# written: help, a version or a refused command leave no trace.
string(REPLACE "|" ";" args "${ARGS}")
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
# No display: a command that were wrongly taken as "play" must not open a window.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                        HOME=${SCRATCH} XDG_DATA_HOME=${SCRATCH}/data ALSOFT_DRIVERS=null
                        ${PROGRAM} ${args}
                WORKING_DIRECTORY ${SCRATCH}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(seen "exit status ${rc}\n--- standard output:\n${out}--- standard error:\n${err}")
if(NOT rc STREQUAL STATUS)
  message(FATAL_ERROR "wanted exit status ${STATUS}\n${seen}")
endif()
if(STATUS EQUAL 0)
  set(stream "${out}")
  set(stream_name output)
else()
  set(stream "${err}")
  set(stream_name error)
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "a refusal printed on standard output\n${seen}")
  endif()
  if(NOT err MATCHES "--help")
    message(FATAL_ERROR "a refusal that does not point to --help\n${seen}")
  endif()
endif()
if(NOT stream MATCHES "${EXPECT}")
  message(FATAL_ERROR "wanted '${EXPECT}' on standard ${stream_name}\n${seen}")
endif()
file(GLOB_RECURSE left RELATIVE ${SCRATCH} LIST_DIRECTORIES true ${SCRATCH}/*)
if(left)
  message(FATAL_ERROR "it wrote ${left}\n${seen}")
endif()
