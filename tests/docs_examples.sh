#!/usr/bin/env bash
# Runs the examples of a guide in docs/ as a reader would: each fenced block
# after a "<!-- file: NAME -->" line is written to NAME, each ```sh block runs
# (it must succeed), and each ```console block's "$ sprung ..." line runs and
# must print what the block shows after it.
# Usage: docs_examples.sh GUIDE.md SPRUNG [PREFIX]   (PREFIX replaces the
# word PREFIX in the commands: an installed sprung to build against)
set -euo pipefail
guide=$(realpath "$1") sprung=$(realpath "$2") prefix=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Splits the guide into numbered pieces: file.N.NAME, sh.N, console.N.
awk -v dir="$work" '
    /^<!-- file: .* -->$/ { name = $3; next }
    /^```/ && !inside {
        inside = 1; n++
        kind = substr($0, 4)
        if (name != "") out = dir "/piece." n ".file." name
        else if (kind == "sh" || kind == "console") out = dir "/piece." n "." kind
        else out = ""
        name = ""
        if (out != "") printf "" > out
        next
    }
    /^```$/ && inside { inside = 0; if (out != "") close(out); next }
    inside && out != "" { print > out }
' "$guide"

ran=0
for piece in $(ls piece.* 2>/dev/null | sort -t. -k2,2n); do
    kind=${piece#piece.*.}
    case $kind in
    file.*)
        cp "$piece" "${kind#file.}"
        ;;
    sh)
        sed "s|\bPREFIX\b|$prefix|g" "$piece" | bash -e >"$work/sh.log" 2>&1 \
            || { echo "a command of $1 failed:" >&2; cat "$piece" "$work/sh.log" >&2; exit 1; }
        ;;
    console)
        command=$(head -1 "$piece")
        [[ $command == '$ sprung '* ]] || { echo "$1: a console block starts with: $command" >&2; exit 1; }
        actual=$(bash -c "\"$sprung\" ${command#\$ sprung }" 2>&1) \
            || { echo "$1: $command failed: $actual" >&2; exit 1; }
        expected=$(tail -n +2 "$piece")
        [ "$actual" = "$expected" ] \
            || { echo "$1: $command printed:" >&2; echo "$actual" >&2; echo "where the guide shows:" >&2; echo "$expected" >&2; exit 1; }
        ;;
    esac
    ran=$((ran + 1))
done
[ "$ran" -gt 0 ] || { echo "found no examples in $1" >&2; exit 1; }
echo "ran the $ran examples of $1"
