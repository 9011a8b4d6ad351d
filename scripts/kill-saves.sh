#!/usr/bin/env bash
# The long kill test, outside ctest's time budget: kills a saving game ROUNDS times (default 1000) and checks
# after each kill that the saved game is whole and its statistics never went back. Needs a built tree.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
SOLITAIRE_KILL_ROUNDS="${1:-1000}" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$build/tests/solitaire_tests" --gtest_filter='SaveCrash.*'
