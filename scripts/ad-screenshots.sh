#!/usr/bin/env bash
# Writes the start-up and advertising pictures of docs/ (see docs/ads.md): the loading scene, the splash, a test
# interstitial in landscape (1280x720) and portrait (720x1280 at 320 dpi), and the banner over the table in both
# orientations for both hands, on a desktop window, a phone and a tablet. Usage: [OUT_DIR]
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
# Left-handed play is chosen in the settings before the banner's first turn (an open dialog holds game time): the
# list is scrolled until the hand rows are in view, then the left-handed row is tapped.
left() {  # ORIENTATION (Landscape or Portrait)
  local x=468 from=560 to=210
  [[ "$1" == Portrait ]] && x=350 from=800 to=400
  printf 'advance 1.5\\ntap panel%s/SettingsButton\\nadvance 0.5\\n' "$1"
  printf 'down %d %d\\nadvance 0.05\\nmove %d %d\\nadvance 0.05\\nmove %d %d\\nadvance 0.3\\nup\\nadvance 0.5\\n' \
    "$x" "$from" "$x" $(((from + to) / 2)) "$x" "$to"
  printf 'tap settingsPopup%s/Mask/ScrollView/Viewport/Content/LayoutStyle/LeftHanded\\nadvance 0.3\\n' "$1"
  printf 'key back\\nadvance 0.5\\n'
}
banner() {  # NAME HAND ORIENTATION OPTIONS...
  local name="$1" hand="$2" orientation="$3" script=""
  shift 3
  [[ "$hand" == left ]] && script="$(left "$orientation")"
  run "$name" "${script}advance 11\\nscreenshot $out/$name.png\\n" "$@"
}
run loading 'screenshot '"$out"'/loading.png\n' --start-scene loading
run splash 'advance 2.5\nscreenshot '"$out"'/splash.png\n' --start-scene splash
run interstitial-landscape 'advance 11\nnewgame\nadvance 0.5\nscreenshot '"$out"'/interstitial-landscape.png\n'
run interstitial-portrait 'advance 11\nnewgame\nadvance 3.3\nscreenshot '"$out"'/interstitial-portrait.png\n' \
  --size 720x1280 --dpi 320
banner banner-landscape right Landscape
banner banner-landscape-left left Landscape
banner banner-portrait right Portrait --size 720x1280 --dpi 320
banner banner-portrait-left left Portrait --size 720x1280 --dpi 320
banner banner-phone-landscape right Landscape --size 1600x720 --dpi 320
banner banner-phone-landscape-left left Landscape --size 1600x720 --dpi 320
banner banner-tablet-portrait right Portrait --size 1200x1600 --dpi 240
banner banner-tablet-landscape-left left Landscape --size 1600x1200 --dpi 240
echo "wrote the pictures of docs/ads.md in $out"
