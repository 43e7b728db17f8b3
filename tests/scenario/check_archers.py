"""What a day with archers must show in its trace: they aim, shoot and their arrows come down; every
shot names its target and lands on the field; the day is won. Usage: check_archers.py TRACE"""
import json, sys
trace = sys.argv[1]
events = [json.loads(line) for line in open(trace)]
aims = [e for e in events if e["ev"] == "archer_aim" and e["do"] == "start"]
shots = [e for e in events if e["ev"] == "archer_shot"]
hits = [e for e in events if e["ev"] == "arrow_hit"]
if not aims or not shots or not hits:
    sys.exit(f"archers-day: {len(aims)} aims, {len(shots)} shots, {len(hits)} arrows down ({trace})")
for s in shots:
    if s["target"] <= 0 or not (0 < s["x"] < 9.5) or not (1 <= s["y"] <= 6):
        sys.exit(f"archers-day: a shot with no target or landing off the field: {s} ({trace})")
if not any(e["ev"] == "win" for e in events):
    sys.exit(f"archers-day: no win in the trace ({trace})")
