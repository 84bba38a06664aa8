# What `cmake --install` puts under the prefix for a player: the programs on
# the PATH, the desktop entry and the icon in the sizes desktops look for, the
# metadata software centres read, and a manual page for each program.
# Included after app/, so every program target exists by now.
include(GNUInstallDirs)

# One name for the desktop entry, the metadata and the icon: desktops tie the
# three together by it.
set(TALLOWICK_APP_ID "org.tallowick.Tallowick" CACHE STRING "The game's desktop and AppStream identifier")

set(TALLOWICK_PROGRAMS tallowick)
set(TALLOWICK_MAN_PAGES tallowick.6)
foreach(program tallowick-save tallowick-timed)
  if(TARGET ${program})
    list(APPEND TALLOWICK_PROGRAMS ${program})
    list(APPEND TALLOWICK_MAN_PAGES ${program}.1)
  endif()
endforeach()
# The game's manual names the time service's option only where the service is built.
if(TARGET tallowick-timed)
  set(TALLOWICK_MAN_HAS_TIMED 1)
else()
  set(TALLOWICK_MAN_HAS_TIMED 0)
endif()
install(TARGETS ${TALLOWICK_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The icon, painted by the game's own art code at build time at each size of
# the hicolor theme (the desktop picks the nearest; the large ones serve
# high-density screens and software centres).
set(TALLOWICK_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(icon_files)
foreach(size IN LISTS TALLOWICK_ICON_SIZES)
  list(APPEND icon_files ${icon_dir}/icon_${size}.png)
  install(FILES ${icon_dir}/icon_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${TALLOWICK_APP_ID}.png)
endforeach()
string(REPLACE ";" "," icon_size_list "${TALLOWICK_ICON_SIZES}")
add_custom_command(OUTPUT ${icon_files}
                   COMMAND art_preview --icons ${icon_size_list} ${icon_dir}
                   DEPENDS art_preview
                   COMMENT "Painting the game's icon")
add_custom_target(tallowick_icons ALL DEPENDS ${icon_files})

# The desktop entry and the metadata.
set(desktop_dir ${CMAKE_CURRENT_BINARY_DIR}/desktop)
configure_file(app/desktop/tallowick.desktop.in ${desktop_dir}/${TALLOWICK_APP_ID}.desktop @ONLY)
configure_file(app/desktop/tallowick.metainfo.xml.in ${desktop_dir}/${TALLOWICK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${desktop_dir}/${TALLOWICK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_dir}/${TALLOWICK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages, compressed as Debian keeps them (without a name or time in the
# gzip header, so the same sources give the same package).
find_program(TALLOWICK_GZIP gzip)
set(TALLOWICK_MAN_DIR ${CMAKE_CURRENT_BINARY_DIR}/man)
set(man_dir ${TALLOWICK_MAN_DIR})
set(man_outputs)
foreach(page IN LISTS TALLOWICK_MAN_PAGES)
  configure_file(docs/man/${page}.in ${man_dir}/${page} @ONLY)
  string(REGEX MATCH "[0-9]$" section ${page})
  if(TALLOWICK_GZIP)
    add_custom_command(OUTPUT ${man_dir}/${page}.gz
                       COMMAND ${TALLOWICK_GZIP} -9 -n -c ${man_dir}/${page} > ${man_dir}/${page}.gz
                       DEPENDS ${man_dir}/${page}
                       COMMENT "Compressing the manual page ${page}")
    list(APPEND man_outputs ${man_dir}/${page}.gz)
    install(FILES ${man_dir}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  else()
    install(FILES ${man_dir}/${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  endif()
endforeach()
add_custom_target(tallowick_man_pages ALL DEPENDS ${man_outputs})
