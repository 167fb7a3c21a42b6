# Shared by scripts/test and scripts/run: build folders, the Wine prefix and the virtual display.
# Source it; it sets a trap that ends the script's jobs, the wineservers and Xvfb when the script ends, also on
# failure, TERM and Ctrl-C.

TOVIMO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$TOVIMO_ROOT/scripts/lib/arch.sh"
source "$TOVIMO_ROOT/scripts/lib/configure.sh"
source "$TOVIMO_ROOT/scripts/lib/jobs.sh"
BUILD_ROOT=${TOVIMO_BUILD_ROOT:-$TOVIMO_ROOT/build}
JOBS=${TOVIMO_JOBS:-$(nproc)}
TEST_ARCH=$(tovimo_test_arch)

if [ "$TEST_ARCH" = i686 ]; then
  export WINEARCH=win32
  TOVIMO_WINE=$(command -v wine)
  RELEASE_BUILD="$BUILD_ROOT/windows"
else
  export WINEARCH=win64
  TOVIMO_WINE=/usr/lib/wine/wine64
  RELEASE_BUILD="$BUILD_ROOT/windows-i686"
fi
export WINEPREFIX="$BUILD_ROOT/wineprefix-$WINEARCH"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=ar_SA.UTF-8
# The wineserver keeps a file's descriptor after its last handle is closed for as long as any lock is held on
# the file, and the database stays locked while the window's connection is open: every search's connection leaves
# descriptors behind until then. At the common soft limit of 1,024 open files, searches one after another soon
# leave no file that opens and no thread that starts; the hard limit is the room there is.
ulimit -Sn "$(ulimit -Hn)" 2>/dev/null || true

# The Xvfb servers this script started, and one starting: ended with the script. One that did not start (its display
# taken first by another run) is not kept, its id being free for another process.
tovimo_xvfb_pids=()
tovimo_cleanup() {
  local rc=$? lane pid
  # A second Ctrl-C does not cut the cleanup short.
  trap '' INT TERM
  tovimo_end_jobs
  if [ -d "$WINEPREFIX" ]; then wineserver -k >/dev/null 2>&1 || true; fi
  if [ -n "${TOVIMO_LANES:-}" ]; then
    for lane in "$TOVIMO_LANES"/lane-*/; do WINEPREFIX="${lane}prefix" wineserver -k >/dev/null 2>&1 || true; done
  fi
  for pid in "${tovimo_xvfb_pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  return $rc
}
trap tovimo_cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# tovimo_build native|windows|windows-bench|windows-i686 [cmake --build arguments]
# "windows" is the architecture the tests run as; "windows-bench" the same, optimised as the release is, for the
# benches; "windows-i686" builds only the 32-bit release programs.
tovimo_build() {
  local flavour=$1 dir="$BUILD_ROOT/$1" args=(-DTOVIMO_DEPS_DIR="$BUILD_ROOT/deps")
  shift
  case "$flavour" in
    windows) args+=(-DCMAKE_TOOLCHAIN_FILE="$TOVIMO_ROOT/cmake/mingw-$TEST_ARCH.cmake" -DTOVIMO_WINE="$TOVIMO_WINE") ;;
    windows-bench) args+=(-DCMAKE_TOOLCHAIN_FILE="$TOVIMO_ROOT/cmake/mingw-$TEST_ARCH.cmake" -DTOVIMO_WINE="$TOVIMO_WINE"
                          -DCMAKE_BUILD_TYPE=Release) ;;
    windows-i686) args+=(-DCMAKE_TOOLCHAIN_FILE="$TOVIMO_ROOT/cmake/mingw-i686.cmake" -DTOVIMO_BUILD_TESTS=OFF
                         -DCMAKE_BUILD_TYPE=Release) ;;
  esac
  tovimo_configure "$TOVIMO_ROOT" "$dir" "${args[@]}"
  cmake --build "$dir" -j "$JOBS" "$@"
}

