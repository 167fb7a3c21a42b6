# Test helpers. Native tests run directly under ctest; Windows tests run under Wine, in the prefix and on the
# display that scripts/test prepares (WINEPREFIX, DISPLAY, LC_ALL come from its environment).
if(TOVIMO_WINDOWS)
  include(cmake/GTestWin.cmake)
  set(TOVIMO_WINE wine CACHE STRING "The Wine loader that runs the Windows tests (wine, or wine64)")
  # Each Windows test program runs in a Wine lane of its own, so the Wine tests run side by side.
  set(TOVIMO_WINE_RUN "${PROJECT_SOURCE_DIR}/scripts/lib/in-lane" ${TOVIMO_WINE})
else()
  find_package(GTest REQUIRED)
endif()

# tovimo_test(<name> SOURCES ... [LIBS ...] [TIMEOUT seconds] [NO_ENTRY])
# NO_ENTRY builds the program only; its ctest entries are then added with tovimo_test_entry.
function(tovimo_test name)
  cmake_parse_arguments(T "NO_ENTRY" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(TOVIMO_WINDOWS)
    target_link_libraries(${name} PRIVATE gtest_main gmock tovimo_test_support ${T_LIBS})
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main GTest::gmock tovimo_test_support ${T_LIBS})
  endif()
  if(NOT T_NO_ENTRY)
    tovimo_test_entry(${name} ${name} TIMEOUT ${T_TIMEOUT})
  endif()
endfunction()

# tovimo_test_entry(<name> <test program target> [TIMEOUT seconds] [ARGS ...]): one ctest entry running the program.
function(tovimo_test_entry name target)
  cmake_parse_arguments(E "" "TIMEOUT" "ARGS" ${ARGN})
  if(TOVIMO_WINDOWS)
    add_test(NAME ${name} COMMAND ${TOVIMO_WINE_RUN} $<TARGET_FILE:${target}> ${E_ARGS})
  else()
    add_test(NAME ${name} COMMAND ${target} ${E_ARGS})
  endif()
  # Side by side, a test program shares the machine with many others: the guard against a hang is generous.
  if(NOT E_TIMEOUT)
    set(E_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${E_TIMEOUT}
                       ENVIRONMENT "TOVIMO_SOURCE_DIR=${PROJECT_SOURCE_DIR};TOVIMO_BINARY_DIR=${PROJECT_BINARY_DIR}")
endfunction()

# tovimo_test_entries_per_file(<test program target> <entry prefix> [TIMEOUT seconds] SOURCES ...): one ctest entry
# per source file, running only that file's tests (TEST_F and TEST_P, by name), so the files of a long test
# program run side by side, each with a stand-in of its own.
function(tovimo_test_entries_per_file target prefix)
  cmake_parse_arguments(P "" "TIMEOUT" "SOURCES" ${ARGN})
  foreach(_source IN LISTS P_SOURCES)
    if(NOT IS_ABSOLUTE "${_source}")
      set(_source "${CMAKE_CURRENT_SOURCE_DIR}/${_source}")
    endif()
    get_filename_component(_name "${_source}" NAME_WE)
    file(STRINGS "${_source}" _lines REGEX "^TEST_[FP]\\(")
    set(_tests "")
    foreach(_line IN LISTS _lines)
      string(REGEX MATCH "^TEST_([FP])\\(([A-Za-z0-9_]+), *([A-Za-z0-9_]+)" _match "${_line}")
      if(CMAKE_MATCH_1 STREQUAL "P")
        list(APPEND _tests "*/${CMAKE_MATCH_2}.${CMAKE_MATCH_3}/*")
      else()
        list(APPEND _tests "${CMAKE_MATCH_2}.${CMAKE_MATCH_3}")
      endif()
    endforeach()
    list(JOIN _tests ":" _filter)
    tovimo_test_entry(${prefix}${_name} ${target} TIMEOUT ${P_TIMEOUT} ARGS "--gtest_filter=${_filter}")
  endforeach()
endfunction()
