#!/usr/bin/env bash
# Builds and runs the loader benchmark (a benchmark, not a test: nothing here
# passes or fails on time).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh g++ make cmake libbenchmark-dev libcli11-dev
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DIRURC_WINDOW=OFF -DIRURC_TESTS=OFF \
  -DIRURC_BENCH=ON >/dev/null
cmake --build build-bench --parallel "$(nproc)" --target bench_loader
build-bench/bench_loader "$@"
