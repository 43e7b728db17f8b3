#!/usr/bin/env bash
# Day 6 won by --autoplay, then the Crystal dragon's cut-scene played through (a first visit: nothing
# asked): its egg hatches, it hardens and shines on cue between the mascot's two talks, tutorialDone
# is written 6 and the notebook's slot 7 is unlocked as the scene is left; then day 7 is won.
#   crystal-dragon-scene.sh KIVALOR ARTIFACTS_DIR
set -euo pipefail
kivalor=$1 artifacts=$2
mkdir -p "$artifacts"
trace=$artifacts/crystal-dragon-scene.jsonl
prefs=$artifacts/crystal-dragon-scene.prefs.toml
rm -f "$prefs" "$prefs".*
"$kivalor" --headless --day 6 --seed 3 --autoplay --until 700 --trace "$trace" --prefs "$prefs" >/dev/null
python3 - "$trace" <<'PY'
import json, sys
events = [json.loads(line) for line in open(sys.argv[1])]
def fail(message):
    sys.exit(f"crystal-dragon-scene: {message}")
def index(ev, **fields):
    for i, e in enumerate(events):
        if e["ev"] == ev and all(e.get(k) == v for k, v in fields.items()):
            return i
    fail(f"no {ev} {fields}")
order = [
    index("win", day=6),
    index("scene", index=32, name="NewDefender"),
    index("cutscene", variant="Crystal", phase="start"),
    index("cutscene", variant="Crystal", phase="light"),
    index("egg", kind="crystal"),
    index("hatch", kind="crystal"),
    index("cutscene", variant="Crystal", phase="hatched"),
    index("dialogue", id="newDefender.crystalDef_0"),
    index("cutscene", variant="Crystal", phase="show"),
    index("crystal_harden", on=True),
    index("dialogue", id="newDefender.crystalDef_1"),
    index("pref", key="tutorialDone", value=6),
    index("cutscene", variant="Crystal", phase="end"),
    index("notebook", do="unlock", index=7),
    index("scene", index=7, name="Day 7"),
    index("win", day=7),
]
if order != sorted(order):
    fail(f"out of order: {order}")
if any(e["ev"] == "repeat_window" for e in events):
    fail("a first visit asks nothing")
if any(e["ev"] == "gameover" for e in events[:order[-1]]):
    fail("day 6 or 7 was lost")
scene = [e for e in events[order[1]:order[14]]]
if any(e["ev"] == "headbutt" for e in scene):
    fail("the cut-scene's Crystal dragon has nobody to headbutt")
print(f"crystal-dragon-scene: ok, day 7 won at frame {events[order[-1]]['f']}")
PY
