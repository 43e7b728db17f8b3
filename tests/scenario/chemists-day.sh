#!/usr/bin/env bash
# Chemists in a day: the built-in player wins a day of chemists among soldiers (tests/scenario/
# chemists-day.toml, played as day 7 from a copy of the game's data) on two seeds; each chemist
# aims at a square of the field, her bomb comes down on that very square (or she gives up), the
# ground there burns and goes out, and she runs; the player drags dragons out of the fire.
# Usage: chemists-day.sh KIVALOR_PROGRAM SOURCE_DIR [ARTIFACTS_DIR]
set -euo pipefail
program=$(realpath "${1:?the kivalor program}")
source=$(realpath "${2:?the project source folder}")
out=$(realpath -m "${3:-${KIVALOR_ARTIFACTS:-.}}")
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$source/data" "$work/data"
cp "$source/tests/scenario/chemists-day.toml" "$work/data/days/day07.toml"
for seed in 1 2; do
    trace=$out/chemists-day-$seed.jsonl
    (cd "$work" && "$program" --headless --day 7 --seed "$seed" --autoplay --until win --trace "$trace" >/dev/null 2>&1) ||
        { echo "chemists-day: the built-in player did not win the chemists' day (seed $seed); the trace is $trace" >&2; exit 1; }
    python3 "$source/tests/scenario/check_chemists.py" "$trace"
done
