#!/usr/bin/env bash
# Day 2 with nobody playing is lost: the soldiers walk the whole field, climb to the cave and the
# first one there takes the day's only life. The trace must show, in this order, the spawns, the
# queen's cry as the cave is reached, the life going to 0 and the soldiers' cheer, and the game over
# of day 2 — and no progress saved.
# Usage: day2-lost.sh KIVALOR_PROGRAM [TRACE_FILE]
set -euo pipefail
program=${1:?the kivalor program}
trace=${2:-${KIVALOR_ARTIFACTS:-.}/day2-lost.jsonl}

"$program" --headless --day 2 --seed 3 --until 100 --trace "$trace" >/dev/null

fail() {
    echo "day2-lost: $*" >&2
    echo "day2-lost: the trace is $trace" >&2
    exit 1
}
# The first spawn, the queen's cry as the cave is reached, the life at 0 and the cheer, in order.
"$(dirname "${BASH_SOURCE[0]}")/trace-in-order.sh" --name day2-lost --firsts "$trace" \
    '"ev":"spawn"' '"ev":"sfx","clip":"queenHitSFX"' '"ev":"life","value":0' '"ev":"enemy_cheer"'
grep -q '"ev":"gameover","day":2' "$trace" || fail "no game over of day 2"
if grep -q -E '"ev":"pref","key":"levelDone"' "$trace"; then fail "a lost day saved progress (levelDone)"; fi
if grep -q -E '"ev":"win"' "$trace"; then fail "a lost day was also won"; fi
echo "day2-lost: spawns, the cave reached, the life lost, the cheer, the game over; nothing saved"
