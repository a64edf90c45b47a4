#!/usr/bin/env bash
# The README stays true: each command it shows for a built tree (the
# indented lines that start with build/ or chromium, with their
# continuation lines) runs as written and
# exits 0, the usage block names every option of `sprung run`, and the
# ctest line it gives finds the tests it names.
# Usage: readme_commands.sh BUILD_DIR SOURCE_DIR [sanitized]
set -euo pipefail
build=$(realpath "$1") source=$(realpath "$2") sanitized=${3:-}
readme=$source/README.md
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The commands are written from the repository's root; their outputs land
# in the scratch folder instead.
ln -s "$build" "$work/build"
for dir in examples docs; do ln -s "$source/$dir" "$work/$dir"; done

failed=0 ran=0
while IFS= read -r line; do
    command=${line#    }
    if [[ $command == chromium* ]] && ! command -v chromium >/dev/null; then
        echo "skipped (no chromium here): $command"
        continue
    fi
    # A live sound needs a JACK server, which the live tests start and stop
    # themselves.
    if [[ $command == *" --audio"* ]]; then
        echo "skipped (needs a JACK server; the live tests run it): $command"
        continue
    fi
    # The sweep runs the Python module, which a sanitizer build's loads only
    # into a Python started with the sanitizer's runtime preloaded.
    if [[ $command == *" sweep "* && -n $sanitized ]]; then
        echo "skipped (sanitizer build): $command"
        continue
    fi
    if ! (cd "$work" && bash -c "$command") >"$work/out.log" 2>&1; then
        echo "README command failed: $command" >&2
        tail -5 "$work/out.log" >&2
        failed=1
    fi
    ran=$((ran + 1))
done < <(awk '/\\$/ { sub(/\\$/, ""); held = held $0; next } { print held $0; held = "" }' "$readme" \
             | sed -E 's/  +/ /g; s/^ (build|chromium)/    \1/' | grep -E '^    (build/|chromium )')
[ "$ran" -gt 0 ] || { echo "found no commands in $readme" >&2; exit 1; }

usage=$(awk '/^    sprung run PATCH/,/^    sprung --help/' "$readme")
for option in $("$build/command/sprung" run --help | grep -oE '^ +--[a-z-]+' | tr -d ' ' | sort -u); do
    [ "$option" = --help ] && continue
    grep -q -- "$option\b" <<<"$usage" || { echo "the README's usage block lacks $option" >&2; failed=1; }
done

ctest_line=$(grep -oE 'ctest --test-dir build -R [A-Za-z]+' "$readme" | head -1)
pattern=${ctest_line##* }
listed=$(cd "$work" && ctest --test-dir build -N -R "$pattern" | grep -oE 'Total Tests: [0-9]+' | grep -oE '[0-9]+')
[ "${listed:-0}" -gt 0 ] || { echo "the README's $ctest_line finds no test" >&2; failed=1; }

[ "$failed" -eq 0 ] && echo "ran the README's $ran commands"
exit "$failed"
