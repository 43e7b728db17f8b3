"""What a day with bards must show in its trace: they sing, their song buffs the army and ends (broken
off by a hit or stopped), every buff switched on is switched off again, every bard leaves the field
(killed or run away), and the day is won. Usage: check_bards.py TRACE"""
import json, sys
trace = sys.argv[1]
events = [json.loads(line) for line in open(trace)]
starts = [e for e in events if e["ev"] == "song" and e["do"] == "start"]
ends = [e for e in events if e["ev"] == "song" and e["do"] in ("stop", "interrupted")]
buffs_on = [e for e in events if e["ev"] == "buff" and e["on"]]
buffs_off = [e for e in events if e["ev"] == "buff" and not e["on"]]
if not starts or not buffs_on:
    sys.exit(f"bards-day: {len(starts)} songs, {len(buffs_on)} buffs ({trace})")
if len(ends) != len(starts) or len(buffs_off) != len(buffs_on):
    sys.exit(f"bards-day: {len(starts)} songs begun but {len(ends)} ended, "
             f"{len(buffs_on)} buffs on but {len(buffs_off)} off ({trace})")
bards = {e["id"] for e in events if e["ev"] == "spawn" and e["template"] == "bard"}
gone = {e["id"] for e in events if e["ev"] == "enemy_gone" and e["how"] in ("died", "fled")}
if not bards or not bards <= gone:
    sys.exit(f"bards-day: bards {sorted(bards)} but gone only {sorted(bards & gone)} ({trace})")
if not any(e["ev"] == "win" for e in events):
    sys.exit(f"bards-day: no win in the trace ({trace})")
