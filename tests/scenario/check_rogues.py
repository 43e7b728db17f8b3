"""What day 12's trace must show: with the lesson (fresh), its stage runs once, night falls before
its one rogue, nothing else spawns until the stage ends, and the rogue is found by a tap; without it
(seen), no stage. Either way every rogue that sneaks in is found exactly once and the day is won.
Usage: check_rogues.py TRACE fresh|seen"""
import sys
from trace_order import Trace
mode = sys.argv[2]
trace = Trace(sys.argv[1], f"rogue-day12 ({mode})")
events, fail = trace.events, trace.fail
stages = [(e["name"], e["phase"]) for e in events if e["ev"] == "stage"]
if mode == "fresh":
    if stages != [("RogueIntro", "start"), ("RogueIntro", "end")]:
        fail(f"the lesson's stage ran as {stages}")
    steps = [e["step"] for e in events if e["ev"] == "rogue_lesson"]
    if steps[:2] != ["night", "rogue"] or "found" not in steps or steps[-1] != "day":
        fail(f"the lesson's steps were {steps}")
    end = next(i for i, e in enumerate(events) if e["ev"] == "stage" and e["phase"] == "end")
    spawns = [e for e in events[:end] if e["ev"] == "spawn"]
    if len(spawns) != 1 or spawns[0]["template"] != "rogue" or spawns[0]["lane"] != 4:
        fail(f"during the lesson these came: {spawns}")
    first = next(e for e in events if e["ev"] == "rogue_reveal")
    if first["how"] != "tap":
        fail(f"the lesson's rogue was found by {first['how']}")
elif any(name == "RogueIntro" for name, _ in stages):
    fail("the lesson ran for a player who has seen it")
hidden = {e["id"] for e in events if e["ev"] == "rogue_hidden"}
found = [e["id"] for e in events if e["ev"] == "rogue_reveal"]
if len(found) != len(set(found)):
    fail("a rogue was found twice")
if not hidden or not set(found) <= hidden:
    fail(f"{len(hidden)} rogues hid, found {found}")
trace.won()
