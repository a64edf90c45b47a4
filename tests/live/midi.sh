#!/usr/bin/env bash
# MIDI through sprung's JACK MIDI ports, under jackd's dummy driver: the
# notes jack_midiseq plays reach notein in order, and what noteout, ctlout
# and midiout write reaches jack_midi_dump with the right bytes.
set -euo pipefail
sprung=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$(dirname "$0")/jack_server.sh" midi jack_midiseq jack_midi_dump python3
jack_midi_dump dump > "$dir/dump.txt" 2>/dev/null &
pids+=($!)
mkfifo "$dir/lines"
"$sprung" run "$here/midi.maxpat" --midi --realtime --duration 3s --stdin < "$dir/lines" \
    > "$dir/notes.txt" 2> "$dir/err.txt" &
run=$!
pids+=($run)
exec 3> "$dir/lines"
wait_port() { for _ in $(seq 250); do jack_lsp 2>/dev/null | grep -qx "$1" && return 0; sleep 0.02; done; return 1; }
wait_port sprung:midi_in && wait_port dump:input || { echo "FAIL: the ports did not appear"; exit 1; }
jack_connect sprung:midi_out dump:input
# Half a second round: 60 from frame 0 for 8000 frames, 63 from 12000.
jack_midiseq sequencer 24000 0 60 8000 12000 63 8000 > /dev/null 2>&1 &
pids+=($!)
wait_port sequencer:out && jack_connect sequencer:out sprung:midi_in
echo "out 60 100 1; ctl 64; raw 144 62 90; raw 128 62 0; out 61 0 16;" >&3
status=0
wait $run || status=$?
exec 3>&-
sleep 0.2
fail=0
[ $status -eq 0 ] || { echo "FAIL: sprung exited with $status:"; cat "$dir/err.txt"; fail=1; }
python3 - "$dir/notes.txt" <<'PY' || fail=1
import sys
notes = [l.split()[1:] for l in open(sys.argv[1])]
round_ = [["60", "64", "1"], ["60", "0", "1"], ["63", "64", "1"], ["63", "0", "1"]]
if len(notes) < 8:
    sys.exit(f"FAIL: notein sent {len(notes)} notes in 2 s of a note every 1/8 s")
start = round_.index(notes[0]) if notes[0] in round_ else sys.exit(f"FAIL: a note not played: {notes[0]}")
for i, note in enumerate(notes):
    if note != round_[(start + i) % 4]:
        sys.exit(f"FAIL: note {i} is {note}, expected {round_[(start + i) % 4]}")
PY
# The bytes as jack_midi_dump shows them, in the order written.
awk '{ print $2, $3, $4 }' "$dir/dump.txt" > "$dir/bytes.txt"
printf '%s\n' "90 3c 64" "b1 07 40" "90 3e 5a" "80 3e 00" "9f 3d 00" > "$dir/expected.txt"
cmp -s "$dir/expected.txt" "$dir/bytes.txt" || { echo "FAIL: jack_midi_dump saw:"; cat "$dir/dump.txt"; fail=1; }
[ $fail -eq 0 ] && echo "ok: $(wc -l < "$dir/notes.txt") notes in order; 5 messages out with their bytes"
exit $fail
