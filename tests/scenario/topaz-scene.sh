#!/usr/bin/env bash
# Day 14 won by --autoplay, then the Topaz's cut-scene played through (a first visit: nothing asked):
# its egg hatches on two squares, it sniffles twice on cue while the mascot talks, the empty target
# is put where the mascot hovers and the big sneeze's bolt strikes it there, the mascot screams;
# tutorialDone is written 14 and the notebook's slot 12 is unlocked as the scene is left; then day 15
# is played and won.
#   topaz-scene.sh KIVALOR ARTIFACTS_DIR
set -euo pipefail
kivalor=$1 artifacts=$2
mkdir -p "$artifacts"
trace=$artifacts/topaz-scene.jsonl
prefs=$artifacts/topaz-scene.prefs.toml
rm -f "$prefs" "$prefs".*
"$kivalor" --headless --day 14 --seed 2 --autoplay --until 700 --trace "$trace" --prefs "$prefs" >/dev/null
python3 - "$trace" <<'PY'
import json, sys
events = [json.loads(line) for line in open(sys.argv[1])]
def fail(message):
    sys.exit(f"topaz-scene: {message}")
def index(ev, start=0, **fields):
    for i, e in enumerate(events[start:], start):
        if e["ev"] == ev and all(e.get(k) == v for k, v in fields.items()):
            return i
    fail(f"no {ev} {fields}")
order = [index("win", day=14)]
order.append(index("scene", order[-1], index=32, name="NewDefender"))
for ev, fields in [
    ("cutscene", dict(variant="Topaz", phase="start")),
    ("cutscene", dict(variant="Topaz", phase="light")),
    ("egg", dict(kind="topaz")),
    ("hatch", dict(kind="topaz", x=5, y=4)),
    ("cutscene", dict(variant="Topaz", phase="hatched")),
    ("dialogue", dict(id="newDefender.topaz_0")),
    ("sneeze", dict(kind="pre")),
    ("dialogue", dict(id="newDefender.topaz_1")),
    ("sneeze", dict(kind="pre")),
    ("dialogue", dict(id="newDefender.topaz_2")),
    ("sneeze", dict(kind="big")),
    ("lightning", dict(lane=4, count=1, chain=False)),
    ("voice", dict(clip="mascotScream")),
    ("dialogue", dict(id="newDefender.topaz_3")),
    ("pref", dict(key="tutorialDone", value=14)),
    ("cutscene", dict(variant="Topaz", phase="end")),
    ("notebook", dict(do="unlock", index=12)),
    ("scene", dict(index=15, name="Day 15")),
    ("win", dict(day=15)),
]:
    order.append(index(ev, order[-1], **fields))
if any(e["ev"] == "repeat_window" for e in events):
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
