#!/usr/bin/env bash
# The game's speed changes only how many simulation frames run for each frame shown, never the
# step: a day played with the speed control pressed (1x -> 2x -> 3x and back) must end in exactly
# the state of the same day, seed and input at 1x.
# Usage: speed-same-state.sh KIVALOR_PROGRAM INPUT_FILE [ARTIFACT_DIR]
set -euo pipefail
program=${1:?the kivalor program}
input=${2:?the input file}
dir=${3:-${KIVALOR_ARTIFACTS:-.}}

fast="$dir/speed-fast.input"
cp "$input" "$fast"
printf '%s\n' "2.0 key F" "2.5 key F" "30.0 key F" "31.0 key F" "31.5 key F" >>"$fast"

run() { "$program" --headless --day 1 --seed 11 --until 90 --input "$1" --state "$2" --trace "$3" >/dev/null; }
run "$input" "$dir/speed-1x.state.json" "$dir/speed-1x.jsonl"
run "$fast" "$dir/speed-3x.state.json" "$dir/speed-3x.jsonl"

fail() {
    echo "speed-same-state: $*" >&2
    exit 1
}
presses=$(grep -c '"ev":"speed"' "$dir/speed-3x.jsonl" || true)
((presses == 5)) || fail "the speed control saw $presses presses instead of 5"
grep -q '"ev":"speed","value":3' "$dir/speed-3x.jsonl" || fail "the speed never reached 3x"
cmp -s "$dir/speed-1x.state.json" "$dir/speed-3x.state.json" ||
    fail "the states differ: diff $dir/speed-1x.state.json $dir/speed-3x.state.json"
echo "speed-same-state: the day at 1x, 2x and 3x ends in the same state"
