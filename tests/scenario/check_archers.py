"""What a day with archers must show in its trace: they aim, shoot, and their arrows come down on the
dragons or the ground; every shot names its target and lands on the field, on the field's left of
the archer; the day is won. Usage: check_archers.py TRACE"""
import sys
from trace_order import Trace
trace = Trace(sys.argv[1], "archers-day")
aims = trace.of("archer_aim", do="start")
shots = trace.of("archer_shot")
hits = trace.of("arrow_hit")
if not aims or not shots or not hits:
    trace.fail(f"{len(aims)} aims, {len(shots)} shots, {len(hits)} arrows down")
for s in shots:
    if s["target"] <= 0 or not (0 < s["x"] < 9.5) or not (1 <= s["y"] <= 6):
        trace.fail(f"a shot with no target or landing off the field: {s}")
trace.won()
