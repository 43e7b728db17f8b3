#!/usr/bin/env bash
# The crystal award days with the built-in player: days 18 (a red wizard), 22 (blue) and 26 (green)
# are won only after the dying wizard's crystal is dropped, tapped and in the cave, and each once.
# Usage: wizard-awards.sh KIVALOR_PROGRAM [ARTIFACTS_DIR]
set -euo pipefail
program=${1:?the kivalor program}
out=${2:-${KIVALOR_ARTIFACTS:-.}}
here=$(dirname "${BASH_SOURCE[0]}")
mkdir -p "$out"
printf '# kivalor preferences 1\n"levelDone" = 25\n"tutorialDone" = 19\n"crystalConfig" = 120000\n# end: values=3 crc32=00000000\n' \
    >"$out/wizard-awards.prefs"

for day in 18 22 26; do
    trace=$out/wizard-award-day$day.jsonl
    fail() {
        echo "wizard-awards: day $day: $*" >&2
        echo "wizard-awards: the trace is $trace" >&2
        exit 1
    }
    cp "$out/wizard-awards.prefs" "$out/wizard-award-day$day.prefs"
    "$program" --headless --day "$day" --seed 1 --prefs "$out/wizard-award-day$day.prefs" --autoplay --until win \
        --frames 90000 --trace "$trace" >/dev/null 2>&1
    # The crystal dropped, tapped by the built-in player, picked up and in the cave, then the win.
    "$here/trace-in-order.sh" --name "wizard-awards: day $day" --firsts "$trace" \
        '"ev":"crystal_drop"' '"ev":"autoplay","do":"tap crystal"' '"ev":"crystal_pickup"' \
        '"ev":"crystal_in_cave"' '"ev":"win"'
    [[ $(grep -c '"ev":"win"' "$trace") -eq 1 ]] || fail "the day was won more than once"
    [[ $(grep -c '"ev":"crystal_drop"' "$trace") -eq 1 ]] || fail "more than one crystal was dropped"
    echo "wizard-awards: day $day won after its crystal's drop, tap and flight into the cave"
done