# tovimo_native_label [ctest arguments]: the label of the native entries ctest runs. With no arguments each test
# program runs once ("program"), the quickest way through all of them; arguments choose among the entries of one
# test each ("test").
tovimo_native_label() {
  if [ $# -eq 0 ]; then echo program; else echo test; fi
}

# tovimo_count_tests native|windows [ctest arguments]: how many of the flavour's ctest entries the arguments choose.
tovimo_count_tests() {
  local dir="$BUILD_ROOT/$1" label=()
  [ "$1" = native ] && label=(-L "^$(tovimo_native_label "${@:2}")\$")
  shift
  ctest --test-dir "$dir" -N "${label[@]}" "$@" | sed -n 's/^Total Tests: *//p'
}

# Builds the 32-bit release programs; where the tests run as 32-bit, the test build already has them.
tovimo_build_release() {
  [ "$RELEASE_BUILD" = "$BUILD_ROOT/windows" ] || tovimo_build windows-i686 --target tovimo fakeclient
}

# Makes the Windows release zip BUILD_ROOT/Tovimo.zip: the 32-bit tovimo.exe, the database Tovimo.dll and the
# sounds "1.mp3" (about window) and "2.mp3" (call to prayer), short placeholder chimes made with sox.
tovimo_package() {
  tovimo_build_release
  local stage="$BUILD_ROOT/package/Tovimo"
  rm -rf "$stage" && mkdir -p "$stage"
  cp "$RELEASE_BUILD/src/shell/tovimo.exe" "$stage/"
  "$TOVIMO_ROOT/scripts/make-database" --out "$stage/Tovimo.dll"
  sox -n -r 44100 -c 1 "$stage/1.mp3" synth 0.6 sine 880 fade 0 0.6 0.5 >/dev/null 2>&1
  sox -n -r 44100 -c 1 "$stage/2.mp3" synth 3 sine 440:660 fade 0.2 3 1 >/dev/null 2>&1
  rm -f "$BUILD_ROOT/Tovimo.zip"
  (cd "$BUILD_ROOT/package" && zip -qr "$BUILD_ROOT/Tovimo.zip" Tovimo)
}

# Starts Xvfb on a free display; exports DISPLAY. A display that another run takes first is skipped.
tovimo_start_xvfb() {
  local n=90
  while [ "$n" -lt 200 ]; do
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    local pid=$!
    tovimo_xvfb_pids+=("$pid")
    for _ in $(seq 600); do
      kill -0 "$pid" 2>/dev/null || break
      # The display is ours only when its lock names our server: another run's Xvfb may have taken it first.
      if [ -e "/tmp/.X11-unix/X$n" ] && [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$pid" ]; then
        export DISPLAY=":$n"
        return 0
      fi
      sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
      echo "Xvfb did not start on :$n within a minute" >&2
      return 1
    fi
    wait "$pid" 2>/dev/null || true
    unset 'tovimo_xvfb_pids[-1]'
    n=$((n + 1))
  done
  echo "no free display for Xvfb" >&2
  return 1
}

# Makes the prefix on first use (about 15 s, mostly waiting on Wine); its wineserver has ended when this returns.
# A prefix whose making was cut short (no mark) is made again.
tovimo_make_prefix() {
  mkdir -p "$BUILD_ROOT"
  if [ ! -f "$WINEPREFIX/.tovimo-made" ]; then
    echo "Creating the Wine prefix $WINEPREFIX"
    rm -rf "$WINEPREFIX"
    "$TOVIMO_WINE" wineboot -i >/dev/null 2>&1 || true
    # Wine draws the window frames itself, so captions show on a display without a window manager.
    "$TOVIMO_WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
    touch "$WINEPREFIX/.tovimo-made"
  fi
  wineserver -w >/dev/null 2>&1 || true
}

# tovimo_start_wine [program and arguments]: starts the prefix's wineserver and boots the prefix with the program
# (an empty command by default), so the first program started pays nothing.
tovimo_start_wine() {
  [ $# -gt 0 ] || set -- cmd /c exit
  wineserver -p >/dev/null 2>&1 || true
  "$TOVIMO_WINE" "$@" >/dev/null 2>&1 || true
}

tovimo_boot_wine() {
  tovimo_make_prefix
  tovimo_start_wine
}

# tovimo_open_lanes COUNT: COUNT lanes for scripts/lib/in-lane, each a copy of the prefix (made once per build
# root) with its wineserver started, on an Xvfb display of its own; exports TOVIMO_LANES. Call tovimo_make_prefix
# first.
tovimo_open_lanes() {
  local count=$1 lanes="$BUILD_ROOT/lanes-$WINEARCH" lane i outer=${DISPLAY-}
  export TOVIMO_LANES=$lanes
  # A lane left by an earlier run with more lanes has no display now: in-lane takes only lanes with one.
  rm -f "$lanes"/lane-*/display
  for i in $(seq "$count"); do
    lane="$lanes/lane-$i"
    mkdir -p "$lane"
    # A lane is a whole copy of the prefix as it is now: one cut short, or of an earlier prefix, is made again.
    if [ ! -f "$lane/prefix/.tovimo-made" ] || [ "$lane/prefix/.tovimo-made" -ot "$WINEPREFIX/.tovimo-made" ]; then
      rm -rf "$lane/prefix" "$lane/copy"
      # The system's programs and libraries are shared as hard links. Wine replaces a registry file when it saves
      # it, but it writes the users' folders and the .ini files in place: those get copies of their own.
      cp -al "$WINEPREFIX" "$lane/copy"
      rm -rf "$lane/copy/drive_c/users"
      cp -a "$WINEPREFIX/drive_c/users" "$lane/copy/drive_c/users"
      local file
      for file in "$WINEPREFIX"/*.reg "$WINEPREFIX"/drive_c/windows/*.ini; do
        [ -f "$file" ] && cp -p --remove-destination "$file" "$lane/copy/${file#"$WINEPREFIX"/}"
      done
      mv "$lane/copy" "$lane/prefix"
    fi
    tovimo_start_xvfb
    echo "$DISPLAY" >"$lane/display"
  done
  if [ -n "$outer" ]; then export DISPLAY=$outer; else unset DISPLAY; fi
  local booting=() pid
  for i in $(seq "$count"); do
    lane="$lanes/lane-$i"
    # No window manager runs on a lane's display, so Wine places the windows itself (unmanaged): a managed
    # top-level window going away waits 2 s for a window manager to withdraw it.
    WINEPREFIX="$lane/prefix" DISPLAY=$(cat "$lane/display") \
      tovimo_start_job tovimo_start_wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
    booting+=("$!")
  done
  for pid in "${booting[@]}"; do tovimo_wait_job "$pid"; done
}
