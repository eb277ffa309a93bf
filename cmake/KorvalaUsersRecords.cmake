# The build's records of the user's own install: the manifest that uninstalling reads, and the
# folders the installs made. A test that installs or packages the build keeps them aside first
# and puts them back after, as they were (or absent, if they were); so does the staging of the
# Windows release (KorvalaWindowsStage).
set(korvala_users_records install_manifest.txt install_created_folders.txt)

function(save_users_records build_dir keep_dir)
  file(REMOVE_RECURSE ${keep_dir})
  file(MAKE_DIRECTORY ${keep_dir})
  foreach(name IN LISTS korvala_users_records)
    if(EXISTS ${build_dir}/${name})
      file(COPY_FILE ${build_dir}/${name} ${keep_dir}/${name})
    endif()
  endforeach()
endfunction()

function(restore_users_records build_dir keep_dir)
  foreach(name IN LISTS korvala_users_records)
    if(EXISTS ${keep_dir}/${name})
      file(COPY_FILE ${keep_dir}/${name} ${build_dir}/${name})
    else()
      file(REMOVE ${build_dir}/${name})
    endif()
  endforeach()
  file(REMOVE_RECURSE ${keep_dir})
endfunction()
