# Plays a summon in the headless runner on a keeper with the minion button
# unlocked and 600 coins, and checks each dump for what the screen shows.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
execute_process(COMMAND ${TOOL} build player ${SCRIPTS}/keeper.json ${DATA}/player.dat RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "could not write the player file: ${err}")
endif()
execute_process(COMMAND ${GAME} --headless --seed 4 --scene warRoom --data-dir ${DATA} --script ${SCRIPTS}/summon_and_choose.script
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "runner failed (${rc}):\n${out}\n${err}")
endif()
string(REGEX MATCHALL "dump [^\n]*" dumps "${out}")
list(LENGTH dumps count)
if(NOT count EQUAL 4)
  message(FATAL_ERROR "expected four dumps, got ${count}:\n${out}")
endif()
# Each entry: the dump's index and a piece of it that must be there.
foreach(expected
        [[0|"minionPanel":{"open":true,"rows":[{"name":"Pip"]]
        [[1|"button":"Summoning..."]]
        [[1|"gold":"350"]]
        [[2|"button":"Close","level":1,]]
        [[2|"stars":1,"state":"complete"]]
        [[3|"summoning":null]]
        [[3|"minionPanel":{"open":true]]
        [[3|"owned":true]])
  string(FIND "${expected}" "|" bar)
  string(SUBSTRING "${expected}" 0 ${bar} index)
  math(EXPR from "${bar} + 1")
  string(SUBSTRING "${expected}" ${from} -1 piece)
  list(GET dumps ${index} dump)
  string(FIND "${dump}" "${piece}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected ${piece} in dump ${index}:\n${dump}")
  endif()
endforeach()
