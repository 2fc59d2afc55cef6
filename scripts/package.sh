#!/usr/bin/env bash
# Builds the Debian package build/irurc_<version>_<arch>.deb and checks it:
# lintian finds no error, and the desktop entry and the AppStream metadata
# pass their validators.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh g++ make cmake qt6-base-dev libfontconfig-dev qt6-qpa-plugins qt6-tools-dev qt6-l10n-tools libgtest-dev libcli11-dev \
  dpkg-dev file lintian desktop-file-utils appstream
cmake --preset plain >/dev/null
cmake --build --preset plain --parallel "$(nproc)"
rm -f build/irurc_*.deb
(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/irurc_*.deb)
echo "Built $deb"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
# lintian warns that it runs as root; what it finds comes after
lintian --fail-on error --info "$deb" 2> >(grep -v 'root privileges' >&2)
echo "lintian: no error"
