#!/usr/bin/env bash
# COUNT messages sent at RATE a second into --osc-in come back out, none lost
# or reordered, through the patch's udpsend and through --osc-out; a packet
# that is not OSC and a name nothing receives print one line each; a
# udpreceive object outputs what reaches its port. All on loopback, with
# liblo's oscsend and oscdump.
set -euo pipefail
sprung=$1 burst=$2 count=${3:-10000} rate=${4:-1000}
here=$(cd "$(dirname "$0")" && pwd)
for tool in oscsend oscdump; do
    command -v $tool >/dev/null || { echo "FAIL: $tool is missing: install liblo-tools"; exit 1; }
done
dir=$(mktemp -d)
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; rm -rf "$dir"; }
trap cleanup EXIT
# Ports of this run's own, so that runs side by side do not meet.
base=$(( 20000 + ($$ % 5000) * 4 ))
in=$base pong=$((base + 1)) watch=$((base + 2)) udp=$((base + 3))
sed "s/PONG_PORT/$pong/; s/UDP_PORT/$udp/" "$here/echo.maxpat" > "$dir/echo.maxpat"
oscdump -L $pong > "$dir/pong.txt" & pids+=($!)
oscdump -L $watch > "$dir/watch.txt" & pids+=($!)
seconds=$(( count / rate + 4 ))
"$sprung" run "$dir/echo.maxpat" --realtime --duration ${seconds}s --osc-in $in \
    --osc-out 127.0.0.1:$watch --watch in > "$dir/out.txt" 2> "$dir/err.txt" &
run=$!
pids+=($run)
sleep 1
kill -0 $run || { echo "FAIL: sprung stopped early:"; cat "$dir/err.txt"; exit 1; }
"$burst" $in /ping $count $rate
oscsend 127.0.0.1 $in /nobody i 1
printf 'not osc!' > /dev/udp/127.0.0.1/$in
oscsend 127.0.0.1 $udp /hello si world 3
status=0
wait $run || status=$?
sleep 0.5
fail=0
[ $status -eq 0 ] || { echo "FAIL: sprung exited with $status"; fail=1; }
seq 0 $((count - 1)) > "$dir/expected.txt"
awk '$2 == "/pong" { print $NF }' "$dir/pong.txt" > "$dir/pong-numbers.txt"
awk '$2 == "/in/0" { print $NF }' "$dir/watch.txt" > "$dir/watch-numbers.txt"
for what in pong watch; do
    if ! cmp -s "$dir/expected.txt" "$dir/$what-numbers.txt"; then
        echo "FAIL: $what: $(wc -l < "$dir/$what-numbers.txt") of $count came back, or out of order"
        diff "$dir/expected.txt" "$dir/$what-numbers.txt" | head -5
        fail=1
    fi
done
grep -q '^/in/0 si "int" 0$\|/in/0 si "int" 0$' "$dir/watch.txt" || { echo "FAIL: --osc-out's form:"; head -2 "$dir/watch.txt"; fail=1; }
expected_err="sprung: nothing in $dir/echo.maxpat receives nobody; a message to it changed nothing
sprung: --osc-in: a packet of 8 bytes that is not OSC is ignored"
[ "$(cat "$dir/err.txt")" = "$expected_err" ] || { echo "FAIL: standard error:"; cat "$dir/err.txt"; fail=1; }
[ "$(cat "$dir/out.txt")" = "udp: /hello world 3" ] || { echo "FAIL: udpreceive printed:"; cat "$dir/out.txt"; fail=1; }
[ $fail -eq 0 ] && echo "ok: $count messages there and back twice, in order"
exit $fail
