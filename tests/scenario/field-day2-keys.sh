#!/usr/bin/env bash
# Day 2 won with the keys alone (tests/scenario/day2-keys.input): the script holds no pointer line,
# and the day must play as field-day2.sh asks of a played day (plants and Rubies sent and hatched,
# meat spent and collected, the win saved), with the cursor shown and walked over the field.
# Usage: field-day2-keys.sh KIVALOR_PROGRAM INPUT [TRACE_FILE]
set -euo pipefail
program=${1:?the kivalor program}
input=${2:?the input file}
trace=${3:-${KIVALOR_ARTIFACTS:-.}/field-day2-keys.jsonl}
here=$(dirname "$0")

fail() {
    echo "field-day2-keys: $*" >&2
    exit 1
}
if grep -v -E '^[[:space:]]*(#|$)' "$input" | grep -v -q -E '^[0-9.]+[[:space:]]+key[[:space:]]'; then
    fail "the script has lines that are not keys: $(grep -v -E '^[[:space:]]*(#|$)' "$input" | grep -v -E '^[0-9.]+[[:space:]]+key[[:space:]]' | head -1)"
fi
"$here/field-day2.sh" "$program" "$input" "$trace"
grep -q -E '"ev":"cursor","x":1,"y":3,"shown":true' "$trace" || fail "the cursor never showed on the back column"
(($(grep -c -E '"ev":"cursor"' "$trace") > 20)) || fail "the cursor hardly moved"
echo "field-day2-keys: day 2 won with the keys alone"
