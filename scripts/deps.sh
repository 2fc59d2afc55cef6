#!/usr/bin/env bash
# Installs those of the named Debian packages that are missing (run as root).
# --build names what building both programs and running them (and their
# tests) needs: the one list run.sh and test.sh share.
set -euo pipefail
build=(g++ make cmake qt6-base-dev libfontconfig-dev qt6-qpa-plugins qt6-tools-dev qt6-l10n-tools
  qt6-translations-l10n fonts-dejavu-core libgtest-dev libcli11-dev libxlsxwriter-dev)
wanted=()
for package in "$@"; do
  if [[ $package == --build ]]; then wanted+=("${build[@]}"); else wanted+=("$package"); fi
done
missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
