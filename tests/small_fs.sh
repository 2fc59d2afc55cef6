#!/bin/sh
# Runs a test program with a small file system of its own to fill up and to
# make device nodes in: a tmpfs in a mount namespace of its own, its folder
# in IRURC_SMALL_FS. Where no namespace can be had, the test runs as it is
# (and skips).
set -eu
program=$1
shift
place=$(mktemp -d)
trap 'rmdir "$place"' EXIT
if unshare --mount sh -c 'mount -t tmpfs irurc-probe "$1"' sh "$place" 2>/dev/null; then
    unshare --mount sh -eu -c '
        place=$1 program=$2
        shift 2
        mount -t tmpfs -o size=512k,mode=0755 irurc-small "$place"
        IRURC_SMALL_FS="$place" "$program" "$@"' sh "$place" "$program" "$@"
else
    "$program" "$@"
fi
