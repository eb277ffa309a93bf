# The Windows release under Wine (label "release", release_test.cpp): the build makes it
# (release.Make), the installer installs it silently (release.Install), the installed tree, its
# shortcut, its entry in Settings, Apps and the program are checked, then the uninstaller takes
# it away (release.Uninstalled.*, the fixture's cleanup); the zip is unpacked into a folder of
# its own (release.Unzip) and checked the same way. Last, the installer runs again with the
# display language French, then German (release.InDisplayLanguage.*), installing and
# uninstalling each time. The tests that start the program, touch the player's record or
# install again run alone: the suite's other tests write the same record, and the others read
# the installed folder.
korvala_program_path(release_setup "${KORVALA_SETUP}")
korvala_program_path(release_staged "${KORVALA_STAGE_DIR}/${KORVALA_PROGRAM_FOLDER}")
set(release_unzipped ${CMAKE_CURRENT_BINARY_DIR}/unzipped)
korvala_program_path(release_unzipped_wine "${release_unzipped}")

add_executable(install_release_test ${CMAKE_CURRENT_SOURCE_DIR}/release_test.cpp)
korvala_defaults(install_release_test)
target_link_libraries(install_release_test PRIVATE GTest::gtest Qt6::Core ole32 uuid shell32 version)
target_compile_definitions(install_release_test PRIVATE
  KORVALA_PRODUCT="${PROJECT_NAME}" KORVALA_VERSION="${PROJECT_VERSION}" KORVALA_AUTHOR="${KORVALA_AUTHOR}"
  KORVALA_APP_ID="${KORVALA_APP_ID}" KORVALA_WEB_URL="${KORVALA_WEB_URL}"
  KORVALA_COPYRIGHT_YEAR="${KORVALA_COPYRIGHT_YEAR}"
  KORVALA_SETUP="${release_setup}" KORVALA_STAGED_PROGRAM_DIR="${release_staged}"
  KORVALA_UNZIPPED_DIR="${release_unzipped_wine}")

add_test(NAME release.Make COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target korvala_release)
set_tests_properties(release.Make PROPERTIES FIXTURES_SETUP korvala_release_made LABELS release TIMEOUT 600)
add_test(NAME release.Unzip
  COMMAND ${CMAKE_COMMAND} -DZIP=${KORVALA_ZIP} -DOUT_DIR=${release_unzipped}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/unzip_into_scratch.cmake)
set_tests_properties(release.Unzip PROPERTIES FIXTURES_SETUP korvala_release_unzipped
                     FIXTURES_REQUIRED korvala_release_made LABELS release)

# NAME: the one test of release_test.cpp that this ctest test runs. REQUIRES, SETUP and CLEANUP
# name its fixtures; ALONE: it runs while no other test does.
function(korvala_release_test name)
  cmake_parse_arguments(ARG "ALONE" "SETUP;CLEANUP" "REQUIRES" ${ARGN})
  set(test release.${name})
  add_test(NAME ${test} COMMAND install_release_test --gtest_filter=${name})
  set_tests_properties(${test} PROPERTIES LABELS release TIMEOUT 300 FIXTURES_REQUIRED "${ARG_REQUIRES}")
  if(ARG_SETUP)
    set_tests_properties(${test} PROPERTIES FIXTURES_SETUP ${ARG_SETUP})
  endif()
  if(ARG_CLEANUP)
    set_tests_properties(${test} PROPERTIES FIXTURES_CLEANUP ${ARG_CLEANUP})
  endif()
  if(ARG_ALONE)
    set_tests_properties(${test} PROPERTIES RUN_SERIAL ON)
  endif()
endfunction()
korvala_release_test(Setup.ProgramAndInstallerNameTheirVersionAndMaker REQUIRES korvala_release_made)
korvala_release_test(Setup.InstallerAsksForNoAdministratorRights REQUIRES korvala_release_made)
korvala_release_test(Install.SilentlyForThePlayerAlone
  REQUIRES korvala_release_made SETUP korvala_release_installed)
foreach(name IN ITEMS FolderHoldsTheStagedProgramAndItsUninstaller
                      StartMenuShortcutStartsTheProgramInItsFolderWithItsIcon
                      AppsEntryNamesTheProgramItsMakerAndItsUninstaller)
  korvala_release_test(Installed.${name} REQUIRES korvala_release_made korvala_release_installed)
endforeach()
korvala_release_test(Installed.InstallingAgainLeavesTheSameFolderAndEntry ALONE
  REQUIRES korvala_release_made korvala_release_installed)
korvala_release_test(Installed.ProgramStartsFromItsFolderAloneAndWritesTheRecordWhenClosed ALONE
  REQUIRES korvala_release_made korvala_release_installed)
korvala_release_test(Uninstalled.TakesAwayWhatWasInstalledAndLeavesTheRecordAndThePlayersFile ALONE
  REQUIRES korvala_release_made CLEANUP korvala_release_installed)
korvala_release_test(Zip.HoldsTheStagedProgramAndStartsFromAnyFolder ALONE
  REQUIRES korvala_release_made korvala_release_unzipped)
# Wine takes the display language from LANG where the machine has that locale (the set-up
# makes it); these install while nothing else is installed, so after the uninstall.
foreach(locale IN ITEMS fr_FR de_DE)
  set(test release.InDisplayLanguage.${locale})
  add_test(NAME ${test} COMMAND install_release_test --gtest_filter=InDisplayLanguage.InstallerWritesTheShortcutInThatLanguage)
  set_tests_properties(${test} PROPERTIES LABELS release TIMEOUT 300 RUN_SERIAL ON
    FIXTURES_REQUIRED korvala_release_made
    DEPENDS release.Uninstalled.TakesAwayWhatWasInstalledAndLeavesTheRecordAndThePlayersFile
    ENVIRONMENT "LANG=${locale}.UTF-8;LC_ALL=${locale}.UTF-8")
endforeach()
