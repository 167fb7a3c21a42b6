# tovimo_add_subfolders(): adds every folder below the current one that has a CMakeLists.txt of its own,
# so a new feature folder joins the build without editing its parent.
function(tovimo_add_subfolders)
  file(GLOB _subdirs LIST_DIRECTORIES true CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*")
  foreach(_dir IN LISTS _subdirs)
    if(IS_DIRECTORY "${_dir}" AND EXISTS "${_dir}/CMakeLists.txt")
      add_subdirectory("${_dir}")
    endif()
  endforeach()
endfunction()
