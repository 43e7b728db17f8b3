#!/usr/bin/env bash
# Day 18 won by --autoplay with its crystal award (the red wizard's crystal tapped and in the cave),
# then the crystal introduction in the new-defender scene, then day 19 with its lesson on the crystal
# screen: the screen up, the hand on the crystal, the bar and the colours while the mascot talks, the
# confirmation pressed only after the lesson has handed the screen over, tutorialDone 18 then 19, and
# day 19 won by the built-in player.
#   crystal-lesson.sh KIVALOR ARTIFACTS_DIR
set -euo pipefail
kivalor=$1 artifacts=$2
mkdir -p "$artifacts"
trace=$artifacts/crystal-lesson.jsonl
prefs=$artifacts/crystal-lesson.prefs.toml
rm -f "$prefs" "$prefs".*
printf '# kivalor preferences 1\n"levelDone" = 17\n"tutorialDone" = 17\n# end: values=2 crc32=00000000\n' >"$prefs"
"$kivalor" --headless --day 18 --seed 1 --autoplay --until 640 --trace "$trace" --prefs "$prefs" >/dev/null 2>&1
python3 - "$trace" <<'PY'
import json, sys
events = [json.loads(line) for line in open(sys.argv[1])]
def fail(message):
    sys.exit(f"crystal-lesson: {message} (the trace is {sys.argv[1]})")
def index(ev, **fields):
    for i, e in enumerate(events):
        if e["ev"] == ev and all(e.get(k) == v for k, v in fields.items()):
            return i
    fail(f"no {ev} {fields}")
order = [
    index("crystal_drop"),
    index("crystal_pickup"),
    index("crystal_in_cave"),
    index("win", day=18),
    index("scene", index=32, name="NewDefender"),
    index("cutscene", variant="CrystalTutorial", phase="start"),
    index("pref", key="tutorialDone", value=18),
    index("cutscene", variant="CrystalTutorial", phase="end"),
    index("scene", index=19, name="Day 19"),
    index("stage", name="CrystalTutorial", phase="start"),
    index("crystal_screen", phase="open"),
    index("crystal_lesson", step="screen"),
    index("dialogue", id="lesson.day19_0"),
    index("crystal_lesson", step="crystal"),
    index("dialogue", id="lesson.day19_1"),
    index("crystal_lesson", step="buttons"),
    index("dialogue", id="lesson.day19_2"),
    index("crystal_lesson", step="colours"),
    index("dialogue", id="lesson.day19_3"),
    index("dialogue", id="lesson.day19_4"),
    index("crystal_lesson", step="confirm"),
    index("pref", key="tutorialDone", value=19),
    index("stage", name="CrystalTutorial", phase="end"),
    index("autoplay", press="crystal play"),
    index("crystal_screen", phase="confirm"),
    index("win", day=19),
]
if order != sorted(order):
    fail(f"out of order: {order}")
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
