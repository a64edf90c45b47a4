#!/usr/bin/env bash
# From a copy of the source tree in which only the main job has run: installs
# into a fresh prefix, moves the prefix, builds the installed starting
# project against it (a plug-in and a program embedding the runner) and runs
# it with the README's embedding program, makes the Debian package and checks
# what it holds, and runs the installed `sprung`, the Python module and the
# sweep with the source and build trees out of reach.
# Usage: run.sh SOURCE_DIR
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The tree as a fresh clone has it (with changes not yet committed), then the
# main job alone.
tree=$work/tree
mkdir "$tree"
(cd "$source" && git ls-files -z --cached --others --exclude-standard | tar -c --null -T - -f -) \
    | tar -x -C "$tree" -f -
bash "$tree/scripts/main.sh" >"$work/main.log" 2>&1 || { cat "$work/main.log" >&2; exit 1; }
build=$tree/build

cmake --install "$build" --prefix "$work/first" >/dev/null
prefix=$work/prefix
mv "$work/first" "$prefix"

cmake -S "$prefix/share/sprung/template" -B "$work/user" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/user" >/dev/null
embedded=$("$work/user/embed" "$work/user/plugins")
[ "$embedded" = "doubled: 2.5" ] || { echo "embedded run printed: $embedded" >&2; exit 1; }
# The README's embedding program: reads the network, sends to a name, writes
# a sound through the installed view library.
listened=$(cd "$work" && "$work/user/listen" "$prefix/share/sprung/examples/string.maxpat")
[[ "$listened" == "12 masses, the first at "* ]] || { echo "the listening program printed: $listened" >&2; exit 1; }
[ -s "$work/string.wav" ] || { echo "the listening program wrote no sound" >&2; exit 1; }

# The user's drifter2D joins a run by steps and the page, with nothing in
# the runner or the view that names it.
cat >"$work/drift.maxpat" <<'PATCH'
{"patcher": {"boxes": [
  {"box": {"id": "obj-1", "maxclass": "newobj", "text": "drifter2D 0 0 1 0.5", "patching_rect": [0, 0, 120, 22]}}],
 "lines": []}}
PATCH
"$prefix/bin/sprung" run "$work/drift.maxpat" --plugins "$work/user/plugins" --steps 2 --quiet \
    --trace "$work/drift.jsonl" --view "$work/drift.html"
expected='{"step":1,"time":0,"box":"obj-1","class":"drifter2D","outlet":0,"msg":"position2D","atoms":[1,0.5]}
{"step":2,"time":0,"box":"obj-1","class":"drifter2D","outlet":0,"msg":"position2D","atoms":[2,1]}'
[ "$(cat "$work/drift.jsonl")" = "$expected" ] || { echo "drifter2D was not stepped:" >&2; cat "$work/drift.jsonl" >&2; exit 1; }
grep -q '"masses":\[{"id":"obj-1","class":"drifter2D","dimensions":2}\]' "$work/drift.html" ||
    { echo "the page does not draw drifter2D as a mass" >&2; exit 1; }

# The plug-in guide's example, built against the prefix as its reader would.
bash "$source/tests/docs_examples.sh" "$source/docs/writing-plugins.md" "$prefix/bin/sprung" "$prefix" >/dev/null

# The Debian package holds the same files, its programs and libraries
# stripped, with the copyright file and the manual page.
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
deb=$(echo "$work"/sprung_*.deb)
contents=$(dpkg-deb -c "$deb")
for file in bin/sprung lib/libMaxAPI.so lib/sprung/plugins/body2D.so include/sprung/runner.h include/sprung/view.h \
            include/sprung/run_view.h include/sprung/recording.h lib/libsprung_view.a \
            lib/python3/dist-packages/sprung/__init__.py lib/python3/dist-packages/sprung/_sprung.pyi \
            lib/cmake/sprung/sprungConfig.cmake share/sprung/examples/cloth.maxpat \
            share/sprung/examples/curtain.maxpat share/sprung/template/CMakeLists.txt \
            share/doc/sprung/copyright share/man/man1/sprung.1.gz; do
    grep -q "$file\$" <<<"$contents" || { echo "the package lacks $file" >&2; exit 1; }
done
dpkg-deb -x "$deb" "$work/unpacked"
for binary in usr/bin/sprung usr/lib/libMaxAPI.so usr/lib/sprung/plugins/body2D.so; do
    if readelf -S "$work/unpacked/$binary" | grep -q '\.debug_info\|\.symtab'; then
        echo "the package's $binary is not stripped" >&2
        exit 1
    fi
done
zcat "$work/unpacked/usr/share/man/man1/sprung.1.gz" | grep -qF -- '\-\-steps' \
    || { echo "the manual page does not describe the command's options" >&2; exit 1; }

# The installed command, with the trees it was built in hidden where this
# machine allows it (a mount namespace needs root).
check_installed='
    set -euo pipefail
    classes=$("$0/bin/sprung" classes | wc -l)
    [ "$classes" -ge 26 ] || { echo "installed sprung lists $classes classes" >&2; exit 1; }
    "$0/bin/sprung" run "$0/share/sprung/examples/curtain.maxpat" --steps 100 --quiet --trace "$1/curtain.jsonl"
    [ -s "$1/curtain.jsonl" ]
    # The Python module and the sweep, from the moved prefix.
    PYTHONPATH="$0/lib/python3/dist-packages" /usr/bin/python3 -c "
import sprung, sys
run = sprung.load(sys.argv[1])
assert run.record(100, [\"obj-18\"]).shape == (100, 1)
assert sprung._sprung.__file__.startswith(sys.argv[2])" "$0/share/sprung/examples/string.maxpat" "$0/"
    echo "{\"m4\": \"dX 0.5\"}" > "$1/params.jsonl"
    "$0/bin/sprung" sweep "$0/share/sprung/examples/string.maxpat" "$1/params.jsonl" --out "$1/sweep" \
        --steps 100 --sample obj-18 2>/dev/null
    [ -s "$1/sweep/run-0001.wav" ] && [ -s "$1/sweep/summary.json" ]'
if unshare --mount true 2>/dev/null; then
    unshare --mount bash -c "mount -t tmpfs none '$source' && mount -t tmpfs none '$tree'; $check_installed" \
        "$prefix" "$work"
else
    echo "note: cannot hide the build tree here (no mount namespace); running the installed command beside it" >&2
    bash -c "$check_installed" "$prefix" "$work"
fi
echo "installed into a prefix and moved it: the command, the package and the starting project work"
