#!/usr/bin/env bash
# Day 14 won by --autoplay, then the Topaz's cut-scene played through (a first visit: nothing asked):
# its egg hatches on two squares, it sniffles twice on cue while the mascot talks, the empty target
# is put where the mascot hovers and the big sneeze's bolt strikes it there, the mascot screams;
# tutorialDone is written 14 and the notebook's slot 12 is unlocked as the scene is left; then day 15
# is played and won.
#   topaz-scene.sh KIVALOR ARTIFACTS_DIR
set -euo pipefail
kivalor=$1 artifacts=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
mkdir -p "$artifacts"
trace=$artifacts/topaz-scene.jsonl
prefs=$artifacts/topaz-scene.prefs.toml
rm -f "$prefs" "$prefs".*
"$kivalor" --headless --day 14 --seed 2 --autoplay --until 700 --trace "$trace" --prefs "$prefs" >/dev/null
PYTHONPATH=$here python3 - "$trace" <<'PY'
import sys
from trace_order import Event, Trace
trace = Trace(sys.argv[1], "topaz-scene")
events, fail = trace.events, trace.fail
order = trace.each_in_turn([
    Event("win", day=14),
    Event("scene", index=32, name="NewDefender"),
    Event("cutscene", variant="Topaz", phase="start"),
    Event("cutscene", variant="Topaz", phase="light"),
    Event("egg", kind="topaz"),
    Event("hatch", kind="topaz", x=5, y=4),
    Event("cutscene", variant="Topaz", phase="hatched"),
    Event("dialogue", id="newDefender.topaz_0"),
    Event("sneeze", kind="pre"),
    Event("dialogue", id="newDefender.topaz_1"),
    Event("sneeze", kind="pre"),
    Event("dialogue", id="newDefender.topaz_2"),
    Event("sneeze", kind="big"),
    Event("lightning", lane=4, count=1, chain=False),
    Event("voice", clip="mascotScream"),
    Event("dialogue", id="newDefender.topaz_3"),
    Event("pref", key="tutorialDone", value=14),
    Event("cutscene", variant="Topaz", phase="end"),
    Event("notebook", do="unlock", index=12),
    Event("scene", index=15, name="Day 15"),
    Event("win", day=15),
])
if trace.of("repeat_window"):
    fail("a first visit asks nothing")
if any(e["ev"] == "gameover" for e in events[:order[-1]]):
    fail("day 14 or 15 was lost")
scene = events[order[1]:order[-3]]
if sum(e["ev"] == "sneeze" for e in scene) != 3:
    fail("in the cut-scene the Topaz sneezes only on its three cues")
if any(e["ev"] == "lightning" and e.get("damage") != 300.0 for e in scene):
    fail("the cut-scene's bolt is a plain one")
print(f"topaz-scene: ok, day 15 won at frame {events[order[-1]]['f']}")
PY
