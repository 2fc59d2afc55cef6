#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the plain build, the
# Debian package (with lintian and the validators) and the programs as
# installed from it and into a prefix, the Qt-free part built for Windows and
# tested under wine, the fuzz targets for a fixed number of runs, and the
# whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh g++ make cmake qt6-base-dev qt6-qpa-plugins fonts-dejavu-core libgtest-dev libcli11-dev \
  clang libclang-rt-dev dpkg-dev file lintian desktop-file-utils appstream xvfb x11-utils xdotool \
  mingw-w64 wine wine64 googletest
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DIRURC_WERROR=ON >/dev/null
cmake --build build --parallel "$jobs"
ctest --test-dir build --output-on-failure --parallel "$jobs"

bash scripts/package.sh
bash tests/installed.sh build

bash scripts/windows.sh

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIRURC_WERROR=ON \
  -DIRURC_FUZZ=ON -DIRURC_WINDOW=OFF -DIRURC_TESTS=OFF >/dev/null
cmake --build build-fuzz --parallel "$jobs"
ctest --test-dir build-fuzz --output-on-failure --parallel "$jobs"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIRURC_WERROR=ON -DIRURC_SANITIZE=ON >/dev/null
cmake --build build-asan --parallel "$jobs"
ctest --test-dir build-asan --output-on-failure --parallel "$jobs"
