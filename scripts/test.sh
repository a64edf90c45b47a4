#!/usr/bin/env bash
# Builds everything and runs every test. BUILD_DIR and CMAKE_ARGS may be set
# (the sanitizer run uses them).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
sprung_require_packages
sprung_require_packages "${sprung_live_test_packages[@]}"
# The browser test skips itself, saying why, when chromium could not be had;
# the Python tests are left out without pytest.
sprung_require_packages "${sprung_test_packages[@]}" \
    || echo "warning: could not install ${sprung_test_packages[*]}; the tests that need them will be skipped" >&2
build=${BUILD_DIR:-build}
cmake -S . -B "$build" ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
