#!/usr/bin/env bash
# Day 3 won by --autoplay, then the Emerald's cut-scene played through (a first visit: nothing asked),
# then day 4 with its lesson: the notebook's first pages opened (and looked at), the lesson ended,
# tutorialDone written 3 by the scene and 4 by the lesson, and day 4 won.
#   new-defender.sh KIVALOR ARTIFACTS_DIR
set -euo pipefail
kivalor=$1 artifacts=$2
mkdir -p "$artifacts"
trace=$artifacts/new-defender.jsonl
prefs=$artifacts/new-defender.prefs.toml
rm -f "$prefs" "$prefs".*
"$kivalor" --headless --day 3 --seed 5 --autoplay --until 420 --trace "$trace" --prefs "$prefs" >/dev/null
python3 - "$trace" <<'PY'
import json, sys
events = [json.loads(line) for line in open(sys.argv[1])]
def fail(message):
    sys.exit(f"new-defender: {message}")
def index(ev, **fields):
    for i, e in enumerate(events):
        if e["ev"] == ev and all(e.get(k) == v for k, v in fields.items()):
            return i
    fail(f"no {ev} {fields}")
order = [
    index("win", day=3),
    index("scene", index=32, name="NewDefender"),
    index("cutscene", variant="Emerald", phase="start"),
    index("cutscene", variant="Emerald", phase="light"),
    index("egg", kind="emerald"),
    index("hatch", kind="emerald"),
    index("cutscene", variant="Emerald", phase="show"),
    index("pref", key="tutorialDone", value=3),
    index("cutscene", variant="Emerald", phase="end"),
    index("scene", index=4, name="Day 4"),
    index("stage", name="Level4_Tutorial", phase="start"),
    index("notebook", do="unlock", index=5),
    index("notebook", do="open"),
    index("pref", key="tutorialDone", value=4),
    index("stage", name="Level4_Tutorial", phase="end"),
    index("win", day=4),
]
if order != sorted(order):
    fail(f"out of order: {order}")
if any(e["ev"] == "repeat_window" for e in events):
    fail("a first visit asks nothing")
if any(e["ev"] == "gameover" for e in events):
    fail("a day was lost")
said = [e["id"] for e in events if e["ev"] == "dialogue"]
wanted = ["newDefender.default_0", "newDefender.default_1", "newDefender.emerald_0", "newDefender.emerald_1",
          "lesson.day4_0", "lesson.day4_1", "lesson.day4_2"]
if [d for d in said if d in wanted] != wanted:
    fail(f"conversations {said}")
print(f"new-defender: ok, day 4 won at frame {events[order[-1]]['f']}")
PY
