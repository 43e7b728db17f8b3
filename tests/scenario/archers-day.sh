#!/usr/bin/env bash
# Archers in a day: the built-in player wins a day of archers among soldiers (tests/scenario/
# archers-day.toml, played as day 7 from a copy of the game's data) on two seeds; the archers aim,
# shoot, and their arrows come down on the dragons or the ground; every shot names its target and
# where it lands, on the field's left of the archer.
# Usage: archers-day.sh KIVALOR_PROGRAM SOURCE_DIR [ARTIFACTS_DIR]
set -euo pipefail
program=$(realpath "${1:?the kivalor program}")
source=$(realpath "${2:?the project source folder}")
out=$(realpath -m "${3:-${KIVALOR_ARTIFACTS:-.}}")
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$source/data" "$work/data"
cp "$source/tests/scenario/archers-day.toml" "$work/data/days/day07.toml"
for seed in 1 2; do
    trace=$out/archers-day-$seed.jsonl
    (cd "$work" && "$program" --headless --day 7 --seed "$seed" --autoplay --until win --trace "$trace" >/dev/null 2>&1) ||
        { echo "archers-day: the built-in player did not win the archers' day (seed $seed); the trace is $trace" >&2; exit 1; }
    python3 "$source/tests/scenario/check_archers.py" "$trace"
done
