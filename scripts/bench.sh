#!/usr/bin/env bash
# Builds and runs the loader benchmark (a benchmark, not a test: nothing here
# passes or fails on time).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh g++ make cmake libbenchmark-dev libcli11-dev
cmake --preset bench >/dev/null
cmake --build --preset bench --parallel "$(nproc)" --target bench_loader
build-bench/bench_loader "$@"
