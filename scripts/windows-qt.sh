#!/usr/bin/env bash
# Qt for Windows, built once per machine: Debian's own qt6-base source (the
# version of the Linux Qt we build with), cross-built with mingw-w64 as a
# static Qt with just what the window needs, and kept in a cache folder
# outside the checkout. The folder's name carries the Qt version and a hash
# of the options, so a change to either builds anew; a folder that is there
# is used as it is. Prints the folder on standard output.
#
# Two runs at once share the cache: a run holds a lock on a file in the
# cache folder while it builds, so that a second one waits and then finds
# the folder done. Qt is installed into a folder beside the final one and
# renamed into place only when whole, so the final folder is there complete
# or not at all, and no run removes a folder that another fills or uses.
#
#   IRURC_CACHE   where the cache lives (default /var/cache/irurc)
set -euo pipefail
cd "$(dirname "$0")/.."
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
source scripts/debian-source.sh
cache=${IRURC_CACHE:-/var/cache/irurc}
case $cache in
  /*) ;;
  *) cache=$PWD/$cache ;;  # taken from the checkout, as before; the install below needs it whole
esac
version=$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/[-+].*//')

# Only configure options: the source is built as Debian ships it.
options=(
  -DBUILD_SHARED_LIBS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF -DFEATURE_dynamicgl=OFF
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
)
hash=$( (printf '%s\n' "${options[@]}"; x86_64-w64-mingw32-g++-posix --version | head -1) | sha256sum | cut -c1-12)
prefix=$cache/qt-$version-mingw-$hash
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
# held until this script ends (its programs inherit it, and let it go with it)
exec 9>>"$cache/.lock"
if ! flock -n 9; then
  echo "Waiting for another run to finish building Qt for Windows ($cache/.lock)" >&2
  flock 9
fi
# built meanwhile by the run waited for
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

{
  echo "Building Qt $version for Windows into $prefix (once per machine; 15-30 minutes)"
  started=$SECONDS
  work=$(mktemp -d /var/tmp/irurc-qt.XXXXXX)
  staging=
  trap 'rm -rf "$work" ${staging:+"$staging"}' EXIT
  # Under the lock no other run fills anything here: what a run killed
  # before its end left beside the final folder goes.
  rm -rf "$cache/.qt-$version-mingw-$hash".partial.*
  staging=$(mktemp -d "$cache/.qt-$version-mingw-$hash.partial.XXXXXX")

  unpack_debian_source qt6-base-dev "$work"

  cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >"$work/configure.log" 2>&1 \
    || { tail -50 "$work/configure.log"; exit 1; }
  cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 \
    || { grep -B5 -A20 -m3 'error' "$work/build.log" | head -80; exit 1; }
  # Installed for the final folder (every path in Qt's files names it), but
  # under the staging folder, which is on the same file system.
  DESTDIR=$staging cmake --install "$work/build" >/dev/null
  touch "$staging$prefix/.complete"
  # A folder there without the mark is what a run of this script from
  # before it took the lock left unfinished: out of the way first, since a
  # rename puts a folder only where none is. One with the mark stays as it
  # is, and this build goes.
  if [ ! -f "$prefix/.complete" ]; then
    if [ -e "$prefix" ]; then
      mv -T "$prefix" "$staging/unfinished"
    fi
    mv -T "$staging$prefix" "$prefix"
  fi
  echo "Qt for Windows built in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"
} >&2
echo "$prefix"
