#!/usr/bin/env bash
# Sets up, builds and starts the player: with the sample game, or with the arguments given.
# Runs from the caller's folder, so that a game or position may be named by a relative path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" "$root/build/play" -DVESK_BUILD_TESTS=OFF -DVESK_BUILD_BENCH=OFF
if [ $# -eq 0 ]; then
    set -- "$root/build/play/games/Lighthouse.VSK"
fi
exec "$root/build/play/player/VESK_P" "$@"
