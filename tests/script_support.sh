# What the scripts that drive installed programs share: a private X server
# and a tally of named checks. Sourced; the script sets `work` first.

# Starts Xvfb on a free display of the given size and makes it DISPLAY;
# it and $work go when the script ends.
start_display() {
  local n
  for n in $(seq 60 99); do [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || break; done
  Xvfb :$n -screen 0 "$1" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
  export DISPLAY=:$n
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}

passed=0
failed=0
# check NAME COMMAND...: runs the command, counts it, names it if it failed.
check() {
  local name=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $name"
  fi
}
