#!/usr/bin/env bash
# Builds and runs the benchmarks (measurements, not tests: nothing here
# passes or fails on time): the loader and irurc-cli (arguments go to it),
# irurc-cli reading lists (a 32 MiB line, a million named rows), decoding
# Pronto frames beside plain codes,
# then how long the window's event loop is away while a 400 MB table is read
# again after a change, a million pasted lines in the list window, a
# table's edits, undo and redo, its saves and first edits, and the parts of
# the window's start.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh g++ make cmake libbenchmark-dev libcli11-dev qt6-base-dev libfontconfig-dev qt6-qpa-plugins qt6-tools-dev qt6-l10n-tools
cmake --preset bench >/dev/null
cmake --build --preset bench --parallel "$(nproc)" --target bench_loader bench_list_reading bench_decode bench_table_source bench_list_window bench_table_edits bench_table_saves bench_startup
build-bench/bench_loader "$@"
build-bench/bench_list_reading
build-bench/bench_decode
QT_QPA_PLATFORM=offscreen build-bench/bench_table_source
QT_QPA_PLATFORM=offscreen build-bench/bench_list_window
QT_QPA_PLATFORM=offscreen build-bench/bench_table_edits
QT_QPA_PLATFORM=offscreen build-bench/bench_table_saves
QT_QPA_PLATFORM=offscreen build-bench/bench_startup
