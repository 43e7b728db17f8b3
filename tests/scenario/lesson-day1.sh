#!/usr/bin/env bash
# The first day's lesson played by --autoplay, headless, checked from its trace and state.
#   lesson-day1.sh KIVALOR ARTIFACTS_DIR fresh|seen
# fresh: a new player. The lesson runs from its start to its end, opens its ten conversations in
#   order, sends waves 0 to 2 on lanes 3, 1, then 4 and 1, the day is won and tutorialDone is 1.
# seen: a player who has seen it. The repeat window opens, the player says no, no stage runs and
#   the day is won.
set -euo pipefail
kivalor=$1 artifacts=$2 mode=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
mkdir -p "$artifacts"
trace=$artifacts/lesson-day1-$mode.jsonl
state=$artifacts/lesson-day1-$mode.state.json
prefs=()
if [[ $mode == seen ]]; then
    copy=$artifacts/lesson-day1-seen.prefs.toml
    rm -f "$copy" "$copy".*
    cp "$here/lesson-seen.prefs.toml" "$copy"
    prefs=(--prefs "$copy")
fi
"$kivalor" --headless --day 1 --seed 3 --autoplay --until win --trace "$trace" --state "$state" "${prefs[@]}"
PYTHONPATH=$here python3 - "$trace" "$state" "$mode" <<'PY'
import json, sys
from trace_order import Trace
path, state, mode = sys.argv[1:]
trace = Trace(path, f"lesson-day1 ({mode})")
events, fail, first = trace.events, trace.fail, trace.first
stages = [(e["name"], e["phase"]) for e in trace.of("stage")]
dialogues = [e["id"] for e in trace.of("dialogue")]
win = first("win", day=1)
s = json.load(open(state))
if mode == "fresh":
    if stages != [("Level1_Tutorial", "start"), ("Level1_Tutorial", "end")]:
        fail(f"the stage should start and end once: {stages}")
    if first("stage", phase="end") > win:
        fail("the lesson should end before the day is won")
    expected = [f"lesson.day1_{i}" for i in range(10)]
    if dialogues != expected:
        fail(f"conversations {dialogues}, expected {expected}")
    lanes = [e["lane"] for e in trace.of("spawn")][:4]
    if lanes != [3, 1, 4, 1]:
        fail(f"the lesson's first soldiers came on lanes {lanes}, not 3, 1, 4, 1")
    hands = trace.of("hand", shown=True)
    if not any(abs(h["x"] - 4.2) < 1e-3 and abs(h["y"] - 6.4) < 1e-3 for h in hands):
        fail("the hand never pointed at the Ruby's button")
    first("pref", key="tutorialDone", value=1)
    if s["settings"]["tutorialDone"] != 1 or s["tutorial"]["isOn"] or s["tutorial"]["stageRunning"]:
        fail(f"state: {s['settings']}, {s['tutorial']}")
else:
    if stages or dialogues:
        fail(f"no lesson expected: stages {stages}, conversations {dialogues}")
    opened = first("repeat_window", open=True)
    answered = first("repeat_answer", repeat=False)
    if not opened < answered < win:
        fail("the window should open, be answered no, then the day be won")
print(f"lesson-day1 ({mode}): ok, won at frame {events[win]['f']}")
PY
