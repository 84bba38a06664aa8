# Drives tallowick-save: a file built from JSON checks clean and dumps back to
# the same JSON; mistyped or unknown fields and foreign files fail, naming why.
function(run expect_rc expect_text)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expect_rc)
    message(FATAL_ERROR "${ARGN}: exit ${rc}, wanted ${expect_rc}\n${out}${err}")
  endif()
  if(expect_text AND NOT "${out}${err}" MATCHES "${expect_text}")
    message(FATAL_ERROR "${ARGN}: wanted '${expect_text}' in\n${out}${err}")
  endif()
  set(last_out "${out}" PARENT_SCOPE)
endfunction()

function(same_file a b why)
  file(SHA256 ${a} first)
  file(SHA256 ${b} second)
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "${why}")
  endif()
endfunction()

file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/board.json [=[{"tileValues":[2,4,0,0,0,0,0,0,0,0,0,0,0,0,-1,-2],"currentEnemy":{"name":"lv3 Grim","damageStatus":"poison"},"savedState":"Paused","accumulatedGold":12}]=])
run(0 "" ${TOOL} build board ${WORK}/board.json ${WORK}/currentBoard.dat)
run(0 "a valid board file" ${TOOL} check ${WORK}/currentBoard.dat)
run(0 "\"damageStatus\": \"poison\"" ${TOOL} dump ${WORK}/currentBoard.dat)
file(WRITE ${WORK}/dumped.json "${last_out}")
run(0 "" ${TOOL} build board ${WORK}/dumped.json ${WORK}/again.dat)
same_file(${WORK}/currentBoard.dat ${WORK}/again.dat "dump then build does not give the same file")

# The upgrade file may hold null entries: they build, check and dump as null.
file(WRITE ${WORK}/upgrades.json [=[[{"ID":0,"startTime":"10:00:00"},null,{"ID":2,"type":"EarnPassiveGem"}]]=])
run(0 "" ${TOOL} build upgrade ${WORK}/upgrades.json ${WORK}/upgrade.dat)
run(0 "a valid upgrade file" ${TOOL} check ${WORK}/upgrade.dat)
run(0 "\"valueToAdd\": 0[ \n]*},[ \n]*null,[ \n]*{[ \n]*\"ID\": 2" ${TOOL} dump ${WORK}/upgrade.dat)

file(WRITE ${WORK}/bad_type.json [=[[{"ID":1,"hp":"lots"}]]=])
run(1 "field \\[0\\]\\.hp: expected a whole number" ${TOOL} build minion ${WORK}/bad_type.json ${WORK}/x.dat)
file(WRITE ${WORK}/bad_name.json [=[{"currentEnemy":{"hq":3}}]=])
run(1 "unknown field currentEnemy\\.hq" ${TOOL} build board ${WORK}/bad_name.json ${WORK}/x.dat)
file(WRITE ${WORK}/bad_enum.json [=[{"statusEffect":"burning"}]=])
run(1 "statusEffect: burning is no DamageType" ${TOOL} build player ${WORK}/bad_enum.json ${WORK}/x.dat)
run(1 "no header" ${TOOL} check ${WORK}/board.json)
run(2 "unknown kind" ${TOOL} build boards ${WORK}/board.json ${WORK}/x.dat)
run(0 "dump FILE" ${TOOL} --help)

# A folder, or a file larger than any save, is reported, not read.
run(1 "is a folder, not a file" ${TOOL} dump ${WORK})
run(1 "is a folder, not a file" ${TOOL} check ${WORK})
string(REPEAT "x" 1100000 big)
file(WRITE ${WORK}/big.json "[\"${big}\"]")
run(1 "holds 1100004 bytes, more than the 1048576 allowed" ${TOOL} build spells ${WORK}/big.json ${WORK}/x.dat)
string(REPEAT "{}," 1000 many)
file(WRITE ${WORK}/many.json "[${many}{}]")
run(1 "a list of 1001 records, more than the 1000 the game keeps" ${TOOL} build spells ${WORK}/many.json ${WORK}/x.dat)

# Real numbers that JSON cannot spell survive a dump and a build.
file(WRITE ${WORK}/reals.json [=[[{"ID":1,"timeToComplete":"NaN"},{"ID":2,"timeToComplete":"-Infinity"}]]=])
run(0 "" ${TOOL} build upgrade ${WORK}/reals.json ${WORK}/upgrade.dat)
run(0 "\"timeToComplete\": \"NaN\"" ${TOOL} dump ${WORK}/upgrade.dat)
file(WRITE ${WORK}/reals_dumped.json "${last_out}")
run(0 "" ${TOOL} build upgrade ${WORK}/reals_dumped.json ${WORK}/upgrade_again.dat)
same_file(${WORK}/upgrade.dat ${WORK}/upgrade_again.dat "a NaN or an infinity does not survive dump then build")
# ... and check says the game would not take them as they are.
run(1 "\\[0\\]\\.timeToComplete held NaN; the game holds 0 to 525600 and takes it as 0" ${TOOL} check ${WORK}/upgrade.dat)

# What the game would change is what check reports; dump shows the file as it is.
file(WRITE ${WORK}/shields.json [=[{"currentEnemy":{"numberOfShields":2147483647,"damageStatus":512}}]=])
run(0 "" ${TOOL} build board ${WORK}/shields.json ${WORK}/shields.dat)
run(1 "currentEnemy\\.numberOfShields held 2147483647; the game holds 0 to 5 and takes it as 5" ${TOOL} check ${WORK}/shields.dat)
run(1 "currentEnemy\\.damageStatus holds 512, which no DamageType member has" ${TOOL} check ${WORK}/shields.dat)
run(0 "\"numberOfShields\": 2147483647" ${TOOL} dump ${WORK}/shields.dat)
run(0 "\"damageStatus\": 512" ${TOOL} dump ${WORK}/shields.dat)
