# Test helpers. Native tests run directly under ctest, one entry per GoogleTest test; Windows tests run under Wine,
# in the prefix and on the display that scripts/test prepares (WINEPREFIX, DISPLAY, LC_ALL come from its environment).
if(TOVIMO_WINDOWS)
  include(cmake/GTestWin.cmake)
  set(TOVIMO_WINE wine CACHE STRING "The Wine loader that runs the Windows tests (wine, or wine64)")
  # Each Windows test program runs in a Wine lane of its own, so the Wine tests run side by side.
  set(TOVIMO_WINE_RUN "${PROJECT_SOURCE_DIR}/scripts/lib/in-lane" ${TOVIMO_WINE})
  set(_gtest gtest_main gmock)
else()
  find_package(GTest REQUIRED)
  include(GoogleTest)
  set(_gtest GTest::gtest_main GTest::gmock)
endif()
set(TOVIMO_TEST_ENVIRONMENT "TOVIMO_SOURCE_DIR=${PROJECT_SOURCE_DIR};TOVIMO_BINARY_DIR=${PROJECT_BINARY_DIR}")
# Side by side, a test shares the machine with many others: the guard against a hang is generous.
set(TOVIMO_TEST_TIMEOUT 300)
# The Win32 entries that take longest, longest first (docs/benchmarks.md, "CI and the test run"), start first and
# in this order, a clean build having no timings of an earlier run for ctest to order the entries by; the parts of
# a split file (below) are named by their file.
set(TOVIMO_LONGEST_ENTRIES win_roads_RoomMessageRoads win_roads_HostileRoomRoads win_main_window_test
    win_roads_UserHeardRoads win_quran_test win_roads_PrayerRoads win_db_test win_bot_CannedTextTest
    win_hadith_posts_test win_converter_test win_roads_TimedPostingRoads win_roads_CannedTextRoads
    win_roads_RoomSafetyRoads win_roads_WhisperRoads win_bot_BibleBotTest win_roads_QuranRoads win_ui_test)
# The files whose tests take longest altogether run two tests an entry. Short entries side by side end sooner, but
# each costs a program and a stand-in started: only these are split.
set(TOVIMO_SPLIT_FILES win_roads_RoomMessageRoads win_roads_MediaRoads win_prayer_SettingsWindowsTest
    win_roads_CannedTextRoads win_prayer_AlarmWindowsTest win_roads_PrayerRoads win_roads_HadithSearchRoads
    win_roads_RoomSafetyRoads win_bot_RoomBotSanctionTest win_roads_LiveRoads win_roads_BibleChoiceRoads
    win_bot_RoomBotRoadTest win_roads_HostileRoomRoads)
set(TOVIMO_TESTS_PER_SPLIT_ENTRY 2)
# What GoogleTest prints when a filter chose no test, which it counts a success: an entry that says it fails.
set(TOVIMO_RAN_NO_TEST "Running 0 tests from")

# GoogleTest, GoogleMock and the shared standard headers (cmake/SharedHeaders.cmake), compiled once for every test
# program.
file(WRITE "${PROJECT_BINARY_DIR}/tovimo_test_headers.cpp" "")
add_library(tovimo_test_headers STATIC "${PROJECT_BINARY_DIR}/tovimo_test_headers.cpp")
target_link_libraries(tovimo_test_headers PUBLIC ${_gtest})
target_precompile_headers(tovimo_test_headers PRIVATE <gtest/gtest.h> <gmock/gmock.h> ${TOVIMO_SHARED_HEADERS})

# tovimo_test(<name> SOURCES ... [LIBS ...] [TIMEOUT seconds] [ENTRY_PER_FILE <entry prefix>])
# A native program has a ctest entry per test, named <name>.<suite>.<test> and labelled "test", so ctest -R picks
# suites and tests, and one entry <name> labelled "program" that runs them all.
# A Windows program has one entry (listing its tests would take Wine, which the build does not run), or with
# ENTRY_PER_FILE one per source file (tovimo_test_entries_per_file).
function(tovimo_test name)
  cmake_parse_arguments(T "" "TIMEOUT;ENTRY_PER_FILE" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${_gtest} tovimo_test_support ${T_LIBS})
  target_precompile_headers(${name} REUSE_FROM tovimo_test_headers)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT ${TOVIMO_TEST_TIMEOUT})
  endif()
  if(TOVIMO_WINDOWS AND T_ENTRY_PER_FILE)
    tovimo_test_entries_per_file(${name} ${T_ENTRY_PER_FILE} TIMEOUT ${T_TIMEOUT} SOURCES ${T_SOURCES})
  elseif(TOVIMO_WINDOWS)
    tovimo_test_entry(${name} ${name} TIMEOUT ${T_TIMEOUT})
  else()
    gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS test)
    # The environment holds a list, which the discovery's PROPERTIES would split: set it once the tests are read.
    set(_environment "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake")
    file(WRITE "${_environment}"
         "set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT \"${TOVIMO_TEST_ENVIRONMENT}\")\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_environment}")
    # The whole program is an entry too, labelled "program": a run of every test takes these (scripts/lib/common.sh,
    # tovimo_native_label), a process a program rather than one a test, whose start and leak check under the
    # sanitizers cost more than most tests.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 900 ENVIRONMENT "${TOVIMO_TEST_ENVIRONMENT}" LABELS program
                         FAIL_REGULAR_EXPRESSION "${TOVIMO_RAN_NO_TEST}")
  endif()
