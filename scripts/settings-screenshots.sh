#!/usr/bin/env bash
# Writes the settings, scoring, statistics and customization pictures of docs/settings.md, in both orientations,
# and the settings in French and German.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
mkdir -p "$root/docs/settings"
cd "$root"
build/solitaire --headless --seed 1 --data-dir "$data/l" --size 1280x720 --script scripts/settings-screenshots-landscape.txt
build/solitaire --headless --seed 1 --data-dir "$data/p" --size 720x1280 --script scripts/settings-screenshots-portrait.txt
for language in fr de; do
  LANGUAGE= LC_ALL= LC_MESSAGES= LANG="${language}_XX.UTF-8" build/solitaire --headless --seed 1 \
    --data-dir "$data/$language" --size 1280x720 --script scripts/settings-screenshots-language.txt
  mv docs/settings/settings-language.png "docs/settings/settings-$language.png"
done
