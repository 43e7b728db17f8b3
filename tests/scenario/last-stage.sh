#!/usr/bin/env bash
# The last day's stages and the ending, played headless by --autoplay and checked from the trace.
#   last-stage.sh KIVALOR ARTIFACTS_DIR fresh|seen|ending
# fresh: a new player's day 30. LastStage runs: dawn, the mascot's four lines, the banner, the steam,
#   the machine waking far off, the boss's music, the crystal screen; the machine's wave is sent and
#   tutorialDone 30 stored only after the screen is confirmed.
# seen: a player with tutorialDone 30 (last-stage-seen.prefs.toml). Asked first, the player says no:
#   LastStageNoCutscene, no talk, the screen, the banner, then the machine 23 s into the boss's music;
#   tutorialDone is not written.
# ending: scene 31. The seven lines, the crown, the four dragons' walks 2 s apart, the queen, the
#   celebration, the fade, then the closing thanks and the start screen without the curtain.
set -euo pipefail
kivalor=$1 artifacts=$2 mode=$3
here=$(dirname "${BASH_SOURCE[0]}")
mkdir -p "$artifacts"
trace=$artifacts/last-stage-$mode.jsonl
prefs=$artifacts/last-stage-$mode.prefs.toml
rm -f "$prefs" "$prefs".*
case $mode in
    fresh) run=(--day 30 --until 90) ;;
    seen) cp "$here/last-stage-seen.prefs.toml" "$prefs"; run=(--day 30 --until 60) ;;
    ending) run=(--scene 31 --until 70) ;;
    *) echo "last-stage: unknown mode '$mode'" >&2; exit 2 ;;
esac
"$kivalor" --headless --seed 1 --autoplay --trace "$trace" --prefs "$prefs" "${run[@]}" >/dev/null 2>&1
PYTHONPATH=$here python3 - "$trace" "$mode" <<'PY'
import sys
from trace_order import Event, Trace
path, mode = sys.argv[1:]
trace = Trace(path, f"last-stage ({mode})")
events, fail = trace.events, trace.fail
def in_order(steps):
    return trace.each_in_turn([Event(ev, **fields) for ev, fields in steps])
def seconds(a, b):
    return (events[b]["f"] - events[a]["f"]) / 60

if mode == "fresh":
    order = in_order([
        ("stage", {"name": "LastStage", "phase": "start"}),
        ("last_stage", {"step": "dawn"}),
        ("dialogue", {"id": "lesson.day30_0"}),
        ("dialogue", {"id": "lesson.day30_1"}),
        ("wave", {"index": 0}),
        ("dialogue", {"id": "lesson.day30_2"}),
        ("last_stage", {"step": "steam"}),
        ("last_stage", {"step": "background_dragon"}),
        ("music", {"clip": "Theme_Boss"}),
        ("dialogue", {"id": "lesson.day30_3"}),
        ("crystal_screen", {"phase": "open"}),
        ("crystal_screen", {"phase": "confirm"}),
        ("last_stage", {"step": "boss_wave"}),
        ("pref", {"key": "tutorialDone", "value": 30}),
        ("spawn", {}),
    ])
    if any(e["ev"] == "repeat_window" for e in events):
        fail("a new player is asked nothing")
    if any(e["ev"] == "pref" and e.get("key") == "tutorialDone" for e in events[:order[11]]):
        fail("tutorialDone was stored before the crystal screen was confirmed")
    if any(e["ev"] == "spawn" for e in events[:order[12]]):
        fail("an enemy came before the machine's wave was sent")
    print(f"last-stage (fresh): ok, the machine's wave sent {seconds(0, order[12]):.1f} s into the day")
elif mode == "seen":
    order = in_order([
        ("repeat_window", {"open": True}),
        ("repeat_answer", {"repeat": False}),
        ("stage", {"name": "LastStageNoCutscene", "phase": "start"}),
        ("crystal_screen", {"phase": "open"}),
        ("crystal_screen", {"phase": "confirm"}),
        ("wave", {"index": 0}),
        ("last_stage", {"step": "boss_music"}),
        ("last_stage", {"step": "boss_wave"}),
        ("spawn", {}),
    ])
    if any(e["ev"] == "dialogue" for e in events[:order[-1]]):
        fail("the mascot talked though the player said no")
    waited = seconds(order[6], order[7])
    if abs(waited - 23) > 0.05:
        fail(f"the machine came {waited:.2f} s into the boss's music, not 23 s")
    if any(e["ev"] == "pref" and e.get("key") == "tutorialDone" for e in events):
        fail("tutorialDone was written; it stays 30")
    if sum(e["ev"] == "crystal_screen" and e.get("phase") == "open" for e in events) != 1:
        fail("the crystal screen opened more than once")
    print(f"last-stage (seen): ok, the machine came {waited:.2f} s into the boss's music")
else:
    steps = [("scene", {"index": 31, "name": "Ending"}), ("stage", {"name": "Ending", "phase": "start"})]
    steps += [("dialogue", {"id": f"lesson.day31_{i}"}) for i in range(4)]
    steps += [("ending", {"step": "crown"}), ("dialogue", {"id": "lesson.day31_4"}), ("dialogue", {"id": "lesson.day31_5"})]
    steps += [("ending_walk", {"index": i}) for i in range(4)]
    steps += [("ending", {"step": "queen"}), ("queen", {"x": 4.0, "y": 4.0}), ("dialogue", {"id": "lesson.day31_6"}),
              ("ending", {"step": "celebration"}), ("ending", {"step": "faded"}),
              ("stage", {"name": "Ending", "phase": "end"}), ("scene_load", {"from": 31, "to": 0, "curtain": False}),
              ("scene", {"index": 0})]
    order = in_order(steps)
    walks = [events[i] for i in order[9:13]]
    places = [(2.0, 3.0, False), (8.0, 3.0, True), (7.0, 5.0, True), (3.0, 5.0, False)]
    for walk, (x, y, left) in zip(walks, places):
        if (walk["x"], walk["y"], walk["faceLeft"]) != (x, y, left):
            fail(f"dragon {walk['index']} walked to {walk['x'], walk['y']} facing left {walk['faceLeft']}, not {x, y} {left}")
    gaps = [seconds(a, b) for a, b in zip(order[9:12], order[10:13])]
    if any(abs(g - 2) > 0.02 for g in gaps):
        fail(f"the dragons walked out {gaps} s apart, not 2")
    closing = seconds(order[-4], order[-1])
    if abs(closing - 8) > 0.1:
        fail(f"the start screen came {closing:.2f} s after the fade, not about 8")
    print(f"last-stage (ending): ok, the start screen {seconds(0, order[-1]):.1f} s after the ending began")
PY
