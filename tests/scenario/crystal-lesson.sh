#!/usr/bin/env bash
# Day 18 won by --autoplay with its crystal award (the red wizard's crystal tapped and in the cave),
# then the crystal introduction in the new-defender scene, then day 19 with its lesson on the crystal
# screen: the screen up, the hand on the crystal, the bar and the colours while the mascot talks, the
# confirmation pressed only after the lesson has handed the screen over, tutorialDone 18 then 19, and
# day 19 won by the built-in player.
#   crystal-lesson.sh KIVALOR ARTIFACTS_DIR
set -euo pipefail
kivalor=$1 artifacts=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
mkdir -p "$artifacts"
trace=$artifacts/crystal-lesson.jsonl
prefs=$artifacts/crystal-lesson.prefs.toml
rm -f "$prefs" "$prefs".*
printf '# kivalor preferences 1\n"levelDone" = 17\n"tutorialDone" = 17\n# end: values=2 crc32=00000000\n' >"$prefs"
"$kivalor" --headless --day 18 --seed 1 --autoplay --until 640 --trace "$trace" --prefs "$prefs" >/dev/null 2>&1
PYTHONPATH=$here python3 - "$trace" <<'PY'
import sys
from trace_order import Event, Trace
trace = Trace(sys.argv[1], "crystal-lesson")
events, fail = trace.events, trace.fail
order = trace.firsts_in_order([
    Event("crystal_drop"),
    Event("crystal_pickup"),
    Event("crystal_in_cave"),
    Event("win", day=18),
    Event("scene", index=32, name="NewDefender"),
    Event("cutscene", variant="CrystalTutorial", phase="start"),
    Event("pref", key="tutorialDone", value=18),
    Event("cutscene", variant="CrystalTutorial", phase="end"),
    Event("scene", index=19, name="Day 19"),
    Event("stage", name="CrystalTutorial", phase="start"),
    Event("crystal_screen", phase="open"),
    Event("crystal_lesson", step="screen"),
    Event("dialogue", id="lesson.day19_0"),
    Event("crystal_lesson", step="crystal"),
    Event("dialogue", id="lesson.day19_1"),
    Event("crystal_lesson", step="buttons"),
    Event("dialogue", id="lesson.day19_2"),
    Event("crystal_lesson", step="colours"),
    Event("dialogue", id="lesson.day19_3"),
    Event("dialogue", id="lesson.day19_4"),
    Event("crystal_lesson", step="confirm"),
    Event("pref", key="tutorialDone", value=19),
    Event("stage", name="CrystalTutorial", phase="end"),
    Event("autoplay", press="crystal play"),
    Event("crystal_screen", phase="confirm"),
    Event("win", day=19),
])
day19 = order[8]
if any(e["ev"] in ("repeat_window", "gameover") for e in events[:order[-1]]):
    fail("a first visit asks nothing and loses no day")
shown = [e for e in events[day19:order[20]] if e["ev"] == "hand" and e["shown"]]
if len(shown) != 3:
    fail(f"the hand points three times in the lesson, not {len(shown)}")
if any(e["ev"] == "autoplay" and str(e.get("press", "")).startswith("crystal") for e in events[day19:order[20]]):
    fail("the built-in player touched the crystal screen before the lesson handed it over")
if any(e["ev"] == "egg" for e in events[day19:order[24]]):
    fail("an egg was laid before the crystal screen was confirmed")
print(f"crystal-lesson: ok, day 19 won at frame {events[order[-1]]['f']}")
PY
