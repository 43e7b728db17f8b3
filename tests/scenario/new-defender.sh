#!/usr/bin/env bash
# Day 3 won by --autoplay, then the Emerald's cut-scene played through (a first visit: nothing asked),
# then day 4 with its lesson: the notebook's first pages opened (and looked at), the lesson ended,
# tutorialDone written 3 by the scene and 4 by the lesson, and day 4 won.
#   new-defender.sh KIVALOR ARTIFACTS_DIR
set -euo pipefail
kivalor=$1 artifacts=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
mkdir -p "$artifacts"
trace=$artifacts/new-defender.jsonl
prefs=$artifacts/new-defender.prefs.toml
rm -f "$prefs" "$prefs".*
"$kivalor" --headless --day 3 --seed 5 --autoplay --until 420 --trace "$trace" --prefs "$prefs" >/dev/null
PYTHONPATH=$here python3 - "$trace" <<'PY'
import sys
from trace_order import Event, Trace
trace = Trace(sys.argv[1], "new-defender")
events, fail = trace.events, trace.fail
order = trace.firsts_in_order([
    Event("win", day=3),
    Event("scene", index=32, name="NewDefender"),
    Event("cutscene", variant="Emerald", phase="start"),
    Event("cutscene", variant="Emerald", phase="light"),
    Event("egg", kind="emerald"),
    Event("hatch", kind="emerald"),
    Event("cutscene", variant="Emerald", phase="show"),
    Event("pref", key="tutorialDone", value=3),
    Event("cutscene", variant="Emerald", phase="end"),
    Event("scene", index=4, name="Day 4"),
    Event("stage", name="Level4_Tutorial", phase="start"),
    Event("notebook", do="unlock", index=5),
    Event("notebook", do="open"),
    Event("pref", key="tutorialDone", value=4),
    Event("stage", name="Level4_Tutorial", phase="end"),
    Event("win", day=4),
])
if trace.of("repeat_window"):
    fail("a first visit asks nothing")
if trace.of("gameover"):
    fail("a day was lost")
said = [e["id"] for e in trace.of("dialogue")]
wanted = ["newDefender.default_0", "newDefender.default_1", "newDefender.emerald_0", "newDefender.emerald_1",
          "lesson.day4_0", "lesson.day4_1", "lesson.day4_2"]
if [d for d in said if d in wanted] != wanted:
    fail(f"conversations {said}")
print(f"new-defender: ok, day 4 won at frame {events[order[-1]]['f']}")
PY
