#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh g++ make cmake qt6-base-dev qt6-qpa-plugins fonts-dejavu-core libgtest-dev
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DIRURC_WERROR=ON >/dev/null
cmake --build build --parallel "$(nproc)"
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
