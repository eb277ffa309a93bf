# cmake -DBUILD_DIR=<build> -DOUT_DIR=<folder> -DUNINSTALL_SCRIPT=<KorvalaUninstall.cmake>
#       -P uninstall_leaves_what_was_there.cmake
# Installs the build into a prefix that already holds some of the folders it uses, one with a
# file of someone else's, then uninstalls it as the README says: the prefix must be as it was
# before, every file and folder, no more and no less.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/KorvalaUsersRecords.cmake)

set(prefix ${OUT_DIR}/prefix)
file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${prefix}/share/applications ${prefix}/share/icons/hicolor ${prefix}/lib)
file(WRITE ${prefix}/share/applications/someone-else.desktop "[Desktop Entry]\n")

function(tree out)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${prefix} ${prefix}/*)
  list(SORT entries)
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

save_users_records(${BUILD_DIR} ${OUT_DIR}/users)
tree(before)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE installed OUTPUT_VARIABLE output ERROR_VARIABLE output)
tree(during)
# What the uninstall target runs (KorvalaInstall), run here without the build tool, which the
# suite must not start in the build folder it is testing.
execute_process(COMMAND ${CMAKE_COMMAND} -DMANIFEST=${BUILD_DIR}/install_manifest.txt
                        -DCREATED=${BUILD_DIR}/install_created_folders.txt -P ${UNINSTALL_SCRIPT}
                RESULT_VARIABLE uninstalled OUTPUT_VARIABLE output2 ERROR_VARIABLE output2)
tree(after)
restore_users_records(${BUILD_DIR} ${OUT_DIR}/users)

if(NOT installed EQUAL 0 OR NOT uninstalled EQUAL 0)
  message(FATAL_ERROR "install (${installed}) or uninstall (${uninstalled}) failed:\n${output}\n${output2}")
endif()
if(NOT "lib/korvala" IN_LIST during OR NOT "bin" IN_LIST during)
  message(FATAL_ERROR "the install did not make its folders:\n${during}")
endif()
if(NOT before STREQUAL after)
  set(left ${after})
  list(REMOVE_ITEM left ${before})
  set(gone ${before})
  list(REMOVE_ITEM gone ${after})
  message(FATAL_ERROR "the uninstall changed the prefix: left behind ${left}; removed ${gone}")
endif()
message(STATUS "installed and uninstalled; the prefix holds what it held before:\n${after}")
