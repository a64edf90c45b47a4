# Sourced by the JACK tests with the test's NAME and the tools it needs:
# checks the tools, makes a scratch folder and starts a server named after
# the test (jackd -d dummy at $rate, 48 kHz unless set, with 256-frame
# periods), so that tests side by side do not meet. JACK keeps a table of
# eight servers and takes back a dead one's place only for a server of the
# same name, so the name is the test's, not the run's. Whatever the test
# starts goes in `pids`, stopped at the end by process id, the server last.
server_name=$1
shift
for tool in jackd jack_wait jack_lsp jack_connect "$@"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing: install jackd2 (and python3)"; exit 1; }
done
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
export JACK_DEFAULT_SERVER=sprung-test-$server_name
# Where real-time scheduling is not allowed (a container), a raised
# priority keeps the server's cycles on time on a busy machine.
nice -n -15 jackd -d dummy -r "${rate:-48000}" -p 256 > "$dir/jackd.txt" 2>&1 &
pids+=($!)
jack_wait -w -t 10 > /dev/null 2>&1 || { echo "FAIL: jackd -d dummy did not start:"; cat "$dir/jackd.txt"; exit 1; }
