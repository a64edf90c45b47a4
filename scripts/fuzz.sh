#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer, abs() not taken as a builtin) in build-fuzz,
# runs every seed and reproducer of fuzz/corpus once, then each target for
# SECONDS (default 20) on a copy of its seeds, the text targets with the
# words of fuzz/text.dict. Further arguments go to libFuzzer (-jobs=12
# -workers=12 for a long run on several cores). A crash stops it with the
# reproducer written to build-fuzz/findings.
# Usage: bash scripts/fuzz.sh [SECONDS] [LIBFUZZER OPTION]...
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
sprung_require_packages "${sprung_fuzz_packages[@]}"
seconds=${1:-20}
shift || true
build=${FUZZ_BUILD_DIR:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$build" -DSPRUNG_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target sprung_fuzz_targets >/dev/null
corpus=$PWD/fuzz/corpus
findings=$PWD/$build/findings
mkdir -p "$findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Objects that write files write them here.
cd "$work"
targets=$(cd "$OLDPWD/$build/fuzz" && ls -- *_fuzz)
root=$OLDPWD
for target in $targets; do
    case $target in
    load_patch_fuzz) seeds=(load_patch load_patch_large) ;;
    box_text_fuzz) seeds=(box_text) ;;
    *) seeds=(messages) ;;
    esac
    # The words of the text grammars, for the targets that read box text.
    case $target in
    box_text_fuzz | messages_standard_fuzz) dict=(-dict="$root/fuzz/text.dict") ;;
    *) dict=() ;;
    esac
    binary=$root/$build/fuzz/$target
    # Every seed once, the large reproducers included.
    for seed in "${seeds[@]}"; do
        "$binary" "$corpus/$seed"/* >"$work/$target.log" 2>&1 || { tail -30 "$work/$target.log"; exit 1; }
    done
    mkdir -p "$work/$target"
    cp "$corpus/${seeds[0]}"/* "$work/$target"/ 2>/dev/null || true
    echo "fuzzing $target for ${seconds}s" >&2
    "$binary" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=65536 \
        -artifact_prefix="$findings/$target-" -print_final_stats=1 "${dict[@]}" "$@" "$work/$target" \
        >"$work/$target.log" 2>&1 || { tail -40 "$work/$target.log"; exit 1; }
    grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "$work/$target.log" | tail -1 >&2 || true
done
