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
    target_link_libraries(${name} PRIVATE gtest_main gmock ${T_LIBS})
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main GTest::gmock ${T_LIBS})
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
