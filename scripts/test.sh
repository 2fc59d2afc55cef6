#!/usr/bin/env bash
# Installs what is missing, checks the translations, builds and runs every
# test: the plain build, the Debian package (with lintian and the validators)
# and the programs as installed from it and into a prefix, the Qt-free part built for Windows and
# tested under wine, the fuzz targets for a fixed number of runs, and the
# whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh g++ make cmake qt6-base-dev libfontconfig-dev qt6-qpa-plugins qt6-tools-dev qt6-l10n-tools qt6-translations-l10n python3 fonts-dejavu-core libgtest-dev libcli11-dev libxlsxwriter-dev \
  clang libclang-rt-dev dpkg-dev file lintian desktop-file-utils appstream xvfb x11-utils xdotool \
  mingw-w64 wine wine64 fonts-wine googletest ninja-build librsvg2-bin icoutils nsis xclip
jobs=$(nproc)

# every text translated in every language shipped, each .ts up to date
bash scripts/check-translations.sh

# each build as CMakePresets.json sets it up, in the folder it names
cmake --preset plain >/dev/null
cmake --build --preset plain --parallel "$jobs"
ctest --preset plain --parallel "$jobs"

bash scripts/package.sh
bash tests/installed.sh build

bash scripts/windows.sh

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "$jobs"
ctest --preset fuzz --parallel "$jobs"

cmake --preset asan >/dev/null
cmake --build --preset asan --parallel "$jobs"
ctest --preset asan --parallel "$jobs"
