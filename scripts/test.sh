#!/usr/bin/env bash
# Builds everything and runs every test. BUILD_DIR and CMAKE_ARGS may be set
# (the sanitizer run uses them).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
sprung_require_packages "${sprung_test_packages[@]}"
build=${BUILD_DIR:-build}
cmake -S . -B "$build" ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
