#!/usr/bin/env bash
# The built-in player's crystals follow the day's army as the day's file has it: day 28 (three
# crystals, 46 on foot) keeps the meat plant's blue before the Crystal dragon's green, day 29 (73 on
# foot, the longest files) puts the Crystal dragon's green before the plant. Each day is played
# until its crystal screen has been confirmed, and the stored code is read from the trace.
# Usage: crystals-by-army.sh KIVALOR_PROGRAM [ARTIFACTS_DIR]
set -euo pipefail
program=${1:?the kivalor program}
out=${2:-${KIVALOR_ARTIFACTS:-.}}
mkdir -p "$out"

stored() {  # DAY -> the code stored when the crystal screen was confirmed
    local trace=$out/crystals-by-army-day$1.jsonl
    "$program" --headless --day "$1" --seed 1 --autoplay --until 15 --trace "$trace" >/dev/null 2>&1
    grep -o '"ev":"crystal_config","code":[0-9]*' "$trace" | tail -1 | grep -o '[0-9]*$' || true
}
# A code is a pair (kind, colour) a crystal: Ruby red 10, plant blue 01, Crystal dragon green 32.
for expect in "28 100132" "29 103201"; do
    read -r day code <<<"$expect"
    got=$(stored "$day")
    [[ $got == "$code" ]] || {
        echo "crystals-by-army: day $day stored ${got:-nothing}, not $code" >&2
        exit 1
    }
done
echo "crystals-by-army: day 28 stored 100132 (meat before the wall), day 29 103201 (the wall first)"
