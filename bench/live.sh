#!/usr/bin/env bash
# The live figures: the OSC round trip in -> patch -> out on loopback
# (median and 99th percentile), and the largest generated string that runs
# live through JACK at 48 kHz (jackd's dummy driver, 256-frame periods) for
# SECONDS (default 10) with no underrun, doubling from 100 masses.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
seconds=${SECONDS_LIVE:-10}
cmake --build "$build" -j 6 --target sprung osc_round_trip make_network > /dev/null
dir=$(mktemp -d)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$dir"
}
trap cleanup EXIT
sed "s/PONG_PORT/29101/; s/UDP_PORT/29103/" tests/live/echo.maxpat > "$dir/echo.maxpat"
"$build/command/sprung" run "$dir/echo.maxpat" --realtime --duration 600s --osc-in 29100 > /dev/null &
pids+=($!)
sleep 1
"$build/bench/osc_round_trip" 29100 29101 10000
kill -INT "${pids[0]}"
export JACK_DEFAULT_SERVER=sprung-bench
nice -n -15 jackd -d dummy -r 48000 -p 256 > "$dir/jackd.txt" 2>&1 &
pids+=($!)
jack_wait -w -t 10 > /dev/null 2>&1
largest=0
for masses in 100 200 400 800 1600 3200 6400 12800; do
    "$build/examples/make_network" string $masses > "$dir/string.maxpat"
    line=$(nice -n -15 "$build/command/sprung" run "$dir/string.maxpat" --audio --sample obj-$((masses + 1 + masses / 2 + 1)) --gain 0.5 \
               --duration ${seconds}s 2>&1 >/dev/null | tail -1)
    echo "string of $masses masses, ${seconds} s live: $line"
    case "$line" in "sprung: 0 underruns"*) largest=$masses ;; *) break ;; esac
done
echo "largest string live at 48 kHz with no underrun: $largest masses"
