# tovimo_configure SOURCE BUILD [cmake arguments]: configures a build folder. Every build folder is built with
# Ninja; a folder configured earlier with another generator is configured afresh.
tovimo_configure() {
  local source=$1 build=$2
  shift 2
  if [ -f "$build/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$build/CMakeCache.txt"; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
  fi
  cmake -S "$source" -B "$build" -G Ninja "$@" >/dev/null
}
