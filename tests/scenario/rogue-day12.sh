#!/usr/bin/env bash
# Day 12 and its rogue: a player who has not seen the lesson gets it (night falls, one rogue, found
# by a tap on its shimmer, then the night's waves), and the built-in player wins the day; one who has
# seen it is offered it again, says no, and the day plays without it. Every rogue of the night is
# found, and only once.
# Usage: rogue-day12.sh KIVALOR_PROGRAM SOURCE_DIR [ARTIFACTS_DIR]
set -euo pipefail
program=$(realpath "${1:?the kivalor program}")
source=$(realpath "${2:?the project source folder}")
out=$(realpath -m "${3:-${KIVALOR_ARTIFACTS:-.}}")
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for mode in fresh seen; do
    trace=$out/rogue-day12-$mode.jsonl
    prefs=()
    if [ "$mode" = seen ]; then
        # A copy: the run writes its progress into it.
        cp "$source/tests/scenario/rogue-lesson-seen.prefs.toml" "$work/seen.prefs.toml"
        prefs=(--prefs "$work/seen.prefs.toml")
    fi
    (cd "$source" && "$program" --headless --day 12 --seed 3 --autoplay --until win "${prefs[@]}" \
        --trace "$trace" >/dev/null 2>&1) ||
        { echo "rogue-day12: the built-in player did not win day 12 ($mode); the trace is $trace" >&2; exit 1; }
    python3 "$source/tests/scenario/check_rogues.py" "$trace" "$mode"
done
