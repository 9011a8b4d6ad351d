#!/bin/sh
# Writes the standard formatter's files of every interop case into the given folder (tests/data/nrbf), with
# the helper's text dump of each saved game beside it.
set -eu
dest=${1:?usage: make-fixtures.sh <folder>}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/build.sh" "$work"
mkdir -p "$dest"
for name in fresh midgame won capacity cards51 history1000; do
    mono "$work/Assembly-CSharp.exe" write "$name" "$dest/$name.dat"
done
for version in 150 161; do
    mono "$work/v$version/Assembly-CSharp.exe" write "v$version" "$dest/v$version.dat"
done
for name in fresh midgame won capacity cards51 history1000 v150 v161; do
    mono "$work/Assembly-CSharp.exe" dump "$dest/$name.dat" > "$dest/$name.txt"
done
for name in everything tree strings list; do
    mono "$work/Assembly-CSharp.exe" write "general-$name" "$dest/general-$name.dat"
done
