#!/usr/bin/env bash
# Everything for Windows, cross-built on Linux with mingw-w64 and tested under
# wine: Qt for Windows (built once per machine and kept, see windows-qt.sh),
# irurc.exe and irurc-cli.exe with all their tests, the window driven end to
# end, and the zip and the installer, installed and uninstalled.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh cmake make ninja-build mingw-w64 wine wine64 fonts-wine fonts-dejavu-core googletest libcli11-dev \
  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n dpkg-dev librsvg2-bin icoutils nsis xvfb x11-utils xdotool xclip \
  libxlsxwriter-dev libz-mingw-w64-dev python3
jobs=${IRURC_JOBS:-$(nproc)}  # a shared machine may ask for fewer
out=build-windows
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
mkdir -p "$out"
started=$SECONDS
seconds() { printf '%d min %d s' $(((SECONDS - $1) / 60)) $(((SECONDS - $1) % 60)); }

qt=$(bash scripts/windows-qt.sh)
echo "Qt for Windows: $qt ($(seconds $started))"
# libxlsxwriter the same way, for lists saved as spreadsheets
xlsxwriter=$(bash scripts/windows-xlsxwriter.sh)
echo "libxlsxwriter for Windows: $xlsxwriter"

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

built=$SECONDS
export IRURC_QT_WINDOWS=$qt IRURC_XLSXWRITER_WINDOWS=$xlsxwriter
cmake --preset windows >/dev/null
cmake --build --preset windows --parallel "$jobs"
echo "Project built for Windows in $(seconds $built)"

# Every wine process runs without address space randomisation. Debian's
# wine64 has no preloader to keep its fixed addresses free, and the loader
# sits at a fixed address with its heap put at random up to 1 GB above it:
# about one start in a thousand found the heap over the address of
# Windows' shared user data, and ended at once ("failed to map the shared
# user data", hidden by WINEDEBUG=-all), a test that never ran. The setting
# goes down to every process started from here.
norandom() { setarch "$(uname -m)" -R "$@"; }
# wine's first start makes its prefix and is slow: done once here, so that
# no test's discovery or run waits on it.
tested=$SECONDS
export WINEPREFIX="$PWD/$out/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
norandom wineboot --init >/dev/null 2>&1 || true
wineserver --wait || true
norandom ctest --preset windows --parallel "$jobs"

# The zip and the installer, from the programs as shipped (stripped).
version=$(cat "$out/build/windows/version")
stage=$out/stage
rm -rf "$stage" && mkdir -p "$stage"
for program in irurc irurc-cli; do
  x86_64-w64-mingw32-strip -o "$stage/$program.exe" "$out/build/$program.exe"
done
cp data/_urc.dat "$out/build/windows/LICENSE.txt" "$out/build/windows/README.txt" "$stage/"
# irurc.exe carries libxlsxwriter (and the minizip in it): its notice goes
# with the program's licence
{
  printf '\r\n\r\nirurc.exe includes libxlsxwriter, under this licence:\r\n\r\n'
  sed 's/\r*$/\r/' "$xlsxwriter/License.txt"
} >>"$stage/LICENSE.txt"
zip=$PWD/$out/irurc-$version-win64.zip
rm -f "$zip"
(cd "$stage" && cmake -E tar cf "$zip" --format=zip irurc.exe irurc-cli.exe _urc.dat LICENSE.txt README.txt)
setup=$PWD/$out/irurc-$version-win64-setup.exe
# the installer's own picture: irurc's icon on its welcome and finish pages
rsvg-convert -w 96 -h 96 -o "$out/welcome.png" packaging/org.irurc.irurc.svg
python3 scripts/windows-bitmap.py "$out/welcome.png" "$out/welcome.bmp"
makensis -V2 -DVERSION="$version" -DSTAGE="$PWD/$stage" -DOUTFILE="$setup" \
  -DICON="$PWD/$out/build/icon/irurc.ico" -DWELCOME="$PWD/$out/welcome.bmp" \
  -DSIZE_KB="$(du -sk "$stage" | cut -f1)" packaging/windows/irurc.nsi
norandom bash tests/windows.sh "$out/build" "$zip" "$setup"
wineserver --kill || true
echo "Windows tests under wine in $(seconds $tested); all of Windows in $(seconds $started)"
