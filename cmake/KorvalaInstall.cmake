# Installing the game (`cmake --install <build> --prefix <folder>`): the program into bin/
# and, for Linux desktops, its menu entry, its icon in the hicolor theme at every size the
# generator draws, its software-centre metadata, its manual page, copyright file and change
# log; and uninstalling it. On Windows the executable carries the program icon and opens no
# console window. The Debian package is made from these rules (KorvalaPackage).
include(GNUInstallDirs)
include(KorvalaIcons)

# Breaks TEXT into lines of at most WIDTH characters at spaces; lines after the first start
# with INDENT. The result goes into OUT.
function(korvala_wrap_text out text width indent)
  # Semicolons would split CMake's lists: they travel as a one-character mark of their own.
  string(ASCII 31 mark)
  string(REPLACE ";" "${mark}" text "${text}")
  string(REGEX REPLACE "[ \t\r\n]+" ";" words "${text}")
  set(lines "")
  set(line "")
  foreach(word IN LISTS words)
    if(line STREQUAL "")
      set(line "${word}")
    else()
      string(LENGTH "${line} ${word}" length)
      if(length GREATER width)
        list(APPEND lines "${line}")
        set(line "${word}")
      else()
        string(APPEND line " ${word}")
      endif()
    endif()
  endforeach()
  if(NOT line STREQUAL "")
    list(APPEND lines "${line}")
  endif()
  list(JOIN lines "\n${indent}" joined)
  string(REPLACE "${mark}" ";" joined "${joined}")
  set(${out} "${joined}" PARENT_SCOPE)
endfunction()

# One id (KORVALA_APP_ID) names the desktop entry, the icon and the metadata, so that each
# finds the others, and the window says it too (app/Identity.h).
set(korvala_dist ${PROJECT_SOURCE_DIR}/dist)
set(korvala_icons ${KORVALA_ICON_DIR})
set(korvala_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/korvala)
# The folders the install puts files in, for the record of the folders it creates.
set(korvala_install_dirs ${CMAKE_INSTALL_BINDIR})
if(UNIX AND NOT APPLE)
  list(APPEND korvala_install_dirs ${CMAKE_INSTALL_LIBDIR}/korvala ${CMAKE_INSTALL_DATADIR}/applications
       ${CMAKE_INSTALL_DATADIR}/metainfo ${CMAKE_INSTALL_MANDIR}/man6 ${korvala_doc_dir})
  foreach(size IN LISTS KORVALA_ICON_SIZES)
    list(APPEND korvala_install_dirs ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endif()

# Uninstalling (`cmake --build build --target uninstall`) removes the files of the manifest and
# the folders the install made that are left empty, and no folder that was there before. The
# install notes here, before it puts any file in place, which of its folders do not exist yet;
# the notes of earlier installs whose folders are still there are kept. A staged install
# (DESTDIR, as for a package) is not a user's install and is not noted.
set(KORVALA_CREATED_FOLDERS ${CMAKE_BINARY_DIR}/install_created_folders.txt)
install(CODE "set(KORVALA_RECORD \"${KORVALA_CREATED_FOLDERS}\")
  set(KORVALA_FOLDERS \"${korvala_install_dirs}\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/KorvalaNoteFolders.cmake\")")
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -DCREATED=${KORVALA_CREATED_FOLDERS} -P ${PROJECT_SOURCE_DIR}/cmake/KorvalaUninstall.cmake
  COMMENT "Removing the installed files and the folders the install made"
  VERBATIM)

if(TARGET korvala)
  install(TARGETS korvala RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The sound module, which the program loads once it runs: on Windows beside the program,
  # elsewhere in the program's own folder of the library directory.
  if(TARGET korvala-sound AND WIN32)
    install(TARGETS korvala-sound LIBRARY DESTINATION ${CMAKE_INSTALL_BINDIR})
  elseif(TARGET korvala-sound)
    # The tone player finds it from the program's folder (audio/CMakeLists.txt).
    install(TARGETS korvala-sound LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/korvala)
  endif()

  if(WIN32)
    set_target_properties(korvala PROPERTIES WIN32_EXECUTABLE ON)
    # The resource compiler reads C-style strings: quotes are doubled, the path is absolute.
    set(KORVALA_RC_ICON ${KORVALA_WINDOWS_ICON})
    string(REPLACE "\"" "\"\"" KORVALA_RC_AUTHOR "${KORVALA_AUTHOR}")
    configure_file(${korvala_dist}/korvala.rc.in ${CMAKE_CURRENT_BINARY_DIR}/korvala.rc @ONLY)
    target_sources(korvala PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/korvala.rc)
    set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/korvala.rc APPEND PROPERTY OBJECT_DEPENDS
                 ${KORVALA_RC_ICON})

    # Beside the installed program, so that it starts from any folder: the toolkit's
    # libraries it links, the windows platform plugin and the native style, where the
    # toolkit looks for plugins next to the program, and the compiler's runtime.
    install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
                  ${KORVALA_MINGW_RUNTIME}
            DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION ${CMAKE_INSTALL_BINDIR}/platforms)
    if(TARGET Qt6::QWindowsVistaStylePlugin)
      install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION ${CMAKE_INSTALL_BINDIR}/styles)
    endif()
    # The toolkit's own texts in the program's languages (the text box's menu): this machine's
    # translations of the same Qt, which are the same files on every system.
    set(korvala_toolkit_qm "")
    foreach(language IN LISTS KORVALA_LANGUAGES)
      if(EXISTS /usr/share/qt6/translations/qtbase_${language}.qm)
        list(APPEND korvala_toolkit_qm /usr/share/qt6/translations/qtbase_${language}.qm)
      endif()
    endforeach()
    install(FILES ${korvala_toolkit_qm} DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)
  endif()
