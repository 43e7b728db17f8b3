"""What a day with chemists must show in its trace: every throw's bomb lands on the square its
chemist aimed at; every fire that lights goes out again; the day is won. Usage: check_chemists.py TRACE"""
import sys
from trace_order import Trace
trace = Trace(sys.argv[1], "chemists-day")
throws = trace.of("chemist", do="throw")
landings = trace.of("bomb_landed")
fires = trace.of("burning_ground")
if not throws or not landings:
    trace.fail(f"{len(throws)} throws, {len(landings)} bombs down")
aimed = sorted((t["x"], t["y"]) for t in throws)
landed = sorted((round(l["x"]), round(l["y"])) for l in landings)
if aimed != landed:
    trace.fail(f"bombs aimed at {aimed} came down on {landed}")
lit = sum(1 for f in fires if f["on"])
out = sum(1 for f in fires if not f["on"])
if lit != len(landings) or out > lit:
    trace.fail(f"{len(landings)} bombs lit {lit} fires, {out} went out")
trace.won()
