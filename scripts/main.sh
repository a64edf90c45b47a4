#!/usr/bin/env bash
# Builds the project and runs its main job.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
sprung_require_packages
cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc)"
./build/examples/two_masses
