#!/usr/bin/env bash
# Runs our chain and Pd's side by side on this machine and prints the ratios
# of the fast-path targets, each with its target and whether it is met.
# Every figure is a ratio of two programs timed in this one run, each time
# the least of REPEATS (default 5) measurements, since on a shared machine
# other work only ever adds time; the two sides of a ratio are measured in
# turn, so that a change in the machine's speed falls on both.
#   bash bench/compare.sh            (BUILD_DIR may name the build folder)
set -euo pipefail
cd "$(dirname "$0")/.."
# The build's packages and Debian's Pd, installed as root when missing, so
# that the script sets up a fresh machine by itself.
. scripts/deps.sh
sprung_require_packages puredata-core
build=${BUILD_DIR:-build}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target sprung network_bench delivery_bench make_network sprung_plugins \
    sprung_python >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sprung=$build/command/sprung
repeats=${REPEATS:-5}

# The processor seconds (user and system) of one run of a command.
seconds_once() {
    /usr/bin/time -f "%U %S" -o "$work/time.txt" "$@" >/dev/null || {
        echo "compare.sh: failed: $*" >&2
        exit 1
    }
    awk '{ print $1 + $2 }' "$work/time.txt"
}
# The least of $repeats runs of each command, named by the function that
# runs it once, a line each. Every round runs each command in turn, so that
# a change in the machine's speed falls on both sides of a ratio alike.
least_in_turn() {
    local run name
    for ((run = 0; run < repeats; ++run)); do
        for name in "$@"; do "$name" >>"$work/$name.times"; done
    done
    for name in "$@"; do sort -g "$work/$name.times" | head -1; done
}
# Arithmetic on decimals and exponents: calc 'a / b' a=1 b=2
calc() {
    local expression=$1 assignment arguments=()
    shift
    for assignment in "$@"; do arguments+=(-v "$assignment"); done
    awk "${arguments[@]}" "BEGIN { printf \"%.6g\", $expression }"
}

# Processor ns per step of a benchmark, the least of its repetitions, from
# Google Benchmark's CSV lines.
"$build/bench/network_bench" --benchmark_format=csv --benchmark_repetitions="$repeats" \
    --benchmark_enable_random_interleaving=true \
    --benchmark_filter='^BM_(GridStep/100|PlainGridStep/100|StringStep/(100|1000|100000))$' \
    2>/dev/null >"$work/bench.csv"
per_step() { awk -F, -v name="\"$1\"" '$1 == name { print $4 }' "$work/bench.csv" | sort -g | head -1; }
grid=$(per_step BM_GridStep/100)
plain=$(per_step BM_PlainGridStep/100)
string100=$(per_step BM_StringStep/100)
string1000=$(per_step BM_StringStep/1000)
string100000=$(per_step BM_StringStep/100000)

# The feedback loop, N rounds at load time; start-up cancels out between
# two round counts. Enough rounds that a run takes well over the clock's
# 10 ms steps of processor time on either side.
small=1000000 large=100000000
loop_patch() {
    cat <<JSON
{"patcher":{"boxes":[
{"box":{"id":"obj-1","maxclass":"newobj","text":"loadbang","numinlets":1,"numoutlets":1,"patching_rect":[10,10,60,22]}},
{"box":{"id":"obj-2","maxclass":"newobj","text":"uzi $1","numinlets":2,"numoutlets":3,"patching_rect":[10,40,60,22]}},
{"box":{"id":"obj-3","maxclass":"newobj","text":"f","numinlets":2,"numoutlets":1,"patching_rect":[10,70,60,22]}},
{"box":{"id":"obj-4","maxclass":"newobj","text":"+ 1","numinlets":2,"numoutlets":1,"patching_rect":[50,100,60,22]}}],
"lines":[
{"patchline":{"source":["obj-1",0],"destination":["obj-2",0]}},
{"patchline":{"source":["obj-2",0],"destination":["obj-3",0]}},
{"patchline":{"source":["obj-3",0],"destination":["obj-4",0]}},
{"patchline":{"source":["obj-4",0],"destination":["obj-3",1]}}]}}
JSON
}
pd_patch() {
    cat <<PD
#N canvas 0 0 450 300 12;
#X obj 10 10 loadbang;
#X obj 10 40 t b b;
#X msg 60 70 $1;
#X obj 60 100 until;
#X obj 60 130 f;
#X obj 100 130 + 1;
#X msg 10 200 \; pd quit;
#X connect 0 0 1 0;
#X connect 1 1 2 0;
#X connect 2 0 3 0;
#X connect 3 0 4 0;
#X connect 4 0 5 0;
#X connect 5 0 4 1;
#X connect 1 0 6 0;
PD
}
for n in $small $large; do
    loop_patch $n >"$work/loop-$n.maxpat"
    pd_patch $n >"$work/loop-$n.pd"
done
# Four sends a round, beyond the default bound on messages.
ours_small() { seconds_once "$sprung" run "$work/loop-$small.maxpat" --steps 0 --quiet --max-messages 1000000000; }
ours_large() { seconds_once "$sprung" run "$work/loop-$large.maxpat" --steps 0 --quiet --max-messages 1000000000; }
pd_small() { seconds_once pd -nogui -nosound -batch -open "$work/loop-$small.pd"; }
pd_large() { seconds_once pd -nogui -nosound -batch -open "$work/loop-$large.pd"; }
least_in_turn ours_small ours_large pd_small pd_large >"$work/loop.txt"
{ read -r ours_small; read -r ours_large; read -r pd_small; read -r pd_large; } <"$work/loop.txt"
# The round's arithmetic alone, with no messages, for what bounds the round.
"$build/bench/delivery_bench" --benchmark_format=csv --benchmark_repetitions="$repeats" \
    --benchmark_filter='^BM_CounterArithmeticAlone$' 2>/dev/null >"$work/arithmetic.csv"
