#!/usr/bin/env bash
# Plays one scripted game headless and writes a screenshot at each stage: the deal, a run dragged in flight,
# hint mode, the auto-complete question and the win dialog.
#
#   scripts/screenshot-series.sh [OUTPUT_DIR] [--size WxH]
#
# OUTPUT_DIR defaults to build/screenshots. --size 720x1280 takes the series in portrait. The deal, the seed
# and every step are fixed, so a rerun gives the same pictures. The game is built in build/ first if needed
# (SOLITAIRE_BUILD_DIR names another build folder).
# The README picture is 2-drag.png, shrunk with pngquant: pngquant --output docs/screenshot.png --force \
#   build/screenshots/2-drag.png
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build/screenshots"
size=1280x720
while (($#)); do
  case "$1" in
    --size) size="${2:?--size needs WIDTHxHEIGHT}"; shift 2 ;;
    --size=*) size="${1#--size=}"; shift ;;
    -h|--help) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) out="$1"; shift ;;
  esac
done

source "$root/scripts/setup.sh"
ensure_packages "${PLAY_PACKAGES[@]}"
build_tree "${SOLITAIRE_BUILD_DIR:-$root/build}" solitaire

mkdir -p "$out"
out="$(cd "$out" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A deal whose face-up cards are: pile 1 Ah, pile 2 3c, pile 3 7s, pile 4 8d, pile 5 8h, pile 6 9c, pile 7 9s;
# the stock gives 5d, then Qs. Cards are named suit_rank (0 diamonds, 1 hearts, 2 spades, 3 clubs).
deal=01020304060709101112131516171819202223242526380535272829303132483436373940214143444508464749335051425214

cat > "$work/series.txt" <<SCRIPT
advance 1.5
screenshot $out/1-deal.png
# A few moves: the ace home, the seven of spades onto the eight of hearts, two cards drawn.
tap 1_1
advance 0.4
hold 2_7
glide 1_8 0.4
up
advance 0.4
tap PileDeck
advance 0.5
tap PileDeck
advance 0.5
# The eight of diamonds on its way to the nine of spades, caught in flight.
hold 0_8
glide 2_9 0.1 -0.2 0.3
screenshot $out/2-drag.png
up
advance 0.6
# Hint mode: the table dims and copies of the hinted cards glide to where they would go.
key hint
advance 1.25
screenshot $out/3-hint.png
advance 8
# The end of a game, laid out by the developer deal: every card face up on four runs.
debugdeal autocomplete
advance 0.5
screenshot $out/4-autocomplete-question.png
tap autoCompletePopup/OK
advance 4.5
screenshot $out/5-win.png
SCRIPT

"${SOLITAIRE_BUILD_DIR:-$root/build}/solitaire" --headless --size "$size" --seed 1 --deal "$deal" --data-dir "$work/data" \
  --script "$work/series.txt"
echo "Screenshots in $out:"
ls -1 "$out"/*.png
