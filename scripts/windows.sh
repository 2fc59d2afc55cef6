#!/usr/bin/env bash
# The Qt-free part for Windows: cross-builds irurc_core, irurc-cli.exe and
# their tests with mingw-w64, and runs the tests with CTest under wine.
# (Qt for Windows is not in Debian; the window is built on Windows itself.)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh cmake make mingw-w64 wine wine64 googletest libcli11-dev
jobs=$(nproc)
out=build-windows
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
mkdir -p "$out"

# GoogleTest from Debian's sources, built with the same toolchain.
if [ ! -f "$out/gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$out/gtest-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PWD/$out/gtest" -DBUILD_GMOCK=OFF \
    -Dgtest_disable_pthreads=OFF >/dev/null
  cmake --build "$out/gtest-build" --parallel "$jobs" >/dev/null
  cmake --install "$out/gtest-build" >/dev/null
fi
# CLI11 is header-only: its headers alone, away from the build machine's.
mkdir -p "$out/cli11"
cp -r /usr/include/CLI "$out/cli11/"

cmake -S . -B "$out/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DIRURC_WINDOW=OFF -DIRURC_WERROR=ON -DGTest_DIR="$PWD/$out/gtest/lib/cmake/GTest" \
  -DCLI11_INCLUDE_DIR="$PWD/$out/cli11" >/dev/null
cmake --build "$out/build" --parallel "$jobs"

# wine's first start makes its prefix and is slow: done once here, so that
# no test's discovery or run waits on it.
export WINEPREFIX="$PWD/$out/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot --init >/dev/null 2>&1 || true
wineserver --wait || true
ctest --test-dir "$out/build" --output-on-failure --parallel "$jobs" --timeout 300
wineserver --kill || true
