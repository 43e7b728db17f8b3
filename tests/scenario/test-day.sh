#!/usr/bin/env bash
# A test day of one enemy kind among soldiers: tests/scenario/KIND-day.toml played as day 7 by the
# built-in player, from a copy of the game's data, on seeds 1 and 2. Each run must be won, and its
# trace must pass check_KIND.py (what that kind must show in a day: see its first lines).
# Usage: test-day.sh KIND KIVALOR_PROGRAM SOURCE_DIR [ARTIFACTS_DIR]     (KIND: archers, bards, ...)
set -euo pipefail
kind=${1:?the enemy kind (archers, bards, chemists)}
program=$(realpath "${2:?the kivalor program}")
source=$(realpath "${3:?the project source folder}")
out=$(realpath -m "${4:-${KIVALOR_ARTIFACTS:-.}}")
day=$source/tests/scenario/$kind-day.toml
check=$source/tests/scenario/check_$kind.py
[[ -f $day && -f $check ]] || { echo "test-day: no test day for '$kind' ($day, $check)" >&2; exit 2; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$source/data" "$work/data"
cp "$day" "$work/data/days/day07.toml"
for seed in 1 2; do
    trace=$out/$kind-day-$seed.jsonl
    (cd "$work" && "$program" --headless --day 7 --seed "$seed" --autoplay --until win --trace "$trace" >/dev/null 2>&1) ||
        { echo "$kind-day: the built-in player did not win the $kind' day (seed $seed); the trace is $trace" >&2; exit 1; }
    python3 "$check" "$trace"
done
