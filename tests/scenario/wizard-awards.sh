#!/usr/bin/env bash
# The crystal award days with the built-in player: days 18 (a red wizard), 22 (blue) and 26 (green)
# are won only after the dying wizard's crystal is dropped, tapped and in the cave, and each once.
# Usage: wizard-awards.sh KIVALOR_PROGRAM [ARTIFACTS_DIR]
set -euo pipefail
program=${1:?the kivalor program}
out=${2:-${KIVALOR_ARTIFACTS:-.}}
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
    first() { grep -n -m1 -E "$1" "$trace" | cut -d: -f1 || true; }
    dropped=$(first '"ev":"crystal_drop"')
    tapped=$(first '"ev":"crystal_pickup"')
    tap=$(first '"ev":"autoplay","do":"tap crystal"')
    home=$(first '"ev":"crystal_in_cave"')
    won=$(first '"ev":"win"')
    [[ -n $won ]] || fail "the day was not won"
    [[ -n $dropped ]] || fail "no crystal was dropped"
    [[ -n $tap && -n $tapped ]] || fail "the built-in player never tapped the crystal"
    [[ -n $home ]] || fail "the crystal never reached the cave"
    ((dropped < tap && tap < tapped && tapped < home && home <= won)) || fail "drop, tap, pick-up, cave and win are out of order"
    [[ $(grep -c '"ev":"win"' "$trace") -eq 1 ]] || fail "the day was won more than once"
    [[ $(grep -c '"ev":"crystal_drop"' "$trace") -eq 1 ]] || fail "more than one crystal was dropped"
    echo "wizard-awards: day $day won after its crystal's drop, tap and flight into the cave"
done