endif()

if(UNIX AND NOT APPLE)
  # English as configured, then with every language's texts from the translations.
  set(korvala_english ${CMAKE_CURRENT_BINARY_DIR}/english)
  configure_file(${korvala_dist}/korvala.desktop.in ${korvala_english}/${KORVALA_APP_ID}.desktop @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${KORVALA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

  foreach(size IN LISTS KORVALA_ICON_SIZES)
    install(FILES ${korvala_icons}/korvala-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${KORVALA_APP_ID}.png)
  endforeach()

  # The maker's name and address are settings of the build; XML needs a few characters escaped.
  foreach(name IN ITEMS KORVALA_AUTHOR KORVALA_WEB_URL KORVALA_LICENSE KORVALA_SCREENSHOT_URL KORVALA_RELEASE_NOTE)
    string(REPLACE "&" "&amp;" escaped "${${name}}")
    string(REPLACE "<" "&lt;" escaped "${escaped}")
    string(REPLACE ">" "&gt;" escaped "${escaped}")
    string(REPLACE "KORVALA_" "KORVALA_XML_" xml_name ${name})
    set(${xml_name} "${escaped}")
  endforeach()
  set(KORVALA_METAINFO ${CMAKE_CURRENT_BINARY_DIR}/${KORVALA_APP_ID}.metainfo.xml)
  configure_file(${korvala_dist}/korvala.metainfo.xml.in ${korvala_english}/${KORVALA_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${KORVALA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # The package reads the release's note from it: the English is enough, and there at once.
  set_property(GLOBAL PROPERTY KORVALA_METAINFO ${korvala_english}/${KORVALA_APP_ID}.metainfo.xml)
  set(korvala_qm_files "")
  foreach(language IN LISTS KORVALA_LANGUAGES)
    list(APPEND korvala_qm_files ${PROJECT_BINARY_DIR}/translations/korvala_${language}.qm)
  endforeach()
  set(korvala_desktop_files ${CMAKE_CURRENT_BINARY_DIR}/${KORVALA_APP_ID}.desktop ${KORVALA_METAINFO})
  add_custom_command(OUTPUT ${korvala_desktop_files}
    COMMAND korvala_desktop_texts translate ${korvala_english}/${KORVALA_APP_ID}.desktop
            ${CMAKE_CURRENT_BINARY_DIR}/${KORVALA_APP_ID}.desktop ${korvala_qm_files}
    COMMAND korvala_desktop_texts translate ${korvala_english}/${KORVALA_APP_ID}.metainfo.xml ${KORVALA_METAINFO}
            ${korvala_qm_files}
    DEPENDS korvala_desktop_texts korvala_translations_lrelease ${korvala_qm_files}
            ${korvala_english}/${KORVALA_APP_ID}.desktop ${korvala_english}/${KORVALA_APP_ID}.metainfo.xml
    VERBATIM)
  add_custom_target(korvala_desktop_files ALL DEPENDS ${korvala_desktop_files})

  # The manual page, the copyright file and the change log, compressed as Debian keeps them
  # (gzip -n: no name or time inside, so the same sources give the same files).
  string(REPLACE "\\" "\\e" KORVALA_AUTHOR_ROFF "${KORVALA_AUTHOR}")
  set(korvala_author_saved "${KORVALA_AUTHOR}")
  set(KORVALA_AUTHOR "${KORVALA_AUTHOR_ROFF}")
  configure_file(${korvala_dist}/korvala.6.in ${CMAKE_CURRENT_BINARY_DIR}/korvala.6 @ONLY)
  set(KORVALA_AUTHOR "${korvala_author_saved}")
  configure_file(${korvala_dist}/copyright.in ${CMAKE_CURRENT_BINARY_DIR}/copyright @ONLY)
  korvala_wrap_text(KORVALA_RELEASE_NOTE_WRAPPED "${KORVALA_RELEASE_NOTE}" 74 "    ")
  configure_file(${korvala_dist}/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/changelog @ONLY)
  find_program(KORVALA_GZIP gzip REQUIRED)
  set(korvala_compressed "")
  foreach(name IN ITEMS korvala.6 changelog)
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz
      COMMAND ${KORVALA_GZIP} -9 -n -f -k ${CMAKE_CURRENT_BINARY_DIR}/${name}
      DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${name}
      VERBATIM)
    list(APPEND korvala_compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  endforeach()
  add_custom_target(korvala_docs ALL DEPENDS ${korvala_compressed})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/korvala.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
          DESTINATION ${korvala_doc_dir})
endif()
