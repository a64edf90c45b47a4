#!/usr/bin/env bash
# A script pipes 100 lines into --stdin, then stops the run with SIGINT:
# every message arrived, in order, the run ends cleanly (closebang, exit 0)
# and its trace and sound files are whole. A run by steps under --realtime
# keeps to --rate and says how many steps came late.
set -euo pipefail
sprung=$1
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; rm -rf "$dir"; }
trap cleanup EXIT
mkfifo "$dir/lines"
"$sprung" run "$here/strike.maxpat" --realtime --duration 600s --stdin --trace "$dir/trace.jsonl" \
    --wav "$dir/count.wav" --sample count < "$dir/lines" > "$dir/out.txt" 2> "$dir/err.txt" &
run=$!
pids+=($run)
exec 3> "$dir/lines"
for i in $(seq 1 100); do echo "note $i 0.5;" >&3; done
# Two on one line, as pdsend may write them.
echo "note last; note bang;" >&3
fail=0
for _ in $(seq 100); do
    [ "$(grep -c '^note:' "$dir/out.txt" || true)" -ge 102 ] && break
    sleep 0.1
done
kill -INT $run
status=0
wait $run || status=$?
exec 3>&-
[ $status -eq 0 ] || { echo "FAIL: stopped by SIGINT, sprung exited with $status:"; cat "$dir/err.txt"; fail=1; }
{ for i in $(seq 1 100); do echo "note: $i 0.5"; done; echo "note: last"; echo "note: bang"; } > "$dir/expected.txt"
cmp -s "$dir/expected.txt" "$dir/out.txt" || { echo "FAIL: what arrived:"; diff "$dir/expected.txt" "$dir/out.txt" | head; fail=1; }
[ -s "$dir/trace.jsonl" ] && [ "$(tail -c 1 "$dir/trace.jsonl" | od -An -c | tr -d ' ')" = '\n' ] \
    || { echo "FAIL: the trace is not whole"; fail=1; }
python3 - "$dir/trace.jsonl" "$dir/count.wav" <<'PY' || fail=1
import json, sys, wave
lines = [json.loads(l) for l in open(sys.argv[1])]
steps = max(l["step"] for l in lines)
with wave.open(sys.argv[2]) as w:
    if w.getnframes() != steps:
        sys.exit(f"FAIL: the sound has {w.getnframes()} samples for {steps} clock instants")
PY
ls "$dir" | grep -v -x -e lines -e out.txt -e err.txt -e trace.jsonl -e count.wav -e expected.txt \
    && { echo "FAIL: temporaries left behind"; fail=1; }
# By steps at 2000 a second: a quarter of a second, and the line on lateness.
"$sprung" run "$here/strike.maxpat" --steps 500 --rate 2000 --realtime > /dev/null 2> "$dir/paced.txt" || fail=1
grep -Eq '^sprung: (no step of 500 came late|[0-9]+ of 500 steps came late, by [0-9.]+ ms at most)$' "$dir/paced.txt" \
    || { echo "FAIL: the line on lateness:"; cat "$dir/paced.txt"; fail=1; }
[ $fail -eq 0 ] && echo "ok: 102 messages arrived; the stopped run's files are whole"
exit $fail
