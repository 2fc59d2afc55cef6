#!/usr/bin/env bash
# libxlsxwriter for Windows, built once per machine as Qt is (windows-qt.sh):
# Debian's own libxlsxwriter source, of the version the Linux build links,
# cross-built with mingw-w64 as a static library with the minizip it carries,
# against Debian's zlib for mingw-w64, and kept in the cache folder. The
# folder's name carries the version and a hash of the options; one that is
# there is used as it is, one being built is waited for (the same lock), and
# it is renamed into place only when whole. Prints the folder on standard
# output.
#
#   IRURC_CACHE   where the cache lives (default /var/cache/irurc)
set -euo pipefail
cd "$(dirname "$0")/.."
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
source scripts/debian-source.sh
cache=${IRURC_CACHE:-/var/cache/irurc}
case $cache in
  /*) ;;
  *) cache=$PWD/$cache ;;
esac
package=$(dpkg-query -W -f='${Version}' libxlsxwriter-dev)
version=$(echo "$package" | sed 's/[-+].*//')

options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF
  -DUSE_SYSTEM_MINIZIP=OFF -DUSE_DTOA_LIBRARY=ON
)
hash=$( (printf '%s\n' "${options[@]}"; x86_64-w64-mingw32-gcc-posix --version | head -1) | sha256sum | cut -c1-12)
prefix=$cache/xlsxwriter-$version-mingw-$hash
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
exec 9>>"$cache/.lock"
if ! flock -n 9; then
  echo "Waiting for another run to finish a build for Windows ($cache/.lock)" >&2
  flock 9
fi
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

{
  echo "Building libxlsxwriter $version for Windows into $prefix (once per machine)"
  work=$(mktemp -d /var/tmp/irurc-xlsxwriter.XXXXXX)
  staging=
  trap 'rm -rf "$work" ${staging:+"$staging"}' EXIT
  rm -rf "$cache/.xlsxwriter-$version-mingw-$hash".partial.*
  staging=$(mktemp -d "$cache/.xlsxwriter-$version-mingw-$hash.partial.XXXXXX")

  unpack_debian_source libxlsxwriter-dev "$work"

  cmake -S "$work/src" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >"$work/configure.log" 2>&1 \
    || { tail -50 "$work/configure.log"; exit 1; }
  cmake --build "$work/build" --parallel "${IRURC_JOBS:-$(nproc)}" >"$work/build.log" 2>&1 \
    || { grep -B5 -A20 -m3 'error' "$work/build.log" | head -80; exit 1; }
  DESTDIR=$staging cmake --install "$work/build" >/dev/null
  # its licence, shipped beside the program's in the installer
  cp "$work/src/License.txt" "$staging$prefix/License.txt"
  touch "$staging$prefix/.complete"
  if [ ! -f "$prefix/.complete" ]; then
    if [ -e "$prefix" ]; then
      mv -T "$prefix" "$staging/unfinished"
    fi
    mv -T "$staging$prefix" "$prefix"
  fi
  echo "libxlsxwriter for Windows built"
} >&2
echo "$prefix"
