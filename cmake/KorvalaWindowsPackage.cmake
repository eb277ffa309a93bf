# The Windows release, written into KORVALA_RELEASE_DIR (build-windows/release/):
#   korvala_installer  korvala-<version>-setup.exe, the NSIS installer of dist/korvala.nsi.in
#   korvala_zip        korvala-<version>-windows-x64.zip, the program's folder, to run from anywhere
#   korvala_release    both
# Both carry the same files: the install rules' (KorvalaInstall), staged once per build by
# cmake/KorvalaWindowsStage.cmake. makensis is Debian's package nsis.
if(NOT TARGET korvala)
  return()
endif()
find_program(KORVALA_MAKENSIS makensis REQUIRED)
include(KorvalaIcons)

set(KORVALA_RELEASE_DIR ${CMAKE_BINARY_DIR}/release)
set(KORVALA_STAGE_DIR ${CMAKE_BINARY_DIR}/release-stage)
set(KORVALA_SETUP ${KORVALA_RELEASE_DIR}/korvala-${PROJECT_VERSION}-setup.exe)
set(KORVALA_ZIP ${KORVALA_RELEASE_DIR}/korvala-${PROJECT_VERSION}-windows-x64.zip)
# The program's folder, as installed and as the zip's one folder.
set(KORVALA_PROGRAM_FOLDER ${PROJECT_NAME})

# Staged anew each time: cheap beside compressing, and never older than the build.
add_custom_target(korvala_stage
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSTAGE_DIR=${KORVALA_STAGE_DIR}
          -DNAME=${KORVALA_PROGRAM_FOLDER} -DSTRIP=${CMAKE_STRIP} -P ${CMAKE_CURRENT_LIST_DIR}/KorvalaWindowsStage.cmake
  COMMENT "Staging the Windows program's folder"
  VERBATIM)
add_dependencies(korvala_stage korvala)
if(TARGET korvala-sound)
  add_dependencies(korvala_stage korvala-sound)
endif()

# The installer's texts name the program and its maker as the build's settings do.
include(KorvalaNsisString)
korvala_nsis_string(KORVALA_NSIS_PRODUCT "${PROJECT_NAME}")
korvala_nsis_string(KORVALA_NSIS_AUTHOR "${KORVALA_AUTHOR}")
korvala_nsis_string(KORVALA_NSIS_WEB_URL "${KORVALA_WEB_URL}")
set(KORVALA_NSIS_FILES ${KORVALA_STAGE_DIR}/files.nsh)
set(KORVALA_NSIS_LANGUAGES ${PROJECT_SOURCE_DIR}/dist/korvala-languages.nsh)
configure_file(${PROJECT_SOURCE_DIR}/dist/korvala.nsi.in ${CMAKE_BINARY_DIR}/korvala.nsi @ONLY)

add_custom_target(korvala_installer
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KORVALA_RELEASE_DIR}
  COMMAND ${KORVALA_MAKENSIS} -V2 -WX -NOCD ${CMAKE_BINARY_DIR}/korvala.nsi
  COMMENT "Making ${KORVALA_SETUP}"
  VERBATIM)
add_dependencies(korvala_installer korvala_stage)

add_custom_target(korvala_zip
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KORVALA_RELEASE_DIR}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${KORVALA_ZIP}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${KORVALA_ZIP} --format=zip ${KORVALA_PROGRAM_FOLDER}
  WORKING_DIRECTORY ${KORVALA_STAGE_DIR}
  COMMENT "Making ${KORVALA_ZIP}"
  VERBATIM)
add_dependencies(korvala_zip korvala_stage)

add_custom_target(korvala_release)
add_dependencies(korvala_release korvala_installer korvala_zip)
