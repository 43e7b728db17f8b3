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
# The line number of the first event matching a pattern (0: none).
first() { grep -n -m1 -E "$1" "$trace" | cut -d: -f1 || true; }

spawn=$(first '"ev":"spawn"')
cry=$(first '"ev":"sfx","clip":"queenHitSFX"')
life=$(first '"ev":"life","value":0')
cheer=$(first '"ev":"enemy_cheer"')
over=$(first '"ev":"gameover","day":2')

[[ -n $spawn ]] || fail "no enemy was spawned"
[[ -n $cry ]] || fail "no enemy reached the cave (no queenHitSFX)"
[[ -n $life ]] || fail "the life was never lost"
[[ -n $cheer ]] || fail "the enemies never cheered"
[[ -n $over ]] || fail "no game over of day 2"
((spawn < cry)) || fail "the queen cried out before any enemy came"
((cry <= life)) || fail "the life was lost before an enemy reached the cave"
((life < cheer)) || fail "the enemies cheered before the day was lost"
if grep -q -E '"ev":"pref","key":"levelDone"' "$trace"; then fail "a lost day saved progress (levelDone)"; fi
if grep -q -E '"ev":"win"' "$trace"; then fail "a lost day was also won"; fi
echo "day2-lost: spawns, the cave reached, the life lost, the cheer, the game over; nothing saved"
