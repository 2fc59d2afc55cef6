#!/usr/bin/env bash
# The programs as a person installs them: into a temporary prefix with
# cmake --install, and from the Debian package unpacked with dpkg-deb -x.
# Through the bin/ links each program finds its own table; the window starts
# under Xvfb and stays up; a table of one's own is taken relative to the
# folder the window was started in, or absolute; a missing one gives the box
# and exit code 1 once the box is answered with Enter.
#   tests/installed.sh BUILD_FOLDER
set -uo pipefail
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
source "$(dirname "$0")/script_support.sh"
export QT_QPA_PLATFORM=xcb
start_display 800x600x24

# The id of the first window named $1 (a pattern), waiting up to 10 s.
window() { timeout 10 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -1; }

# Starts the window program with the given arguments from the current folder
# and says whether it came up without a box and stayed up.
starts_and_stays() {
  "$@" >/dev/null 2>&1 &
  local pid=$!
  local id
  id=$(window 'IR to URC')
  sleep 1
  local box
  box=$(xdotool search --onlyvisible --name '^irurc$' 2>/dev/null)
  local alive=0
  kill -0 $pid 2>/dev/null || alive=1
  kill $pid 2>/dev/null
  wait $pid 2>/dev/null
  [ -n "$id" ] && [ -z "$box" ] && [ $alive = 0 ]
}

# Starts it, waits for the box, answers Enter; says whether it then ended
# with exit code 1.
box_then_exit_1() {
  "$@" >/dev/null 2>&1 &
  local pid=$!
  local box
  box=$(window '^irurc$')
  [ -n "$box" ] && xdotool windowfocus --sync "$box" key Return
  local waited=0
  while kill -0 $pid 2>/dev/null && [ $waited -lt 50 ]; do sleep 0.1; waited=$((waited + 1)); done
  kill $pid 2>/dev/null
  wait $pid
  local status=$?
  [ -n "$box" ] && [ $status = 1 ]
}

cli_check_is_clean() { (cd "$work" && "$1/bin/irurc-cli" check >/dev/null); }

# The spreadsheet module loads with the libraries it needs and has its entry.
module_loads() { python3 -c 'import ctypes, sys; ctypes.CDLL(sys.argv[1]).irurc_spreadsheet_of' "$1"; }

installed() {
  local prefix=$1
  check "$prefix: irurc-cli check finds the table beside the program" cli_check_is_clean "$prefix"
  check "$prefix: irurc --version" test "$("$prefix/bin/irurc" --version)" = "irurc $(cat "$build/version")"
  check "$prefix: irurc-cli --version" test "$("$prefix/bin/irurc-cli" --version)" = "$(cat "$build/version")"
  check "$prefix: the window starts with its table" starts_and_stays "$prefix/bin/irurc"
  if [ -f "$build/irurc-spreadsheet.so" ]; then
    check "$prefix: the spreadsheet module beside the programs loads" module_loads "$prefix/lib/irurc/irurc-spreadsheet.so"
  fi
  mkdir -p "$work/start/mine"
  printf '7>31\r\n' >"$work/start/mine/remote.dat"
  cd "$work/start" || exit 1
  check "$prefix: irurc FILE, relative" starts_and_stays "$prefix/bin/irurc" mine/remote.dat
  check "$prefix: irurc --file FILE, absolute" starts_and_stays "$prefix/bin/irurc" --file "$work/start/mine/remote.dat"
  check "$prefix: irurc MISSING" box_then_exit_1 "$prefix/bin/irurc" remote.dat
  cd - >/dev/null || exit 1
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
installed "$work/prefix"
deb=$(ls "$build"/irurc_*.deb 2>/dev/null | head -1)
if [ -n "$deb" ]; then
  dpkg-deb -x "$deb" "$work/root"
  installed "$work/root/usr"
else
  failed=$((failed + 1))
  echo "FAILED: no Debian package in $build"
fi

echo "installed: $passed passed, $failed failed"
[ $failed = 0 ]