arithmetic=$(awk -F, '$1 == "\"BM_CounterArithmeticAlone\"" { print $4 }' "$work/arithmetic.csv" | sort -g | head -1)

# Loading a 100 000-mass string: the whole run with no steps.
"$build/examples/make_network" string 100000 >"$work/string-100000.maxpat"
load_string() { seconds_once "$sprung" run "$work/string-100000.maxpat" --steps 0 --quiet; }
load_seconds=$(least_in_turn load_string)
/usr/bin/time -f "%M" -o "$work/load.txt" "$sprung" run "$work/string-100000.maxpat" --steps 0 --quiet >/dev/null
read -r load_kb <"$work/load.txt"

# The Python module: 30 s of sound recorded from the 100-mass string against
# the command's run of the same steps (processor time); a sweep of 1 000
# strings of a second each on every processor against one (wall time), and
# beside it what this machine gives at that moment to as many independent
# processes, each with its share of the runs.
export PYTHONPATH=$build/python
python=/usr/bin/python3
"$build/examples/make_network" string 100 >"$work/string-100.maxpat"
record_steps=1323000
record_py() {
    seconds_once "$python" -c 'import sys, sprung; sprung.load(sys.argv[1]).record(int(sys.argv[2]), ["m50"])' \
        "$work/string-100.maxpat" $record_steps
}
record_command() { seconds_once "$sprung" run "$work/string-100.maxpat" --steps $record_steps --quiet; }
least_in_turn record_py record_command >"$work/record.txt"
{ read -r record_py; read -r record_command; } <"$work/record.txt"
wall_once() {
    /usr/bin/time -f "%e" -o "$work/time.txt" "$@" >/dev/null 2>&1 || {
        echo "compare.sh: failed: $*" >&2
        exit 1
    }
    cat "$work/time.txt"
}
cores=$(nproc)
strings=("$python" examples/python/sweep_strings.py "$work/strings" --no-write)
sweep_all() { wall_once "${strings[@]}" --workers "$cores"; }
sweep_one() { wall_once "${strings[@]}" --workers 1; }
shares_all() { wall_once bash -c "for ((i = 0; i < $cores; ++i)); do $python examples/python/sweep_strings.py $work/strings --no-write --workers 1 --runs $(((1000 + cores - 1) / cores)) & done; wait"; }
least_in_turn sweep_all sweep_one shares_all >"$work/sweep.txt"
{ read -r sweep_all; read -r sweep_one; read -r shares_all; } <"$work/sweep.txt"

# name, value, unit, comparison, target
row() {
    local met
    met=$(awk -v value="$2" -v target="$5" -v op="$4" \
        'BEGIN { print (op == "<=" ? value <= target : value >= target) ? "met" : "not met" }')
    printf '%-60s %9.2f %-3s target %s %-4s %s\n' "$1" "$2" "$3" "$4" "$5" "$met"
}
echo "$(nproc) processors; processor time, the least of $repeats runs; every figure a ratio within this run"
row "100x100 grid step, against the plain loop" "$(calc 'g / p' g="$grid" p="$plain")" "x" "<=" 3
row "uzi -> f <-> + 1 round, Pd's time against ours" \
    "$(calc '(pl - ps) / (ol - os)' pl="$pd_large" ps="$pd_small" ol="$ours_large" os="$ours_small")" "x" ">=" 1
printf '  a round: %.2f ns here, %.2f ns in Pd, %.2f ns for its arithmetic alone in a plain loop\n' \
    "$(calc '(l - s) * 1e9 / n' l="$ours_large" s="$ours_small" n=$((large - small)))" \
    "$(calc '(l - s) * 1e9 / n' l="$pd_large" s="$pd_small" n=$((large - small)))" "$arithmetic"
row "100-mass string, steps per second against 44 100" "$(calc '1e9 / s / 44100' s="$string100")" "x" ">=" 10
row "loading a 100 000-mass string, seconds" "$load_seconds" "s" "<=" 1
row "loading a 100 000-mass string, peak memory a mass" "$(calc 'kb / 100000' kb="$load_kb")" "KB" "<=" 1
row "cost a mass-step, 100 000-mass against 1 000-mass string" \
    "$(calc '(l / 100000) / (s / 1000)' l="$string100000" s="$string1000")" "x" "<=" 1.5
row "100-mass string recorded in Python, against sprung run" \
    "$(calc 'p / c' p="$record_py" c="$record_command")" "x" "<=" 1.1
row "sweep of 1 000 strings, wall time, $cores cores against one" \
    "$(calc 'o / a' o="$sweep_one" a="$sweep_all")" "x" ">=" "$(calc '0.8 * c' c="$cores")"
printf '  %d independent processes, a share of the runs each, gave %.2f x at that moment\n' "$cores" \
    "$(calc 'o / s' o="$sweep_one" s="$shares_all")"
