# Compiler and linker flags of the project's own code (the SQLite amalgamation opts out of them).
if(TOVIMO_WINDOWS)
  add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601
                          _WIN32_IE=0x0600)
  add_link_options(-static -static-libgcc -static-libstdc++)
  # No debug information: under Wine nobody steps through the tests with a debugger, and writing and linking it
  # is a large part of the build.
  add_compile_options(-g0)
else()
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wall> $<$<COMPILE_LANGUAGE:CXX>:-Wextra>)
# Optimising, GCC 12 warns of faults it only imagines inside the standard headers once it has inlined them: every
# std::wstring made from a literal overruns mingw-w64's inline wmemcpy (-Warray-bounds, or -Wstringop-overread once
# that is off), a text put before a string copies more than the largest object onto itself (-Wstringop-overflow,
# -Wrestrict), a moved std::variant that holds a text reads it uninitialised (-Wmaybe-uninitialized). The
# optimised Windows builds (the release and the benches) turn these off.
if(TOVIMO_WINDOWS AND CMAKE_BUILD_TYPE STREQUAL "Release")
  add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wno-array-bounds;-Wno-stringop-overread;-Wno-stringop-overflow>"
                      "$<$<COMPILE_LANGUAGE:CXX>:-Wno-restrict;-Wno-maybe-uninitialized>")
endif()
