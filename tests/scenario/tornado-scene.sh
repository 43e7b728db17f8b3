#!/usr/bin/env bash
# Day 9 won by --autoplay, then the Tornado's cut-scene played through (a first visit: nothing asked):
# its wind goes on and off once, tutorialDone is written 9 and the notebook's slot 9 unlocked as the
# scene is left, and day 10 starts with its Tornado button on the bar.
#   tornado-scene.sh KIVALOR ARTIFACTS_DIR
set -euo pipefail
kivalor=$1 artifacts=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
mkdir -p "$artifacts"
trace=$artifacts/tornado-scene.jsonl
prefs=$artifacts/tornado-scene.prefs.toml
rm -f "$prefs" "$prefs".*
"$kivalor" --headless --day 9 --seed 3 --autoplay --until 480 --trace "$trace" --prefs "$prefs" >/dev/null
PYTHONPATH=$here python3 - "$trace" <<'PY'
import sys
from trace_order import Event, Trace
trace = Trace(sys.argv[1], "tornado-scene")
events, fail = trace.events, trace.fail
order = trace.firsts_in_order([
    Event("win", day=9),
    Event("scene", index=32, name="NewDefender"),
    Event("cutscene", variant="Tornado", phase="start"),
    Event("cutscene", variant="Tornado", phase="light"),
    Event("egg", kind="tornado"),
    Event("hatch", kind="tornado"),
    Event("cutscene", variant="Tornado", phase="show"),
    Event("wind", on=True),
    Event("wind", on=False),
    Event("pref", key="tutorialDone", value=9),
    Event("cutscene", variant="Tornado", phase="end"),
    Event("notebook", do="unlock", index=9),
    Event("scene", index=10, name="Day 10"),
    Event("button", kind="tornado", state="ready"),
])
if trace.of("repeat_window"):
    fail("a first visit asks nothing")
if trace.of("gameover", day=9):
    fail("day 9 was lost")
said = [e["id"] for e in trace.of("dialogue")]
wanted = ["newDefender.default_0", "newDefender.default_1", "newDefender.tornado_0", "newDefender.tornado_1",
          "newDefender.tornado_2"]
if [d for d in said if d in wanted] != wanted:
    fail(f"conversations {said}")
print(f"tornado-scene: ok, day 10 started at frame {events[order[-2]]['f']}")
PY
