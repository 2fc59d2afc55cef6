#!/usr/bin/env bash
# The Windows programs as a person gets them, under wine: the window on a
# private X server with Windows' own platform plugin takes a code and Enter
# and shows its partner; the zip holds what it should, and its irurc-cli.exe
# finds its table; the installer installs silently, makes its shortcut and
# its Apps & features entry, and its uninstaller leaves nothing behind.
#   tests/windows.sh BUILD_FOLDER ZIP SETUP   (WINEPREFIX set, its prefix made)
set -uo pipefail
build=$(cd "$1" && pwd)
zip=$2
setup=$3
work=$(mktemp -d)
source "$(dirname "$0")/script_support.sh"
start_display 1024x768x24

# The window: 1F and Enter in IR / Hex, then the URC field's text copied
# (Tab, Tab, Ctrl+A, Ctrl+C) and read from the X clipboard.
urc_of_1f() {
  (cd "$work" && exec wine "$build/irurc.exe") >/dev/null 2>&1 &
  local pid=$!
  local id
  id=$(timeout 60 xdotool search --sync --onlyvisible --name 'IR to URC' 2>/dev/null | head -1)
  local answer=
  if [ -n "$id" ]; then
    xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
    sleep 1
    xdotool type --delay 100 1F
    xdotool key --delay 100 Return Tab Tab ctrl+a ctrl+c
    sleep 1
    answer=$(timeout 5 xclip -o -selection clipboard 2>/dev/null)
  fi
  kill $pid 2>/dev/null
  wineserver --kill 2>/dev/null
  wait $pid 2>/dev/null
  [ "$answer" = "$(wine "$build/irurc-cli.exe" ir2urc 1F 2>/dev/null | tr -d '\r' | cut -f3)" ] && [ -n "$answer" ] ||
    { echo "the window answered '$answer' for 1F"; return 1; }
}

zip_holds_the_programs() {
  mkdir -p "$work/zip" && (cd "$work/zip" && cmake -E tar xf "$zip") &&
    for f in irurc.exe irurc-cli.exe _urc.dat LICENSE.txt README.txt; do [ -f "$work/zip/$f" ] || return 1; done
}

# Started from another folder, through its full name, as from PATH.
cli_finds_its_table() { (cd "$work" && wine "$1" check >/dev/null 2>&1); }

drive_c=$WINEPREFIX/drive_c
target='C:\irurc-test'  # /D takes no quotes, so a name without blanks
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\irurc'
shortcut() { find "$drive_c" -iname 'irurc.lnk' 2>/dev/null | head -1; }
installs() {
  wine "$setup" /S "/D=$target" >/dev/null 2>&1
  wineserver --wait
  for f in irurc.exe irurc-cli.exe _urc.dat LICENSE.txt README.txt uninstall.exe; do
    [ -f "$drive_c/irurc-test/$f" ] || { echo "not installed: $f"; return 1; }
  done
}
entry_in_apps() {
  local entry
  entry=$(wine reg query "$key" 2>/dev/null | tr -d '\r')
  grep -q "DisplayVersion.*$(cat "$build/windows/version")" <<<"$entry" &&
    grep -q 'Publisher.*the irurc developers' <<<"$entry" && grep -q 'UninstallString' <<<"$entry"
}
uninstalls() {
  wine "$drive_c/irurc-test/uninstall.exe" /S >/dev/null 2>&1
  wineserver --wait
  # the uninstaller runs from a copy of itself, which may still be ending
  for _ in $(seq 50); do [ -e "$drive_c/irurc-test" ] || break; sleep 0.2; done
  [ ! -e "$drive_c/irurc-test" ] || { echo "left behind: $(ls -A "$drive_c/irurc-test")"; return 1; }
  [ -z "$(shortcut)" ] || { echo "shortcut left behind"; return 1; }
  ! wine reg query "$key" >/dev/null 2>&1 || { echo "Apps & features entry left behind"; return 1; }
}

check "the window converts 1F on Enter" urc_of_1f
check "the zip holds the programs, the table, the licence and the README" zip_holds_the_programs
check "irurc-cli.exe from the zip finds its table" cli_finds_its_table "$work/zip/irurc-cli.exe"
check "the installer installs silently" installs
check "the installed irurc-cli.exe finds its table" cli_finds_its_table "$drive_c/irurc-test/irurc-cli.exe"
check "a Start menu shortcut" test -n "$(shortcut)"
check "an entry in Apps & features" entry_in_apps
check "the uninstaller leaves nothing" uninstalls

echo "windows: $passed passed, $failed failed"
[ $failed = 0 ]
