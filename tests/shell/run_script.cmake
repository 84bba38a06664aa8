# Plays SCRIPT with a fresh data folder and checks what the runner printed.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
execute_process(COMMAND ${GAME} --headless --data-dir ${DATA} --script ${SCRIPT}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "runner failed (${rc}):\n${out}\n${err}")
endif()
foreach(expected
        [["scene":"title"]]
        [["scene":"warRoom"]]
        [["playerName":"Keeper Bo"]]
        [["points":null]]
        [["scene":"board"]])
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected ${expected} in the output:\n${out}\n${err}")
  endif()
endforeach()
