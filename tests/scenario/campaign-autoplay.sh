#!/usr/bin/env bash
# An autoplayed campaign from the start screen, with no input: the built-in player taps the title
# and chooses day 1, then days 1, 2 and 3 are won one after the other, the new-defender scene after
# day 3 (the Emerald hatching, about half a minute) leading on to day 4, each load behind the curtain.
# Usage: campaign-autoplay.sh KIVALOR_PROGRAM [TRACE_FILE]
set -euo pipefail
program=${1:?the kivalor program}
trace=${2:-${KIVALOR_ARTIFACTS:-.}/campaign-autoplay.jsonl}
here=$(dirname "${BASH_SOURCE[0]}")

"$program" --headless --scene 0 --seed 3 --autoplay --until 540 --trace "$trace" >/dev/null

"$here/trace-in-order.sh" --name campaign-autoplay "$trace" \
    '"ev":"scene","index":0,"name":"StartScreen"' \
    '"ev":"autoplay","press":"title"' '"ev":"title_tapped"' \
    '"ev":"autoplay","press":"day","day":1' '"ev":"day_chosen","day":1' \
    '"ev":"scene_load","from":0,"to":1,"curtain":true' \
    '"ev":"win","day":1' '"press":"next"' \
    '"ev":"scene_load","from":1,"to":2,"curtain":true' \
    '"ev":"win","day":2' '"press":"next"' \
    '"ev":"scene_load","from":2,"to":3,"curtain":true' \
    '"ev":"win","day":3' '"press":"next"' \
    '"ev":"scene_load","from":3,"to":32,"curtain":true' \
    '"ev":"scene","index":32,"name":"NewDefender"' \
    '"ev":"scene_load","from":32,"to":4,"curtain":true' \
    '"ev":"scene","index":4,"name":"Day 4"'
if grep -q '"ev":"gameover"' "$trace"; then
    echo "campaign-autoplay: a day was lost ($trace)" >&2
    exit 1
fi
echo "campaign-autoplay: the start screen, days 1 to 3 won, the new-defender scene, day 4"
