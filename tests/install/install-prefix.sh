#!/usr/bin/env bash
# `cmake --install` into a scratch prefix gives a whole game: the program, its data and assets, the
# desktop entry and its icons in their usual places; the installed program reads its files from the
# prefix (not from the build tree or the working folder) and plays; and the prefix can be moved.
# Usage: install-prefix.sh BUILD_DIR [ARTIFACT_DIR]
set -euo pipefail
build=${1:?the build folder}
out=${2:-${KIVALOR_ARTIFACTS:-.}}/install-prefix
rm -rf "$out"
mkdir -p "$out/away"
prefix=$out/prefix

fail() {
    echo "install-prefix: $*" >&2
    exit 1
}
cmake --install "$build" --prefix "$prefix" >"$out/install.log" || fail "cmake --install failed (see $out/install.log)"

source "$(dirname "$0")/layout-checks.sh"
check_layout "$prefix" || exit 1

# Run from a folder that has nothing of the game in it.
cd "$out/away"
check_runs "$prefix" || exit 1

# The prefix is not written into the program: a moved install still finds its files.
mv "$prefix" "$out/moved"
check_runs "$out/moved" || exit 1
echo "install-prefix: the installed game has its files in place, reads them from its prefix and plays (also moved)"
