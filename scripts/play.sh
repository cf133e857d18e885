#!/usr/bin/env bash
# Sets up, builds and starts the player: with the sample game, or with the arguments given.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh
bash scripts/build.sh build/play -DVESK_BUILD_TESTS=OFF -DVESK_BUILD_BENCH=OFF
if [ $# -eq 0 ]; then
    set -- "$root/build/play/games/Lighthouse.VSK"
fi
exec build/play/player/VESK_P "$@"
