#!/usr/bin/env bash
# Writes the start-up and advertising pictures of docs/: the loading scene, the splash, a banner over the table
# and a test interstitial, in landscape (1280x720) and portrait (720x1280 at 320 dpi). Usage: [OUT_DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "${1:-$root/docs}")"
game="$root/build/solitaire"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
mkdir -p "$out"
run() {  # NAME SCRIPT OPTIONS...
  local name="$1" script="$2"
  shift 2
  mkdir -p "$work/$name"
  printf '%b' "$script" > "$work/$name/script.txt"
  (cd "$work/$name" && "$game" --headless --seed 3 --data-dir data --script script.txt "$@" > log.txt 2>&1)
}
run loading 'screenshot '"$out"'/loading.png\n' --start-scene loading
run splash 'advance 2.5\nscreenshot '"$out"'/splash.png\n' --start-scene splash
run landscape 'advance 11\nscreenshot '"$out"'/banner-landscape.png\nnewgame\nadvance 0.5\nscreenshot '"$out"'/interstitial-landscape.png\n'
run portrait 'advance 11\nscreenshot '"$out"'/banner-portrait.png\nnewgame\nadvance 3.3\nscreenshot '"$out"'/interstitial-portrait.png\n' --size 720x1280 --dpi 320
echo "wrote $out/{loading,splash,banner-landscape,banner-portrait,interstitial-landscape,interstitial-portrait}.png"
