#!/bin/sh
# Runs a test program with a code table on a file system mounted read-only,
# in a mount namespace of its own: for root, permissions alone stop no
# write. The table's path is in IRURC_READ_ONLY_TABLE. Where no namespace
# can be had, the test runs as it is (and finds its own way, or skips).
set -eu
program=$1
shift
place=$(mktemp -d)
trap 'rmdir "$place"' EXIT
if unshare --mount sh -c 'mount -t tmpfs irurc-probe "$1"' sh "$place" 2>/dev/null; then
    unshare --mount sh -eu -c '
        place=$1 program=$2
        shift 2
        mount -t tmpfs -o size=64k irurc-read-only "$place"
        printf "7>0\r\n200>31\r\n" > "$place/locked.dat"
        mount -o remount,ro "$place"
        IRURC_READ_ONLY_TABLE="$place/locked.dat" "$program" "$@"' sh "$place" "$program" "$@"
else
    "$program" "$@"
fi
