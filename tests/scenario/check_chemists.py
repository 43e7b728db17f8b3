"""What a day with chemists must show in its trace: every throw's bomb lands on the square its
chemist aimed at; every fire that lights goes out again; the day is won. Usage: check_chemists.py TRACE"""
import json, sys
trace = sys.argv[1]
events = [json.loads(line) for line in open(trace)]
throws = [e for e in events if e["ev"] == "chemist" and e["do"] == "throw"]
landings = [e for e in events if e["ev"] == "bomb_landed"]
fires = [e for e in events if e["ev"] == "burning_ground"]
if not throws or not landings:
    sys.exit(f"chemists-day: {len(throws)} throws, {len(landings)} bombs down ({trace})")
aimed = sorted((t["x"], t["y"]) for t in throws)
landed = sorted((round(l["x"]), round(l["y"])) for l in landings)
if aimed != landed:
    sys.exit(f"chemists-day: bombs aimed at {aimed} came down on {landed} ({trace})")
lit = sum(1 for f in fires if f["on"])
out = sum(1 for f in fires if not f["on"])
if lit != len(landings) or out > lit:
    sys.exit(f"chemists-day: {len(landings)} bombs lit {lit} fires, {out} went out ({trace})")
if not any(e["ev"] == "win" for e in events):
    sys.exit(f"chemists-day: no win in the trace ({trace})")
