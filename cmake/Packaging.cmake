# The Debian package: what `cmake --install` puts under /usr, with the
# libraries the programs link found by dpkg-shlibdeps. scripts/package builds it.
set(TALLOWICK_PACKAGE_MAINTAINER "Tallowick maintainers <maintainers@tallowick.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallowick)
set(CPACK_PACKAGE_VENDOR "Tallowick")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TALLOWICK_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window writes with DejaVu Sans, found at run time rather than linked.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dungeon defence played on a board of merging numbers")
# CPack puts the summary on the first line; this is the text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Adventurers line up at the door of your dungeon, and you fight them on a
four by four board of sliding numbers: equal tiles merge into their sum and
every merge strikes the adventurer, who strikes back after a countdown of
your moves. Between runs the war room spends your stat points and gold on
upgrades, minions, achievements and a daily reward.
.
Everything it shows and plays is drawn and synthesised by the game itself.
The package also holds tallowick-save, which reads, writes and checks the
game's save files.")
if(TARGET tallowick-timed)
  string(APPEND CPACK_DEBIAN_PACKAGE_DESCRIPTION "
tallowick-timed serves the date and time the game's timers run on, for
several players to share.")
endif()

include(CPack)
