#!/usr/bin/env bash
# Installs what is missing, builds, and opens the window with the sample table.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --build
cmake --preset plain >/dev/null
cmake --build --preset plain --parallel "$(nproc)" --target irurc irurc-cli
exec build/irurc
