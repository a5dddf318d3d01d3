#!/usr/bin/env bash
# `make run` builds the program and what it links, never a test, bench or fuzz
# target: on a freshly configured build directory with the tests, as make test
# leaves the folder that make run shares, every command that building the
# target of `make run` would run is listed, and none may name one.
# (ninja's own list: a dry run stops at the check of the globbed folders.)
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --preset release -B "$work/build" > "$work/configure.log" || { cat "$work/configure.log"; exit 1; }
target=$(make -n run BUILD_DIR="$work/build" | grep -o -- '--target [a-z_]*' | head -1 | cut -d' ' -f2)
[ -n "$target" ] || { echo "check-run-builds-no-tests: no --target in make run" >&2; exit 1; }
ninja -C "$work/build" -t commands "$target" > "$work/commands"
if grep -E '(^|[ /])(tests|bench|fuzz)/|test_[a-z]|bench_[a-z]' "$work/commands"; then
    echo "check-run-builds-no-tests: make run would run the commands above" >&2
    exit 1
fi
echo "check-run-builds-no-tests: make run builds $target with $(wc -l < "$work/commands") commands, none of a test"
