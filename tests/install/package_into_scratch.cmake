# cmake -DBUILD_DIR=<build> -DOUT_DIR=<folder> -P package_into_scratch.cmake
# Makes the Debian package of the build as the README says (cpack -G DEB), into OUT_DIR, and
# unpacks it into OUT_DIR/root as dpkg would install it, without running its scripts. CPack
# installs the build on its way and so writes the build's manifest: the user's records are
# put back as they were.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/KorvalaUsersRecords.cmake)

file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${OUT_DIR}/root)
save_users_records(${BUILD_DIR} ${OUT_DIR}/users)
execute_process(COMMAND cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT_DIR}
                WORKING_DIRECTORY ${BUILD_DIR}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
restore_users_records(${BUILD_DIR} ${OUT_DIR}/users)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack -G DEB failed (${result}):\n${output}")
endif()
file(GLOB packages ${OUT_DIR}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages, not one:\n${output}")
endif()
file(RENAME ${packages} ${OUT_DIR}/korvala.deb)
file(REMOVE_RECURSE ${OUT_DIR}/_CPack_Packages)
execute_process(COMMAND dpkg-deb -x ${OUT_DIR}/korvala.deb ${OUT_DIR}/root
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x failed (${result}):\n${output}")
endif()
message(STATUS "packaged as ${OUT_DIR}/korvala.deb, unpacked into ${OUT_DIR}/root")
