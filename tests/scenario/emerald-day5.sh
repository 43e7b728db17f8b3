#!/usr/bin/env bash
# Day 5 with the Emerald sent by hand (emerald-day5.input): the attack is traced on the clicked
# lane without a colour, and three seconds on the state shows the mascot sweeping with its flames.
# Usage: emerald-day5.sh KIVALOR_PROGRAM INPUT [ARTIFACTS_DIR]
set -euo pipefail
program=${1:?the kivalor program}
input=${2:?the input file}
out=${3:-${KIVALOR_ARTIFACTS:-.}}
mkdir -p "$out"
trace=$out/emerald-day5.jsonl
state=$out/emerald-day5.json
fail() {
    echo "emerald-day5: $*; the trace is $trace, the state $state" >&2
    exit 1
}
"$program" --headless --day 5 --seed 1 --input "$input" --until 7 --trace "$trace" --state "$state" >/dev/null 2>&1
grep -q '"ev":"emerald_attack","x":5,"y":3,"color":-1' "$trace" || fail "no plain Emerald attack on lane 3"
grep -q '"emerald":{"color":-1,"flames":true,"lavaBalls":\[\]}' "$state" || fail "the state shows no flames"
grep -q '"mascot":{"phase":"attacking","x":[0-9.]*,"y":4\(\.0\)\?,' "$state" ||
    fail "the mascot is not sweeping one unit above lane 3"
