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
# The README's embedding program: reads the network, sends to a name, writes
# a sound through the installed view library.
listened=$(cd "$work" && "$work/user/listen" "$prefix/share/sprung/examples/string.maxpat")
[[ "$listened" == "12 masses, the first at "* ]] || { echo "the listening program printed: $listened" >&2; exit 1; }
[ -s "$work/string.wav" ] || { echo "the listening program wrote no sound" >&2; exit 1; }

# The Debian package holds the same files.
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
contents=$(dpkg-deb -c "$work"/sprung_*.deb)
for file in bin/sprung lib/libMaxAPI.so lib/sprung/plugins/body2D.so include/sprung/runner.h include/sprung/view.h \
            include/sprung/run_view.h include/sprung/recording.h lib/libsprung_view.a \
            lib/python3/dist-packages/sprung/__init__.py lib/python3/dist-packages/sprung/_sprung.pyi \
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
    [ -s "$1/cloth.jsonl" ]
    # The Python module and the sweep, from a copy of the prefix moved elsewhere
    # (not in a sanitizer build, whose module loads only with its runtime
    # preloaded).
    [ -n "$2" ] && exit 0
    cp -a "$0" "$1/moved"
    PYTHONPATH="$1/moved/lib/python3/dist-packages" /usr/bin/python3 -c "
import sprung, sys
run = sprung.load(sys.argv[1])
assert run.record(100, [\"obj-18\"]).shape == (100, 1)
assert sprung._sprung.__file__.startswith(sys.argv[2])" "$1/moved/share/sprung/examples/string.maxpat" "$1/moved/"
    echo "{\"m4\": \"dX 0.5\"}" > "$1/params.jsonl"
    "$1/moved/bin/sprung" sweep "$1/moved/share/sprung/examples/string.maxpat" "$1/params.jsonl" --out "$1/sweep" \
        --steps 100 --sample obj-18 2>/dev/null
    [ -s "$1/sweep/run-0001.wav" ] && [ -s "$1/sweep/summary.json" ]'
if unshare --mount true 2>/dev/null; then
    unshare --mount bash -c "mount -t tmpfs none '$source' && mount -t tmpfs none '$(realpath "$build")' 2>/dev/null; $check_installed" \
        "$prefix" "$work" "$flags"
else
    echo "note: cannot hide the build tree here (no mount namespace); running the installed command beside it" >&2
    bash -c "$check_installed" "$prefix" "$work" "$flags"
fi
echo "installed into $prefix: the command, the package and a user's project work"
