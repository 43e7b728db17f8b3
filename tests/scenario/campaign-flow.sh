#!/usr/bin/env bash
# One run through the campaign's flow: the start screen, the title tapped, day 1 chosen and loaded
# behind the curtain, won, its success window's next pressed, and day 2 loaded behind the curtain.
# The trace must show those events in this order, and no other load.
# Usage: campaign-flow.sh KIVALOR_PROGRAM INPUT_FILE [TRACE_FILE]
set -euo pipefail
program=${1:?the kivalor program}
input=${2:?the input file}
trace=${3:-${KIVALOR_ARTIFACTS:-.}/campaign-flow.jsonl}
here=$(dirname "${BASH_SOURCE[0]}")

"$program" --headless --dev --scene 0 --seed 5 --frames 2700 --input "$input" --trace "$trace" >/dev/null

"$here/trace-in-order.sh" --name campaign-flow "$trace" \
    '"ev":"scene","index":0,"name":"StartScreen"' \
    '"ev":"title_tapped"' \
    '"ev":"day_chosen","day":1' \
    '"ev":"scene_load","from":0,"to":1,"curtain":true' \
    '"ev":"scene","index":1,"name":"Day 1"' \
    '"ev":"win","day":1' \
    '"ev":"success_dialogue","id":"success.day1"' \
    '"ev":"scene_load","from":1,"to":2,"curtain":true' \
    '"ev":"scene","index":2,"name":"Day 2"'
loads=$(grep -c '"ev":"scene_load"' "$trace" || true)
if ((loads != 2)); then
    echo "campaign-flow: $loads scene loads instead of 2 ($trace)" >&2
    exit 1
fi
echo "campaign-flow: start screen, title, day 1 behind the curtain, won, next, day 2 behind the curtain"
