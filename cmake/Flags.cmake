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
