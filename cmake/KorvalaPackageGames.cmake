# Run by CPack on the package's files before it packs them: Debian keeps the programs of the
# games section in /usr/games, so the program moves there from /usr/bin. Its search path for
# its sound module leads from its own folder to ../lib/korvala either way.
set(usr "${CPACK_TEMPORARY_DIRECTORY}/usr")
if(EXISTS "${usr}/bin/korvala")
  file(MAKE_DIRECTORY "${usr}/games")
  file(RENAME "${usr}/bin/korvala" "${usr}/games/korvala")
  file(GLOB left "${usr}/bin/*")
  if(NOT left)
    file(REMOVE_RECURSE "${usr}/bin")
  endif()
endif()
