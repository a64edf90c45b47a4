# Sourced by the JACK tests: checks the tools, makes a scratch folder and
# starts a server of the test's own (jackd -d dummy at $rate, 48 kHz unless
# set, with 256-frame periods), so that tests side by side do not meet; whatever the test starts
# goes in `pids`, stopped at the end by process id.
for tool in jackd jack_wait jack_lsp jack_connect "$@"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing: install jackd2 (and python3)"; exit 1; }
done
dir=$(mktemp -d)
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; rm -rf "$dir"; }
trap cleanup EXIT
export JACK_DEFAULT_SERVER=sprung-test-$$
# Where real-time scheduling is not allowed (a container), a raised
# priority keeps the server's cycles on time on a busy machine.
nice -n -15 jackd -d dummy -r "${rate:-48000}" -p 256 > "$dir/jackd.txt" 2>&1 &
pids+=($!)
jack_wait -w -t 10 > /dev/null 2>&1 || { echo "FAIL: jackd -d dummy did not start:"; cat "$dir/jackd.txt"; exit 1; }