endfunction()

# tovimo_test_entry(<name> <Windows program target> [TIMEOUT seconds] [ARGS ...]): one ctest entry running the
# program under Wine in a lane of its own; <name>.<part> is a part of the file <name> names.
function(tovimo_test_entry name target)
  cmake_parse_arguments(E "" "TIMEOUT" "ARGS" ${ARGN})
  add_test(NAME ${name} COMMAND ${TOVIMO_WINE_RUN} $<TARGET_FILE:${target}> ${E_ARGS})
  if(NOT E_TIMEOUT)
    set(E_TIMEOUT ${TOVIMO_TEST_TIMEOUT})
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${E_TIMEOUT} ENVIRONMENT "${TOVIMO_TEST_ENVIRONMENT}"
                       FAIL_REGULAR_EXPRESSION "${TOVIMO_RAN_NO_TEST}")
  # ctest starts the costliest first: the first of the longest entries costs most, an entry not listed nothing.
  string(REGEX REPLACE "\\.[0-9]+$" "" _listed "${name}")
  list(FIND TOVIMO_LONGEST_ENTRIES "${_listed}" _rank)
  if(_rank GREATER_EQUAL 0)
    list(LENGTH TOVIMO_LONGEST_ENTRIES _count)
    math(EXPR _cost "${_count} - ${_rank}")
    set_tests_properties(${name} PROPERTIES COST ${_cost})
  endif()
endfunction()

# tovimo_test_entries_per_file(<test program target> <entry prefix> [TIMEOUT seconds] SOURCES ...): the ctest
# entries of a Windows test program, <prefix><file> running that file's tests (TEST, TEST_F and TEST_P, by name),
# each with a stand-in of its own; a file named in TOVIMO_SPLIT_FILES has entries <prefix><file>.<part> of
# TOVIMO_TESTS_PER_SPLIT_ENTRY tests each, in the order written. The names are read from the lines that begin
# with the macro: the entry <target>.tests_without_entry lists the program's tests that no entry names (one written
# otherwise) and fails when there is one.
function(tovimo_test_entries_per_file target prefix)
  cmake_parse_arguments(P "" "TIMEOUT" "SOURCES" ${ARGN})
  set(_entered "")
  foreach(_source IN LISTS P_SOURCES)
    if(NOT IS_ABSOLUTE "${_source}")
      set(_source "${CMAKE_CURRENT_SOURCE_DIR}/${_source}")
    endif()
    get_filename_component(_name "${_source}" NAME_WE)
    file(STRINGS "${_source}" _lines REGEX "^TEST(_[FP])?\\(")
    set(_tests "")
    foreach(_line IN LISTS _lines)
      string(REGEX MATCH "^TEST(_[FP])?\\(([A-Za-z0-9_]+), *([A-Za-z0-9_]+)" _match "${_line}")
      if(CMAKE_MATCH_1 STREQUAL "_P")
        list(APPEND _tests "*/${CMAKE_MATCH_2}.${CMAKE_MATCH_3}/*")
      else()
        list(APPEND _tests "${CMAKE_MATCH_2}.${CMAKE_MATCH_3}")
      endif()
    endforeach()
    list(LENGTH _tests _count)
    if(_count EQUAL 0)
      continue()
    endif()
    list(APPEND _entered ${_tests})
    set(_entry "${prefix}${_name}")
    if(NOT _entry IN_LIST TOVIMO_SPLIT_FILES)
      list(JOIN _tests ":" _filter)
      tovimo_test_entry(${_entry} ${target} TIMEOUT ${P_TIMEOUT} ARGS "--gtest_filter=${_filter}")
      continue()
    endif()
    math(EXPR _parts "(${_count} + ${TOVIMO_TESTS_PER_SPLIT_ENTRY} - 1) / ${TOVIMO_TESTS_PER_SPLIT_ENTRY}")
    foreach(_part RANGE 1 ${_parts})
      math(EXPR _first "(${_part} - 1) * ${TOVIMO_TESTS_PER_SPLIT_ENTRY}")
      list(SUBLIST _tests ${_first} ${TOVIMO_TESTS_PER_SPLIT_ENTRY} _chosen)
      list(JOIN _chosen ":" _filter)
      tovimo_test_entry(${_entry}.${_part} ${target} TIMEOUT ${P_TIMEOUT} ARGS "--gtest_filter=${_filter}")
    endforeach()
  endforeach()
  list(JOIN _entered ":" _filter)
  tovimo_test_entry(${target}.tests_without_entry ${target} ARGS --gtest_list_tests "--gtest_filter=-${_filter}")
  # A listed test is a line of its own, indented under its suite.
  set_property(TEST ${target}.tests_without_entry APPEND PROPERTY FAIL_REGULAR_EXPRESSION "\n  [A-Za-z0-9_]")
endfunction()
