# A Windows build made on Linux (the windows preset): the compiler's runtime libraries, which
# the program ships beside it, and Wine, which runs the build's Windows programs: the build's
# picture converter, the tests' discovery and the tests themselves.

# The runtime libraries of the posix thread model that every program of ours and the
# toolkit's libraries link.
set(KORVALA_MINGW_RUNTIME "")
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(path "${path}" REALPATH)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "The compiler's ${dll} is missing")
  endif()
  list(APPEND KORVALA_MINGW_RUNTIME ${path})
endforeach()

if(NOT CMAKE_CROSSCOMPILING OR NOT CMAKE_HOST_UNIX)
  return()
endif()

# Programs of the build run through a wrapper that finds the toolkit's and the compiler's
# libraries, in a Wine prefix of the build's own unless WINEPREFIX names another.
find_program(KORVALA_WINE NAMES wine REQUIRED)
get_target_property(korvala_qt_core Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT korvala_qt_core)
  get_target_property(korvala_qt_core Qt6::Core IMPORTED_LOCATION)
endif()
get_filename_component(korvala_qt_bin "${korvala_qt_core}" DIRECTORY)
set(wine_path_list "")
foreach(dir IN ITEMS ${korvala_qt_bin} ${KORVALA_MINGW_RUNTIME})
  if(NOT IS_DIRECTORY "${dir}")
    get_filename_component(dir "${dir}" DIRECTORY)
  endif()
  korvala_program_path(dir "${dir}")
  list(APPEND wine_path_list "${dir}")
endforeach()
list(REMOVE_DUPLICATES wine_path_list)
list(JOIN wine_path_list ";" KORVALA_WINE_PATH)
set(KORVALA_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${KORVALA_WINE_RUN} @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KORVALA_WINE_RUN})
