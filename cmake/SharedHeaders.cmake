# The headers most files include, compiled once (a precompiled header) and shared by every C++ target of the
# project; the test programs share theirs with GoogleTest's added (cmake/TovimoTests.cmake).
set(TOVIMO_SHARED_HEADERS <algorithm> <chrono> <cstdint> <functional> <map> <memory> <optional> <string>
    <string_view> <vector>)
if(TOVIMO_WINDOWS)
  # Parsing these is most of the time a Windows file takes to compile. They reach the window-free files too, with
  # their macros: no name of ours may be one of them (near, far, small, interface... are defined as nothing or as
  # a type, and would change a formula silently).
  list(APPEND TOVIMO_SHARED_HEADERS <windows.h> <commctrl.h> <shellapi.h>)
endif()
file(WRITE "${PROJECT_BINARY_DIR}/tovimo_shared_headers.cpp" "")
add_library(tovimo_shared_headers STATIC "${PROJECT_BINARY_DIR}/tovimo_shared_headers.cpp")
target_precompile_headers(tovimo_shared_headers PRIVATE ${TOVIMO_SHARED_HEADERS})

# tovimo_share_headers(): every C++ library and program made in the source tree so far that has no precompiled
# header of its own uses the shared one. Call it once, after the last add_subdirectory.
function(tovimo_share_headers)
  set(_folders "${PROJECT_SOURCE_DIR}")
  while(_folders)
    list(POP_FRONT _folders _folder)
    get_property(_subfolders DIRECTORY "${_folder}" PROPERTY SUBDIRECTORIES)
    list(APPEND _folders ${_subfolders})
    get_property(_targets DIRECTORY "${_folder}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(_target IN LISTS _targets)
      get_target_property(_type ${_target} TYPE)
      get_target_property(_source_dir ${_target} SOURCE_DIR)
      get_target_property(_reuse ${_target} PRECOMPILE_HEADERS_REUSE_FROM)
      get_target_property(_own ${_target} PRECOMPILE_HEADERS)
      get_target_property(_sources ${_target} SOURCES)
      if(_type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" AND _source_dir MATCHES "^${PROJECT_SOURCE_DIR}/"
         AND NOT _reuse AND NOT _own AND _sources MATCHES "\\.cpp(;|$)")
        target_precompile_headers(${_target} REUSE_FROM tovimo_shared_headers)
      endif()
    endforeach()
  endwhile()
endfunction()
