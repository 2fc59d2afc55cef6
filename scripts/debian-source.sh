# Sourced by the scripts that cross-build a Debian package's source for
# Windows. unpack_debian_source PACKAGE WORK: the source of the installed
# binary PACKAGE, of its very version, fetched and unpacked into WORK/src.
# Debian's source entry, mirroring the system's own binary entry, is added
# the first time.
unpack_debian_source() {
  local package=$1 work=$2
  local sources=/etc/apt/sources.list.d/irurc-deb-src.sources
  if [ ! -f "$sources" ]; then
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$sources"
    else
      sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"${sources%.sources}.list"
    fi
    apt-get update -qq
  fi
  local source version
  source=$(dpkg-query -W -f='${source:Package}' "$package")
  version=$(dpkg-query -W -f='${source:Version}' "$package")
  (cd "$work" && apt-get source -qq --download-only "$source=$version")
  (cd "$work" && dpkg-source -x "$(ls "$source"_*.dsc)" src >/dev/null)
}
