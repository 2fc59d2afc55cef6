#!/usr/bin/env bash
# Kills a program that saves a table in a loop (save_stress) at random
# moments, many times over, and looks at the table after each kill: it must
# hold the old bytes or the new, never a mix, and nothing but stray
# temporary files may be left beside it. Twice: a table saved as a new file
# renamed over it, and a hard-linked one, which is written in place (there a
# kill in the middle of the write leaves the old bytes in the file kept
# beside it). Not part of the test run.
#   tests/save_stress.sh BUILD_FOLDER [KILLS]
set -euo pipefail
build=$1
kills=${2:-300}
cmake --build "$build" --target save_stress --parallel 2 >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# two tables of different lengths, on both sides of a 64 KiB buffer
for n in $(seq 0 2999); do printf '%d>%d\r\n' $((n % 256)) $(((n * 7) % 256)); done >"$work/first"
for n in $(seq 0 14999); do printf '%d>%d\r\n' $(((n * 3) % 256)) $((n % 256)); done >"$work/second"
status=0
for layout in new-file in-place; do
  folder=$work/$layout
  mkdir "$folder"
  table=$folder/table.dat
  cp "$work/first" "$table"
  [ "$layout" = in-place ] && ln "$table" "$folder/alias.dat"
  whole=0 mixed=0 kept=0 strays=0 saves=0
  for _ in $(seq "$kills"); do
    "$build/save_stress" "$table" "$work/first" "$work/second" >"$work/dots" 2>"$work/errors" &
    pid=$!
    sleep "0.$(printf '%03d' $((RANDOM % 150)))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if [ -s "$work/errors" ]; then echo "$layout: $(cat "$work/errors")"; status=1; break; fi
    saves=$((saves + $(stat -c %s "$work/dots")))
    if cmp -s "$table" "$work/first" || cmp -s "$table" "$work/second"; then
      whole=$((whole + 1))
    else
      mixed=$((mixed + 1))
      for old in "$folder"/.table.dat.irurc-*; do
        if [ -e "$old" ] && { cmp -s "$old" "$work/first" || cmp -s "$old" "$work/second"; }; then
          kept=$((kept + 1))
          cat "$old" >"$table"  # in place, as the file is one with its other name
          break
        fi
      done
    fi
    for stray in "$folder"/.table.dat.irurc-*; do
      [ -e "$stray" ] && strays=$((strays + 1)) && rm -f "$stray"
    done
    if [ "$layout" = in-place ] && [ "$(stat -c %i "$table")" != "$(stat -c %i "$folder/alias.dat")" ]; then
      echo "$layout: the hard link was broken"; status=1
    fi
  done
  echo "$layout: $kills kills, $saves saves, $whole whole, $mixed mixed ($kept of them with the old bytes kept beside), $strays temporary files left by kills"
  if [ "$layout" = new-file ] && [ "$mixed" -ne 0 ]; then status=1; fi
  if [ "$mixed" -ne "$kept" ]; then status=1; fi
done
exit $status
