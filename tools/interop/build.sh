#!/bin/sh
# Builds the interop helper into the given folder as Assembly-CSharp.exe (run it with mono).
set -eu
out=${1:?usage: build.sh <output folder>}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
mcs -nologo -warn:4 -warnaserror+ -out:"$out/Assembly-CSharp.exe" "$here"/*.cs
