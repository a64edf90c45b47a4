#!/usr/bin/env bash
# Runs an example patch with a trace and compares the trace byte for byte
# with the one kept in tests/data/traces, so that a change to delivery, the
# objects or the loader that alters what a patch sends shows up.
#   example_traces.sh SPRUNG EXAMPLES_DIR TRACES_DIR NAME [RUN ARGUMENTS...]
# With SPRUNG_UPDATE_TRACES=1 it writes the kept trace instead; say why in
# the commit that changes one.
set -euo pipefail
sprung=$1 examples=$2 traces=$3 name=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$sprung" run "$examples/$name.maxpat" --quiet --trace "$work/$name.jsonl" "$@" >/dev/null
kept="$traces/$name.jsonl.gz"
if [[ "${SPRUNG_UPDATE_TRACES:-}" == 1 ]]; then
    gzip -9 -n -c "$work/$name.jsonl" >"$kept"
    echo "wrote $kept"
    exit 0
fi
if ! gzip -dc "$kept" | cmp - "$work/$name.jsonl"; then
    echo "the trace of $name differs from $kept (first difference above)" >&2
    exit 1
fi
