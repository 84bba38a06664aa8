# The programs as a player or a script meets them: their command lines, their
# manual pages, and the Debian package that carries them.
set(APP_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})
set(APP_TEST_WORK ${CMAKE_CURRENT_BINARY_DIR}/app)

# One row per command line: program, exit status, what the answer says, arguments.
function(command_line_case program status expect)
  if(NOT TARGET ${program})
    return()
  endif()
  list(JOIN ARGN " " shown)
  list(JOIN ARGN "|" args)
  string(MAKE_C_IDENTIFIER "${program} ${shown}" scratch)
  add_test(NAME "command_line: ${program} ${shown}"
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> "-DARGS=${args}" -DSTATUS=${status}
                   "-DEXPECT=${expect}" -DSCRATCH=${APP_TEST_WORK}/${scratch}
                   -P ${APP_TEST_DIR}/command_line_case.cmake)
  set_tests_properties("command_line: ${program} ${shown}" PROPERTIES TIMEOUT 30)
endfunction()

if(TARGET tallowick AND TALLOWICK_WINDOW)
  add_test(NAME "command_line: tallowick without a display"
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:tallowick> -DSCRATCH=${APP_TEST_WORK}/no_display
                   -P ${APP_TEST_DIR}/no_display_case.cmake)
  set_tests_properties("command_line: tallowick without a display" PROPERTIES TIMEOUT 30)
endif()

set(version "^[a-z_-]+ ${PROJECT_VERSION}\n$")
foreach(program tallowick tallowick-save art_preview tallowick-timed)
  command_line_case(${program} 0 "${version}" --version)
  command_line_case(${program} 2 "unknown option '--frobnicate'" --frobnicate)
endforeach()

command_line_case(tallowick 0 "--scene NAME.*Scenes: title, warRoom, board\\." --help)
command_line_case(tallowick 2 "no scene named 'dungeon'; the scenes are title, warRoom, board" --scene dungeon)
command_line_case(tallowick 2 "no scene named 'Board'" --headless --scene Board)
command_line_case(tallowick 2 "--scene needs a value" --scene)
command_line_case(tallowick 2 "--seed needs a whole number" --seed 12x)
command_line_case(tallowick 2 "--seed needs a whole number" --seed " 7")
command_line_case(tallowick 2 "--seed needs a whole number" --seed -1)
command_line_case(tallowick 2 "--frames needs a number from 1" --frames 0)
command_line_case(tallowick 2 "--screen needs WIDTHxHEIGHT" --headless --screen 1080x)
command_line_case(tallowick 2 "--screen needs WIDTHxHEIGHT" --headless --screen 0x1920)
command_line_case(tallowick 2 "unexpected argument 'board'" board)
command_line_case(tallowick 2 "unknown option '--scene=board'" --scene=board)

command_line_case(tallowick-save 0 "dump FILE.*build KIND JSON OUT.*check FILE.*--version" --help)
command_line_case(tallowick-save 2 "no command given")
command_line_case(tallowick-save 2 "unknown command 'show'" show player.dat)
command_line_case(tallowick-save 2 "unknown option '--json'" dump --json player.dat)
command_line_case(tallowick-save 2 "check needs one FILE" check)
command_line_case(tallowick-save 2 "unknown option '--force'" build player - out.dat --force)
command_line_case(tallowick-save 2 "--library needs a name" build player - out.dat --library)

# A folder named like an option is a mistake, not a place to write pictures.
command_line_case(art_preview 0 "--sounds.*--icons SIZES.*--version" --help)
command_line_case(art_preview 0 "--icons SIZES" -h)
command_line_case(art_preview 2 "no output folder given")
command_line_case(art_preview 2 "no output folder given" --sounds)
command_line_case(art_preview 2 "unexpected argument 'extra'" out icons/ extra)
command_line_case(art_preview 2 "unexpected argument 'icons/'" --sounds out icons/)
command_line_case(art_preview 2 "--icons needs sizes" --icons 16,,32 out)
command_line_case(art_preview 2 "--icons needs sizes" --icons 4 out)
command_line_case(art_preview 2 "--icons needs sizes" --icons)

command_line_case(tallowick-timed 0 "--bind.*--port.*--tz.*--fixed" --help)

# The manual pages describe what --help names.
find_program(TALLOWICK_GROFF groff)
foreach(page IN LISTS TALLOWICK_MAN_PAGES)
  string(REGEX REPLACE "\\.[0-9]$" "" program ${page})
  add_test(NAME "man_page: ${page} describes every option of ${program} --help"
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> -DPAGE=${TALLOWICK_MAN_DIR}/${page}
                   -DGROFF=${TALLOWICK_GROFF} -P ${APP_TEST_DIR}/man_page_covers_help.cmake)
endforeach()

# The Debian package, unpacked where a test may write.
find_program(TALLOWICK_DPKG_DEB dpkg-deb)
find_program(TALLOWICK_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(TALLOWICK_FILE file)
find_program(TALLOWICK_DESKTOP_VALIDATE desktop-file-validate)
find_program(TALLOWICK_APPSTREAMCLI appstreamcli)
set(package_tools TALLOWICK_DPKG_DEB TALLOWICK_DPKG_SHLIBDEPS TALLOWICK_FILE TALLOWICK_DESKTOP_VALIDATE TALLOWICK_APPSTREAMCLI)
set(lacking)
foreach(tool IN LISTS package_tools)
  if(NOT ${tool})
    list(APPEND lacking ${tool})
  endif()
endforeach()
set(package_test "package: the Debian package unpacks with every file in place and its programs run")
if(lacking)
  message(STATUS "${lacking} not found: the package test will be skipped (scripts/setup --package installs them)")
  add_test(NAME ${package_test}
           COMMAND ${CMAKE_COMMAND} -E echo "skipped: ${lacking} not found; scripts/setup --package installs them")
  set_tests_properties(${package_test} PROPERTIES SKIP_REGULAR_EXPRESSION "skipped:")
else()
  list(JOIN TALLOWICK_PROGRAMS "|" programs)
  list(JOIN TALLOWICK_MAN_PAGES "|" pages)
  list(JOIN TALLOWICK_ICON_SIZES "|" sizes)
  add_test(NAME ${package_test}
           COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DCONFIG=${CMAKE_BINARY_DIR}/CPackConfig.cmake
                   -DWORK=${APP_TEST_WORK}/package -DDPKG_DEB=${TALLOWICK_DPKG_DEB}
                   -DDESKTOP_VALIDATE=${TALLOWICK_DESKTOP_VALIDATE} -DAPPSTREAMCLI=${TALLOWICK_APPSTREAMCLI}
                   -DAPP_ID=${TALLOWICK_APP_ID} -DVERSION=${PROJECT_VERSION} "-DPROGRAMS=${programs}"
                   "-DMAN_PAGES=${pages}" "-DICON_SIZES=${sizes}" -P ${APP_TEST_DIR}/package_check.cmake)
  set_tests_properties(${package_test} PROPERTIES TIMEOUT 300)
endif()

# The time service as a program, and the game's headless runner with the
# service's clock under a script's control.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME app.time_service_program
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/time_service/program_test.py $<TARGET_FILE:tallowick-timed>)
  set_tests_properties(app.time_service_program PROPERTIES TIMEOUT 60)
  add_test(NAME app.headless_server_time
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/time_service/headless_time_test.py $<TARGET_FILE:tallowick>
                   $<TARGET_FILE:tallowick-timed> ${CMAKE_CURRENT_BINARY_DIR}/headless-time)
  set_tests_properties(app.headless_server_time PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null" TIMEOUT 120)
endif()
