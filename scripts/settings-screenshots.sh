#!/usr/bin/env bash
# Writes the settings, statistics and customization pictures of docs/settings.md, in both orientations.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
mkdir -p "$root/docs/settings"
cd "$root"
build/solitaire --headless --seed 1 --data-dir "$data/l" --size 1280x720 --script scripts/settings-screenshots-landscape.txt
build/solitaire --headless --seed 1 --data-dir "$data/p" --size 720x1280 --script scripts/settings-screenshots-portrait.txt
