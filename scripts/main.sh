#!/usr/bin/env bash
# Builds the `sprung` command and its plug-ins, and runs the main job: the
# default example, a curtain hung by its top corners and struck by a moving
# ring, with a page that plays the run back and a picture of its end; then
# the README's pictures (the curtain, the spatial ball, the string's plot).
# Arguments are passed on to `sprung run` (for instance --trace FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
sprung_require_packages
cmake -S . -B build >/dev/null
# The command, its plug-ins and everything else `cmake --install build` installs.
cmake --build build -j "$(nproc)" --target sprung_installed
sprung=build/command/sprung
patch=examples/curtain.maxpat
page=build/curtain.html
picture=build/curtain.svg
"$sprung" run "$patch" --view "$page" --svg "$picture" --quiet "$@"
echo "ran $patch for 1000 steps: the page that plays it back is $page (open it in a browser; #end opens at its last frame), the picture of its end $picture"
for example in curtain ball string; do
    "$sprung" run "examples/$example.maxpat" --svg "examples/$example.svg" --quiet >/dev/null
done
echo "made the README's pictures: examples/curtain.svg, examples/ball.svg, examples/string.svg"
