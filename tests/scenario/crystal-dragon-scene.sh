#!/usr/bin/env bash
# Day 6 won by --autoplay, then the Crystal dragon's cut-scene played through (a first visit: nothing
# asked): its egg hatches, it hardens and shines on cue between the mascot's two talks, tutorialDone
# is written 6 and the notebook's slot 7 is unlocked as the scene is left; then day 7 is won.
#   crystal-dragon-scene.sh KIVALOR ARTIFACTS_DIR
set -euo pipefail
kivalor=$1 artifacts=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
mkdir -p "$artifacts"
trace=$artifacts/crystal-dragon-scene.jsonl
prefs=$artifacts/crystal-dragon-scene.prefs.toml
rm -f "$prefs" "$prefs".*
"$kivalor" --headless --day 6 --seed 3 --autoplay --until 700 --trace "$trace" --prefs "$prefs" >/dev/null
PYTHONPATH=$here python3 - "$trace" <<'PY'
import sys
from trace_order import Event, Trace
trace = Trace(sys.argv[1], "crystal-dragon-scene")
events, fail = trace.events, trace.fail
order = trace.firsts_in_order([
    Event("win", day=6),
    Event("scene", index=32, name="NewDefender"),
    Event("cutscene", variant="Crystal", phase="start"),
    Event("cutscene", variant="Crystal", phase="light"),
    Event("egg", kind="crystal"),
    Event("hatch", kind="crystal"),
    Event("cutscene", variant="Crystal", phase="hatched"),
    Event("dialogue", id="newDefender.crystalDef_0"),
    Event("cutscene", variant="Crystal", phase="show"),
    Event("crystal_harden", on=True),
    Event("dialogue", id="newDefender.crystalDef_1"),
    Event("pref", key="tutorialDone", value=6),
    Event("cutscene", variant="Crystal", phase="end"),
    Event("notebook", do="unlock", index=7),
    Event("scene", index=7, name="Day 7"),
    Event("win", day=7),
])
if trace.of("repeat_window"):
    fail("a first visit asks nothing")
if any(e["ev"] == "gameover" for e in events[:order[-1]]):
    fail("day 6 or 7 was lost")
scene = [e for e in events[order[1]:order[14]]]
if any(e["ev"] == "headbutt" for e in scene):
    fail("the cut-scene's Crystal dragon has nobody to headbutt")
print(f"crystal-dragon-scene: ok, day 7 won at frame {events[order[-1]]['f']}")
PY
