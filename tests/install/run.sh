#!/usr/bin/env bash
# Installs the build into a fresh prefix, builds a user's project against the
# installed package (a plug-in and a program embedding the runner) and runs
# it, makes the Debian package, and runs the installed `sprung` on an example
# with the source and build trees out of reach.
# Usage: run.sh BUILD_DIR SOURCE_DIR [CXX_FLAGS]
set -euo pipefail
build=$1 source=$2 flags=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null

cmake -S "$source/tests/install/project" -B "$work/user" -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$work/user" >/dev/null
embedded=$("$work/user/embed" "$work/user/plugins")
[ "$embedded" = "doubled: 2.5" ] || { echo "embedded run printed: $embedded" >&2; exit 1; }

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

# The Debian package holds the same files.
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
contents=$(dpkg-deb -c "$work"/sprung_*.deb)
for file in bin/sprung lib/libMaxAPI.so lib/sprung/plugins/body2D.so include/sprung/runner.h \
            lib/cmake/sprung/sprungConfig.cmake share/sprung/examples/cloth.maxpat; do
    grep -q "$file\$" <<<"$contents" || { echo "the package lacks $file" >&2; exit 1; }
done

# The installed command, with the trees it was built in hidden where this
# machine allows it (a mount namespace needs root).
check_installed='
    set -euo pipefail
    classes=$("$0/bin/sprung" classes | wc -l)
    [ "$classes" -ge 26 ] || { echo "installed sprung lists $classes classes" >&2; exit 1; }
    "$0/bin/sprung" run "$0/share/sprung/examples/cloth.maxpat" --steps 100 --quiet --trace "$1/cloth.jsonl"
    [ -s "$1/cloth.jsonl" ]'
if unshare --mount true 2>/dev/null; then
    unshare --mount bash -c "mount -t tmpfs none '$source' && mount -t tmpfs none '$(realpath "$build")' 2>/dev/null; $check_installed" \
        "$prefix" "$work"
else
    echo "note: cannot hide the build tree here (no mount namespace); running the installed command beside it" >&2
    bash -c "$check_installed" "$prefix" "$work"
fi
echo "installed into $prefix: the command, the package and a user's project work"
