#!/usr/bin/env bash
# Installs what is missing, builds, and opens the window with the sample table.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh g++ make cmake qt6-base-dev libfontconfig-dev qt6-qpa-plugins qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-dejavu-core libgtest-dev libcli11-dev libxlsxwriter-dev
cmake --preset plain >/dev/null
cmake --build --preset plain --parallel "$(nproc)" --target irurc irurc-cli
exec build/irurc
