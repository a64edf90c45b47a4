#!/usr/bin/env bash
# Builds the project and runs its main job: the default example patch, a
# cloth falling onto a wall, run by `sprung` with a trace of every message,
# a page that plays it back and a picture of its last frame.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
sprung_require_packages
cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc)"
patch=examples/cloth.maxpat
trace=build/cloth.jsonl
page=build/cloth.html
picture=build/cloth.svg
./build/command/sprung run "$patch" --trace "$trace" --view "$page" --svg "$picture"
echo "ran $patch for 1000 steps; wrote $(wc -l < "$trace") trace lines (one JSON line per message sent) to $trace"
echo "wrote the page that plays the run back to $page (open it in a browser) and a picture of its last frame to $picture"
