#!/usr/bin/env bash
# Day 9 won by --autoplay, then the Tornado's cut-scene played through (a first visit: nothing asked):
# its wind goes on and off once, tutorialDone is written 9 and the notebook's slot 9 unlocked as the
# scene is left, and day 10 starts with its Tornado button on the bar.
#   tornado-scene.sh KIVALOR ARTIFACTS_DIR
set -euo pipefail
kivalor=$1 artifacts=$2
mkdir -p "$artifacts"
trace=$artifacts/tornado-scene.jsonl
prefs=$artifacts/tornado-scene.prefs.toml
rm -f "$prefs" "$prefs".*
"$kivalor" --headless --day 9 --seed 3 --autoplay --until 480 --trace "$trace" --prefs "$prefs" >/dev/null
python3 - "$trace" <<'PY'
import json, sys
events = [json.loads(line) for line in open(sys.argv[1])]
def fail(message):
    sys.exit(f"tornado-scene: {message}")
def index(ev, **fields):
    for i, e in enumerate(events):
        if e["ev"] == ev and all(e.get(k) == v for k, v in fields.items()):
            return i
    fail(f"no {ev} {fields}")
order = [
    index("win", day=9),
    index("scene", index=32, name="NewDefender"),
    index("cutscene", variant="Tornado", phase="start"),
    index("cutscene", variant="Tornado", phase="light"),
    index("egg", kind="tornado"),
    index("hatch", kind="tornado"),
    index("cutscene", variant="Tornado", phase="show"),
    index("wind", on=True),
    index("wind", on=False),
    index("pref", key="tutorialDone", value=9),
    index("cutscene", variant="Tornado", phase="end"),
    index("notebook", do="unlock", index=9),
    index("scene", index=10, name="Day 10"),
    index("button", kind="tornado", state="ready"),
]
if order != sorted(order):
    fail(f"out of order: {order}")
if any(e["ev"] == "repeat_window" for e in events):
    fail("a first visit asks nothing")
if any(e["ev"] == "gameover" and e.get("day") == 9 for e in events):
    fail("day 9 was lost")
said = [e["id"] for e in events if e["ev"] == "dialogue"]
wanted = ["newDefender.default_0", "newDefender.default_1", "newDefender.tornado_0", "newDefender.tornado_1",
          "newDefender.tornado_2"]
if [d for d in said if d in wanted] != wanted:
    fail(f"conversations {said}")
print(f"tornado-scene: ok, day 10 started at frame {events[order[-2]]['f']}")
PY
