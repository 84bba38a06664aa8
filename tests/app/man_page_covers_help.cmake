# Every option PROGRAM's --help names, and every scene it lists, is described in
# its manual page PAGE (written with roff's escaped hyphens, as "\-\-seed");
# with GROFF, the page also formats without a warning.
execute_process(COMMAND ${PROGRAM} --help RESULT_VARIABLE rc OUTPUT_VARIABLE help ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help: exit status ${rc}\n${err}")
endif()
file(READ ${PAGE} page)

# An option counts as described where a tagged paragraph starts with it
# (".B \-\-help", ".BI \-\-seed " N", ".BI "\-\-library " NAME"), not where
# the synopsis merely lists it; a scene where it stands in bold on its own.
string(REGEX MATCHALL "--[a-z][a-z-]*" options "${help}")
list(REMOVE_DUPLICATES options)
if(NOT options)
  message(FATAL_ERROR "${PROGRAM} --help names no option:\n${help}")
endif()
set(missing)
foreach(option IN LISTS options)
  string(REPLACE "-" "\\\\-" roff "${option}")
  if(NOT page MATCHES "\n\\.TP\n\\.BI? \"?${roff}[ \"\n]")
    list(APPEND missing "${option}")
  endif()
endforeach()
if(help MATCHES "Scenes: ([^\n]*)\\.\n")
  string(REPLACE ", " ";" scenes "${CMAKE_MATCH_1}")
  foreach(scene IN LISTS scenes)
    string(FIND "${page}" "\n.B ${scene}\n" at)
    if(at EQUAL -1)
      list(APPEND missing "the scene ${scene}")
    endif()
  endforeach()
endif()
if(missing)
  list(JOIN missing ", " missing)
  message(FATAL_ERROR "${PAGE} does not describe ${missing}, which ${PROGRAM} --help names")
endif()

if(GROFF)
  execute_process(COMMAND ${GROFF} -man -ww -z ${PAGE} RESULT_VARIABLE rc ERROR_VARIABLE warnings)
  if(NOT rc EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "${PAGE} does not format cleanly:\n${warnings}")
  endif()
endif()
