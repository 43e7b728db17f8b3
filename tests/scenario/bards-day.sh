#!/usr/bin/env bash
# Bards in a day: the built-in player wins a day of bards among soldiers (tests/scenario/
# bards-day.toml, played as day 7 from a copy of the game's data) on two seeds; the bards sing and
# buff the army, their songs end and every buff with them, and every bard leaves the field, killed
# or run away.
# Usage: bards-day.sh KIVALOR_PROGRAM SOURCE_DIR [ARTIFACTS_DIR]
set -euo pipefail
program=$(realpath "${1:?the kivalor program}")
source=$(realpath "${2:?the project source folder}")
out=$(realpath -m "${3:-${KIVALOR_ARTIFACTS:-.}}")
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$source/data" "$work/data"
cp "$source/tests/scenario/bards-day.toml" "$work/data/days/day07.toml"
for seed in 1 2; do
    trace=$out/bards-day-$seed.jsonl
    (cd "$work" && "$program" --headless --day 7 --seed "$seed" --autoplay --until win --trace "$trace" >/dev/null 2>&1) ||
        { echo "bards-day: the built-in player did not win the bards' day (seed $seed); the trace is $trace" >&2; exit 1; }
    python3 "$source/tests/scenario/check_bards.py" "$trace"
done
