#!/usr/bin/env bash
# Day 5's stone eggs: their squares are taken from the day's first frame, and the built-in player,
# winning the day, never lays an egg on a square while its stone egg stands.
# Usage: stone-eggs-day5.sh KIVALOR_PROGRAM [ARTIFACTS_DIR]
set -euo pipefail
program=${1:?the kivalor program}
out=${2:-${KIVALOR_ARTIFACTS:-.}}
mkdir -p "$out"
trace=$out/stone-eggs-day5.jsonl
state=$out/stone-eggs-day5.json
"$program" --headless --day 5 --seed 2 --until 1 --state "$state" >/dev/null 2>&1
"$program" --headless --day 5 --seed 2 --autoplay --until win --trace "$trace" >/dev/null 2>&1 ||
    { echo "stone-eggs-day5: the built-in player did not win day 5; the trace is $trace" >&2; exit 1; }
python3 - "$state" "$trace" <<'PY'
import json, sys
state, trace = sys.argv[1], sys.argv[2]
stones = {(3.0, 2.0), (6.0, 4.0), (4.0, 5.0)}
taken = {(r["x"], r["y"]) for r in json.load(open(state))["reservations"]}
if not stones <= taken:
    sys.exit(f"stone-eggs-day5: the stone eggs' squares {sorted(stones - taken)} are not taken ({state})")
standing = set(stones)
for line in open(trace):
    ev = json.loads(line)
    if ev.get("ev") == "autoplay" and ev.get("do") == "place" and ev.get("kind") != "emerald":
        if (ev["x"], ev["y"]) in standing:
            sys.exit(f"stone-eggs-day5: an egg laid on a stone egg's square: {line.strip()} ({trace})")
PY
