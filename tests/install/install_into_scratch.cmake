# cmake -DBUILD_DIR=<build> -DOUT_DIR=<folder> -P install_into_scratch.cmake
# Installs the build into OUT_DIR/prefix as a user would, with `cmake --install`, and keeps the
# manifest of that install as OUT_DIR/install_manifest.txt. The build's own records (the
# manifest and the folders installs made) are the user's for uninstalling a real install, so
# they are put back as they were.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/KorvalaUsersRecords.cmake)

file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${OUT_DIR})
save_users_records(${BUILD_DIR} ${OUT_DIR}/users)

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${OUT_DIR}/prefix
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)

if(EXISTS ${BUILD_DIR}/install_manifest.txt)
  file(COPY_FILE ${BUILD_DIR}/install_manifest.txt ${OUT_DIR}/install_manifest.txt)
endif()
restore_users_records(${BUILD_DIR} ${OUT_DIR}/users)

if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()
message(STATUS "installed into ${OUT_DIR}/prefix")
