#!/usr/bin/env bash
# A live run of the MASSES-mass string (default 100) through JACK, under
# jackd's dummy driver at RATE (default 48 kHz) with 256-frame periods, for
# SPRUNG_AUDIO_SECONDS (default 60) of audio: no underrun, and what jack_rec
# records of its port, over its first seconds, is the batch run's middle mass
# times the gain, sample for sample.
set -euo pipefail
sprung=$1 make_network=$2 masses=${3:-100} rate=${4:-48000}
seconds=${SPRUNG_AUDIO_SECONDS:-60}
. "$(dirname "$0")/jack_server.sh" audio jack_rec python3
"$make_network" string $masses > "$dir/string.maxpat"
# The links come first, one more than the masses; then the masses.
middle=obj-$(( masses + 1 + masses / 2 + 1 ))
nice -n -15 "$sprung" run "$dir/string.maxpat" --audio --sample $middle --gain 0.5 --duration ${seconds}s \
    > /dev/null 2> "$dir/err.txt" &
run=$!
pids+=($run)
for _ in $(seq 200); do jack_lsp 2>/dev/null | grep -qx sprung:out_1 && break; sleep 0.02; done
record=$(( seconds < 4 ? 1 : 3 ))
jack_rec -f "$dir/rec.wav" -d $record -b 32 sprung:out_1 > /dev/null 2>&1
status=0
wait $run || status=$?
fail=0
[ $status -eq 0 ] || { echo "FAIL: sprung exited with $status:"; cat "$dir/err.txt"; fail=1; }
frames=$(( seconds * rate ))
grep -qx "sprung: 0 underruns in $frames frames at $rate Hz" "$dir/err.txt" \
    || { echo "FAIL: underruns or a short run:"; cat "$dir/err.txt"; fail=1; }
# The batch run of as many steps as reach past the recording.
"$sprung" run "$dir/string.maxpat" --steps $(( (record + 2) * rate )) --trace - --trace-box $middle --quiet \
    > "$dir/trace.jsonl"
python3 - "$dir/trace.jsonl" "$dir/rec.wav" <<'PY' || fail=1
import struct, sys, wave
# The middle mass's position after each step (its outlet 0), as a float.
values, latest, step = [], 0.0, 0
for line in open(sys.argv[1]):
    if '"outlet":0,' not in line: continue
    s = int(line[8:line.index(',')])
    while step < s:
        values.append(latest); step += 1
    latest = struct.unpack('f', struct.pack('f', float(line[line.index('[') + 1:line.index(']')])))[0]
values.append(latest)
values = values[1:]  # after step 1, 2, ...
# jack_rec writes 32-bit ints: a float sample times 2^31, rounded.
expected = [round(0.5 * v * 2**31) for v in values]
with wave.open(sys.argv[2]) as w:
    recorded = list(struct.unpack('<%di' % w.getnframes(), w.readframes(w.getnframes())))
if len(recorded) < 8000:
    sys.exit(f"FAIL: jack_rec recorded {len(recorded)} samples")
starts = [i for i in range(len(expected) - len(recorded)) if expected[i] == recorded[0]
          and expected[i:i + 64] == recorded[:64]]
if not starts:
    sys.exit("FAIL: the recording matches no stretch of the batch run's samples")
got = expected[starts[0]:starts[0] + len(recorded)]
if got != recorded:
    wrong = next(i for i in range(len(got)) if got[i] != recorded[i])
    sys.exit(f"FAIL: sample {wrong} of the recording is {recorded[wrong]}, the run's {got[wrong]}")
print(f"ok: {len(recorded)} recorded samples are the run's, from step {starts[0] + 1}")
PY
exit $fail
