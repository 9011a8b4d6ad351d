#!/usr/bin/env bash
# Writes the pictures of docs/solver.md: the still-winnable mark, the losing move, the par, the daily deal and
# the statistics with their streaks.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
mkdir -p "$root/docs/solver"
cd "$root"
run() {
  local script="$1"
  shift
  build/solitaire --headless --ads off --data-dir "$data/$script" --size 1280x720 --script "scripts/$script.txt" "$@"
}
run solver-screenshots-won --seed 1 --solver-indicator on --date 2026-12-24
run solver-screenshots-lost --seed 13 --draw 3 --scoring vegas --solver-indicator on
