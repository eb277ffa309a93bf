# cmake -DBUILD_DIR=<build> -DSTAGE_DIR=<folder> -DNAME=<program folder's name> -DSTRIP=<strip>
#       -P KorvalaWindowsStage.cmake
# Lays out the Windows program as a player gets it, for the installer and the zip: the build
# installed (cmake --install) into STAGE_DIR/prefix, whose bin/ becomes the program's folder
# STAGE_DIR/NAME, its programs and libraries stripped of what only a debugger reads (unless
# STRIP is empty). Writes STAGE_DIR/files.nsh, the installer's list of those files: a macro
# that puts each in place and one that removes exactly those, and the folders they made once
# empty, so that uninstalling never takes a file of the player's. Installing writes the
# build's records of a user's own install; they are put back as they were.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/KorvalaUsersRecords.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/KorvalaNsisString.cmake)

set(prefix ${STAGE_DIR}/prefix)
set(program_dir ${STAGE_DIR}/${NAME})
file(REMOVE_RECURSE ${STAGE_DIR})
file(MAKE_DIRECTORY ${STAGE_DIR})
save_users_records(${BUILD_DIR} ${STAGE_DIR}/users)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
restore_users_records(${BUILD_DIR} ${STAGE_DIR}/users)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

# On Windows everything lies beside the program: a file elsewhere would be left out.
file(GLOB_RECURSE outside LIST_DIRECTORIES false RELATIVE ${prefix} ${prefix}/*)
list(FILTER outside EXCLUDE REGEX "^bin/")
if(outside)
  message(FATAL_ERROR "the install put files outside bin/, which the installer and the zip do not carry: ${outside}")
endif()
file(RENAME ${prefix}/bin ${program_dir})
file(REMOVE_RECURSE ${prefix})

if(STRIP)
  file(GLOB_RECURSE binaries LIST_DIRECTORIES false ${program_dir}/*.exe ${program_dir}/*.dll)
  foreach(binary IN LISTS binaries)
    execute_process(COMMAND ${STRIP} --strip-unneeded ${binary} RESULT_VARIABLE result ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "${STRIP} failed on ${binary}: ${output}")
    endif()
  endforeach()
endif()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${program_dir} ${program_dir}/*)
list(SORT files)
set(install_lines "")
set(remove_lines "")
set(folders "")
set(out_dir "-")
foreach(file IN LISTS files)
  get_filename_component(folder "${file}" DIRECTORY)
  if(NOT folder STREQUAL out_dir)
    string(REPLACE "/" "\\" windows_folder "${folder}")
    korvala_nsis_string(windows_folder "${windows_folder}")
    if(folder STREQUAL "")
      string(APPEND install_lines "  SetOutPath \"$INSTDIR\"\n")
    else()
      string(APPEND install_lines "  SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
      list(APPEND folders "${folder}")
    endif()
    set(out_dir "${folder}")
  endif()
  korvala_nsis_string(source "${program_dir}/${file}")
  string(REPLACE "/" "\\" windows_file "${file}")
  korvala_nsis_string(windows_file "${windows_file}")
  string(APPEND install_lines "  File \"${source}\"\n")
  string(APPEND remove_lines "  Delete \"$INSTDIR\\${windows_file}\"\n")
endforeach()
# A folder's parents are folders of the install too; deepest first, as each must be empty.
foreach(folder IN LISTS folders)
  get_filename_component(parent "${folder}" DIRECTORY)
  while(NOT parent STREQUAL "")
    list(APPEND folders "${parent}")
    get_filename_component(parent "${parent}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
  string(REPLACE "/" "\\" windows_folder "${folder}")
  korvala_nsis_string(windows_folder "${windows_folder}")
  string(APPEND remove_lines "  RMDir \"$INSTDIR\\${windows_folder}\"\n")
endforeach()

file(WRITE ${STAGE_DIR}/files.nsh
"; The program's files, written by cmake/KorvalaWindowsStage.cmake from the staged install.
!macro KorvalaInstallFiles
${install_lines}!macroend

!macro KorvalaRemoveFiles
${remove_lines}!macroend
")
list(LENGTH files count)
message(STATUS "staged ${count} files in ${program_dir}")
