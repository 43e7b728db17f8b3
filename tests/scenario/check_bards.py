"""What a day with bards must show in its trace: they sing, their song buffs the army and ends (broken
off by a hit or stopped), every buff switched on is switched off again, every bard leaves the field
(killed or run away), and the day is won. Usage: check_bards.py TRACE"""
import sys
from trace_order import Trace
trace = Trace(sys.argv[1], "bards-day")
starts = trace.of("song", do="start")
ends = trace.of("song", do="stop") + trace.of("song", do="interrupted")
buffs_on = [e for e in trace.of("buff") if e["on"]]
buffs_off = [e for e in trace.of("buff") if not e["on"]]
if not starts or not buffs_on:
    trace.fail(f"{len(starts)} songs, {len(buffs_on)} buffs")
if len(ends) != len(starts) or len(buffs_off) != len(buffs_on):
    trace.fail(f"{len(starts)} songs begun but {len(ends)} ended, {len(buffs_on)} buffs on but {len(buffs_off)} off")
bards = {e["id"] for e in trace.of("spawn", template="bard")}
gone = {e["id"] for e in trace.of("enemy_gone") if e["how"] in ("died", "fled")}
if not bards or not bards <= gone:
    trace.fail(f"bards {sorted(bards)} but gone only {sorted(bards & gone)}")
trace.won()
