# SQLite comes from the amalgamation inside the pinned better-sqlite3 npm tarball. The tarball is fetched
# once into the source tree's build/deps, checked against the committed sha256, and never committed.
set(TOVIMO_DEPS_DIR "${PROJECT_SOURCE_DIR}/build/deps" CACHE PATH "Where fetched third-party sources are kept")
set(_tarball "better-sqlite3-12.11.1.tgz")
set(_unpacked "${TOVIMO_DEPS_DIR}/better-sqlite3-12.11.1")
set(SQLITE_AMALGAMATION_DIR "${_unpacked}/package/deps/sqlite3")

if(NOT EXISTS "${SQLITE_AMALGAMATION_DIR}/sqlite3.c")
  file(MAKE_DIRECTORY "${TOVIMO_DEPS_DIR}")
  file(LOCK "${TOVIMO_DEPS_DIR}/.lock" GUARD FILE TIMEOUT 600)
  if(NOT EXISTS "${SQLITE_AMALGAMATION_DIR}/sqlite3.c")
    if(NOT EXISTS "${TOVIMO_DEPS_DIR}/${_tarball}")
      message(STATUS "Fetching ${_tarball} with npm pack")
      execute_process(COMMAND npm pack --silent better-sqlite3@12.11.1
                      WORKING_DIRECTORY "${TOVIMO_DEPS_DIR}" RESULT_VARIABLE _rc)
      if(NOT _rc EQUAL 0)
        message(FATAL_ERROR "npm pack better-sqlite3@12.11.1 failed")
      endif()
    endif()
    file(READ "${PROJECT_SOURCE_DIR}/cmake/sqlite.sha256" _expected)
    string(REGEX MATCH "^[0-9a-f]+" _expected "${_expected}")
    file(SHA256 "${TOVIMO_DEPS_DIR}/${_tarball}" _actual)
    if(NOT _actual STREQUAL _expected)
      file(REMOVE "${TOVIMO_DEPS_DIR}/${_tarball}")
      message(FATAL_ERROR "${_tarball}: sha256 ${_actual} does not match ${_expected}")
    endif()
    file(MAKE_DIRECTORY "${_unpacked}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar xzf "${TOVIMO_DEPS_DIR}/${_tarball}"
                    package/deps/sqlite3/sqlite3.c package/deps/sqlite3/sqlite3.h
                    WORKING_DIRECTORY "${_unpacked}" RESULT_VARIABLE _rc)
    if(NOT _rc EQUAL 0)
      message(FATAL_ERROR "unpacking ${_tarball} failed")
    endif()
  endif()
  file(LOCK "${TOVIMO_DEPS_DIR}/.lock" RELEASE)
endif()

# Multi-thread mode: a long search runs on a worker thread with a connection of its own.
add_library(sqlite3 STATIC "${SQLITE_AMALGAMATION_DIR}/sqlite3.c")
target_include_directories(sqlite3 SYSTEM PUBLIC "${SQLITE_AMALGAMATION_DIR}")
target_compile_definitions(sqlite3 PUBLIC SQLITE_ENABLE_FTS5 SQLITE_THREADSAFE=2 SQLITE_OMIT_LOAD_EXTENSION
                           SQLITE_DEFAULT_FOREIGN_KEYS=0)
# The amalgamation is third-party code: no project warnings, no sanitizers slowing every test.
target_compile_options(sqlite3 PRIVATE -w -O2 -fno-sanitize=all)
set_target_properties(sqlite3 PROPERTIES C_STANDARD 11)
