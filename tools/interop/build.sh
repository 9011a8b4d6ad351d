#!/bin/sh
# Builds the interop helper into the given folder: Assembly-CSharp.exe with the current classes, and
# v150/Assembly-CSharp.exe and v161/Assembly-CSharp.exe with the classes of those old game versions.
# Run them with mono.
set -eu
out=${1:?usage: build.sh <output folder>}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out/v150" "$out/v161"
mcs -nologo -warn:4 -warnaserror+ -out:"$out/Assembly-CSharp.exe" "$here"/*.cs
for version in 150 161; do
    mcs -nologo -warn:4 -warnaserror+ -define:V$version -out:"$out/v$version/Assembly-CSharp.exe" \
        "$here/GameClasses.cs" "$here/GameCases.cs" "$here/Program.cs"
done
