# Cross-building for 64-bit Windows with Debian's mingw-w64 (the posix thread model, which
# std::thread needs). The Windows programs of the build run under Wine: the build's own
# converter, the tests' discovery and the tests themselves.
#
# KORVALA_WINDOWS_KIT names the Qt kit built by scripts/windows-kit.sh (a cache variable or
# the environment); the toolkit's host tools (moc, rcc, uic) are the Linux ones in /usr.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KORVALA_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KORVALA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KORVALA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${KORVALA_MINGW_TRIPLE}-windres)

if(NOT KORVALA_WINDOWS_KIT AND DEFINED ENV{KORVALA_WINDOWS_KIT})
  set(KORVALA_WINDOWS_KIT "$ENV{KORVALA_WINDOWS_KIT}")
endif()
set(KORVALA_WINDOWS_KIT "${KORVALA_WINDOWS_KIT}" CACHE PATH "The Windows Qt kit (scripts/windows-kit.sh)")
# try_compile projects see only what is listed here.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KORVALA_WINDOWS_KIT)

set(CMAKE_FIND_ROOT_PATH /usr/${KORVALA_MINGW_TRIPLE})
if(KORVALA_WINDOWS_KIT)
  list(APPEND CMAKE_FIND_ROOT_PATH ${KORVALA_WINDOWS_KIT})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The toolkit's tools run on this machine.
if(NOT QT_HOST_PATH)
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)
endif()

find_program(KORVALA_WINE NAMES wine wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(KORVALA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KORVALA_WINE})
endif()
