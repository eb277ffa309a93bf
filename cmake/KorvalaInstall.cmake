# Installing the game (`cmake --install <build> --prefix <folder>`): the program into bin/
# and, for Linux desktops, its menu entry, its icon in the hicolor theme at every size the
# generator draws, and its software-centre metadata. On Windows the executable carries the
# program icon and opens no console window.
include(GNUInstallDirs)

# One id names the desktop entry, the icon and the metadata, so that each finds the others.
set(KORVALA_APP_ID "org.example.korvala")
set(KORVALA_ICON_SIZES 32 48 64 128 256)
set(korvala_dist ${PROJECT_SOURCE_DIR}/dist)
set(korvala_icons ${PROJECT_SOURCE_DIR}/assets/icons)

if(TARGET korvala)
  install(TARGETS korvala RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The sound module, which the program loads once it runs: on Windows beside the program,
  # elsewhere in the program's own folder of the library directory.
  if(WIN32)
    install(TARGETS korvala-sound LIBRARY DESTINATION ${CMAKE_INSTALL_BINDIR})
  else()
    # The tone player finds it from the program's folder (audio/CMakeLists.txt).
    install(TARGETS korvala-sound LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/korvala)
  endif()

  if(WIN32)
    set_target_properties(korvala PROPERTIES WIN32_EXECUTABLE ON)
    # The resource compiler reads C-style strings: quotes are doubled, the path is absolute.
    set(KORVALA_RC_ICON ${korvala_icons}/korvala.ico)
    string(REPLACE "\"" "\"\"" KORVALA_RC_AUTHOR "${KORVALA_AUTHOR}")
    configure_file(${korvala_dist}/korvala.rc.in ${CMAKE_CURRENT_BINARY_DIR}/korvala.rc @ONLY)
    target_sources(korvala PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/korvala.rc)
    set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/korvala.rc APPEND PROPERTY OBJECT_DEPENDS
                 ${KORVALA_RC_ICON})

    # Qt's libraries and plugins beside the installed program, so that it starts anywhere.
    if(Qt6_VERSION VERSION_LESS 6.5)
      qt_generate_deploy_app_script(TARGET korvala FILENAME_VARIABLE korvala_deploy NO_UNSUPPORTED_PLATFORM_ERROR)
    else()
      qt_generate_deploy_app_script(TARGET korvala OUTPUT_SCRIPT korvala_deploy NO_UNSUPPORTED_PLATFORM_ERROR)
    endif()
    install(SCRIPT ${korvala_deploy})
    # The deploy step follows what the program links; the sound module brings Qt Multimedia,
    # which the same tool deploys from the module itself.
    get_target_property(korvala_qmake Qt6::qmake IMPORTED_LOCATION)
    get_filename_component(korvala_qt_bin ${korvala_qmake} DIRECTORY)
    find_program(KORVALA_WINDEPLOYQT windeployqt HINTS ${korvala_qt_bin})
    if(KORVALA_WINDEPLOYQT)
      install(CODE "execute_process(COMMAND \"${KORVALA_WINDEPLOYQT}\" --no-translations
        --dir \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\"
        \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:korvala-sound>\")")
    endif()
  endif()
endif()

if(UNIX AND NOT APPLE)
  install(FILES ${korvala_dist}/${KORVALA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

  foreach(size IN LISTS KORVALA_ICON_SIZES)
    install(FILES ${korvala_icons}/korvala-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${KORVALA_APP_ID}.png)
  endforeach()

  # The maker's name and address are settings of the build; XML needs a few characters escaped.
  foreach(name IN ITEMS KORVALA_AUTHOR KORVALA_WEB_URL)
    string(REPLACE "&" "&amp;" escaped "${${name}}")
    string(REPLACE "<" "&lt;" escaped "${escaped}")
    string(REPLACE ">" "&gt;" escaped "${escaped}")
    string(REPLACE "KORVALA_" "KORVALA_XML_" xml_name ${name})
    set(${xml_name} "${escaped}")
  endforeach()
  configure_file(${korvala_dist}/${KORVALA_APP_ID}.metainfo.xml.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${KORVALA_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${KORVALA_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()
