#!/usr/bin/env bash
# Pictures of the update dialog announced by a local game-data server and of both rate panels, written to
# docs/ (or DIR). Plays the scripted flows headless; the server is Python's own on a free loopback port.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "${1:-$root/docs}")"
binary="$root/build/solitaire"
work="$(mktemp -d)"
trap 'kill "${server:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$out" "$work/site/gamedata/velmora/live" "$work/run"

port="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
base="http://127.0.0.1:$port/"
cp "$root/build/assets/Textures/Previews/background3.png" "$work/site/picture.png"
texts() { printf '{"en": "%s", "fr": "%s", "de": "%s", "it": "%s", "es": "%s"}' "$1" "$1" "$1" "$1" "$1"; }
cat > "$work/site/gamedata/velmora/live/gp_version_live.json" <<JSON
{"version": 17065, "message": 0, "admobEnabledForAmazonDevices": 1, "mopubSwitchEnabled": 0,
 "bannerCascade": ["admob"], "interCascade": ["admob"], "interLoadingCascade": ["admob"]}
JSON
cat > "$work/site/gamedata/velmora/live/gp_update_data_live.json" <<JSON
{"title": $(texts "A new version"), "body": $(texts "New card backs and a faster deal are waiting for you."),
 "button": $(texts "Update"), "link": "https://example.org/update",
 "image": $(texts "${base}picture.png")}
JSON
(cd "$work/site" && exec python3 -m http.server "$port" --bind 127.0.0.1 > /dev/null 2>&1) &
server=$!
for _ in $(seq 50); do python3 -c "import urllib.request; urllib.request.urlopen('$base')" 2>/dev/null && break; sleep 0.1; done

cd "$work/run"
"$binary" --headless --seed 1 --data-dir data-update --script "$root/tests/data/flows/update_dialog.txt" \
  --game-data-url "$base" > /dev/null
"$binary" --headless --seed 1 --data-dir data-rate --debug-deal autocomplete \
  --script "$root/tests/data/flows/rate_from_win.txt" > /dev/null
cp update.png "$out/update-dialog.png"
cp stars.png "$out/rate-stars.png"
cp thanks.png "$out/rate-thanks.png"
echo "wrote $out/update-dialog.png, $out/rate-stars.png and $out/rate-thanks.png"
