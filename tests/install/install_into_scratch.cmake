# cmake -DBUILD_DIR=<build> -DOUT_DIR=<folder> -P install_into_scratch.cmake
# Installs the build into OUT_DIR/prefix as a user would, with `cmake --install`, and keeps the
# manifest of that install as OUT_DIR/install_manifest.txt. The build's own manifest is the
# user's record for uninstalling a real install, so it is put back as it was.
cmake_minimum_required(VERSION 3.25)

set(manifest ${BUILD_DIR}/install_manifest.txt)
set(saved ${OUT_DIR}/users_install_manifest.txt)
file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${OUT_DIR})
if(EXISTS ${manifest})
  file(COPY_FILE ${manifest} ${saved})
endif()

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${OUT_DIR}/prefix
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)

if(EXISTS ${manifest})
  file(COPY_FILE ${manifest} ${OUT_DIR}/install_manifest.txt)
endif()
if(EXISTS ${saved})
  file(COPY_FILE ${saved} ${manifest})
  file(REMOVE ${saved})
else()
  file(REMOVE ${manifest})
endif()

if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()
message(STATUS "installed into ${OUT_DIR}/prefix")
