#!/usr/bin/env python3
"""Checks what the headless program reports against the game it watched, on day 2 played by the
recorded input (tests/scenario/day2-field.input), on day 2 left alone until it is lost, and on a
campaign run from the start screen into day 2.

Usage: check_reports.py KIVALOR_PROGRAM ARTIFACT_DIR

The trace: every event carries "gt", which never goes back within a scene and starts again at each
scene; every combatant's id is unique in the run and the same in spawn, hit, enemy_gone, hatch and
defender_gone; the hits of a combatant add up to the health it lost, from the full health of its
data file, and end at 0 when it died; the egg buttons' states change one at a time.

The state, sampled at chosen frames of the same run (a run is the same for the same seed and
input, so a shorter run is the longer one cut short): every enemy and defender listed once, by the
id the trace gave it, with their health as the hits left it; an egg in the mascot's paws, then laid
on its square, then a dragon hatching; a dragon dragged to another square on the move; alarm arrows
on the lanes of the soldiers coming; meat lying where a soldier fell; soldiers climbing into the
cave on the lost day; the egg buttons as the trace last gave them.
"""
import json
import os
import subprocess
import sys
import tomllib

from trace_order import Trace

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
INPUT = os.path.join(ROOT, "tests", "scenario", "day2-field.input")
EPS = 0.01
BUTTON_STATES = {"hidden", "ready", "greyed", "selected", "cooldown"}
MASCOT_PHASES = {"cave", "leaving", "flying", "dropping", "out", "returning", "attacking"}
ENEMY_STATES = {"walking", "fighting", "cave", "fleeing", "dead"}
DEFENDER_STATES = {"hatching", "standing", "fighting", "moving", "frozen", "posing", "dead", "growing", "ripe"}


def fail(message):
    print(f"check_reports: {message}", file=sys.stderr)
    sys.exit(1)


def expect(condition, message):
    if not condition:
        fail(message)


class Runner:
    def __init__(self, program, folder):
        self.program = program
        self.folder = folder
        self.count = 0

    def run(self, args, name):
        """Runs the program; returns (events, state)."""
        self.count += 1
        trace = os.path.join(self.folder, f"reports-{name}.jsonl")
        state = os.path.join(self.folder, f"reports-{name}.state.json")
        command = [self.program, "--headless", *args, "--trace", trace, "--state", state]
        done = subprocess.run(command, cwd=ROOT, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        expect(done.returncode == 0, f"{' '.join(command)} exited {done.returncode}: {done.stderr.strip()}")
        events = Trace(trace, "check_reports").events
        with open(state) as f:
            return events, json.load(f)


def full_healths():
    with open(os.path.join(ROOT, "data", "enemies", "foot_soldiers.toml"), "rb") as f:
        enemies = {name: t["health"] for name, t in tomllib.load(f).items() if "health" in t}
    with open(os.path.join(ROOT, "data", "defenders.toml"), "rb") as f:
        defenders = {name: t["health"] for name, t in tomllib.load(f).items() if isinstance(t, dict) and "health" in t}
    return enemies, defenders


def of(events, name):
    return [e for e in events if e["ev"] == name]


def check_game_time(events, where):
    for e in events:
        for key in ("f", "t", "gt", "ev"):
            expect(key in e, f"{where}: an event without '{key}': {e}")
    # A scene's events start at its "scene" event, or earlier in that frame where its builder's
    # parts report before it.
    starts = {e["f"] for e in events if e["ev"] == "scene"}
    last = None
    for e in events:
        if e["ev"] == "scene":
            expect(e["gt"] <= 1 / 60 + 1e-6, f"{where}: the scene {e['name']} starts at gt {e['gt']}, not 0")
        elif last is not None and e["gt"] < last["gt"] - 1e-6:
            expect(e["f"] in starts and e["gt"] <= 1 / 60 + 1e-6, f"{where}: gt goes back within a scene: {last} then {e}")
        last = e


def check_ids_and_hits(events, state, where, healths):
    enemy_health, defender_health = healths
    full = {}  # id -> full health
    names = {}
    for e in of(events, "spawn"):
        expect(isinstance(e["id"], int) and e["id"] > 0, f"{where}: a spawn without an id: {e}")
        expect(e["id"] not in full, f"{where}: the id {e['id']} is given twice: {e}")
        full[e["id"]] = enemy_health[e["template"]]
        names[e["id"]] = e["name"]
    enemies = set(full)
    for e in of(events, "hatch"):
        expect(e["id"] not in full, f"{where}: the id {e['id']} of a {e['kind']} was given before: {e}")
        full[e["id"]] = defender_health[e["kind"]]
    gone = {}
    for e in of(events, "enemy_gone"):
        expect(e["id"] in enemies, f"{where}: an enemy that never came is gone: {e}")
        expect(e["id"] not in gone, f"{where}: the enemy {e['id']} is gone twice")
        expect(e["name"] == names[e["id"]], f"{where}: the enemy {e['id']} came as {names[e['id']]}, went as {e}")
        gone[e["id"]] = e["how"]
    for e in of(events, "defender_gone"):
        expect(e["id"] not in enemies, f"{where}: an enemy's id on a defender: {e}")
    listed = {x["id"]: x for x in state["allEnemies"] + state["allDefenders"]}
    for x in state["allDefenders"]:  # hatching dragons have no hatch yet
        full.setdefault(x["id"], defender_health[x["kind"]])
    health = dict(full)
    hits = {}
    for e in of(events, "hit"):
        expect(e["id"] in full, f"{where}: a hit on a combatant the trace never named: {e}")
        expect(health[e["id"]] > 0, f"{where}: a hit on {e['id']} after it had died: {e}")
        expect(e["amount"] > 0, f"{where}: a hit that took nothing: {e}")
        expect(abs(health[e["id"]] - e["amount"] - e["health"]) < EPS,
               f"{where}: {e['id']} had {health[e['id']]} and lost {e['amount']}, but has {e['health']}")
        health[e["id"]] = e["health"]
        hits[e["id"]] = hits.get(e["id"], 0) + e["amount"]
    for id_, how in gone.items():
        if how == "died":
            expect(health[id_] == 0, f"{where}: the enemy {id_} died with {health[id_]} left")
            expect(abs(hits.get(id_, 0) - full[id_]) < EPS,
                   f"{where}: the enemy {id_} died of {hits.get(id_, 0)} of hits, not its {full[id_]}")
    for id_, x in listed.items():
        expect(abs(x["health"] - health[id_]) < EPS,
               f"{where}: the state gives {id_} {x['health']} of health, the hits left {health[id_]}")
        expect(abs(full[id_] - x["health"] - hits.get(id_, 0)) < EPS,
               f"{where}: {id_} lost {full[id_] - x['health']}, its hits add up to {hits.get(id_, 0)}")
    return set(full), set(gone)


def check_buttons(events, state, where):
    last = {}
    for e in of(events, "button"):
        expect(e["state"] in BUTTON_STATES, f"{where}: an unknown button state: {e}")
        expect(last.get(e["kind"]) != e["state"], f"{where}: the {e['kind']} button reported {e['state']} twice")
        last[e["kind"]] = e["state"]
    kinds = [b["kind"] for b in state["buttons"]]
    expect(len(kinds) == len(set(kinds)) and set(kinds) == set(last),
           f"{where}: the state's buttons {kinds} are not those of the trace {sorted(last)}")
    for b in state["buttons"]:
        expect(b["state"] == last[b["kind"]], f"{where}: the {b['kind']} button is {b}, the trace last said {last[b['kind']]}")
        expect(b["shown"] == (b["state"] != "hidden"), f"{where}: a button shown and hidden: {b}")
        expect(b["cooldown"] == (b["state"] == "cooldown"), f"{where}: a button's cooldown and state differ: {b}")
        expect(b["selected"] == (b["state"] == "selected"), f"{where}: a button's selection and state differ: {b}")
        if b["state"] in ("ready", "greyed", "cooldown"):
            expect(b["interactable"] == (b["state"] == "ready"), f"{where}: a button's interactable and state differ: {b}")


def check_state(events, state, where, healths):
    known, gone = check_ids_and_hits(events, state, where, healths)
    check_buttons(events, state, where)
    every = state["allEnemies"] + state["allDefenders"]
    ids = [x["id"] for x in every]
    expect(len(ids) == len(set(ids)), f"{where}: an id listed twice: {ids}")
    hatched = {e["id"] for e in of(events, "hatch")}
    by_id = {x["id"]: x for x in every}
    for x in state["allEnemies"]:
        expect(x["id"] in known, f"{where}: an enemy that never spawned: {x}")
        expect(x["state"] in ENEMY_STATES, f"{where}: an unknown enemy state: {x}")
        expect(x["id"] not in gone or x["state"] == "dead", f"{where}: an enemy gone and still listed: {x}")
    for x in state["allDefenders"]:
        expect(x["state"] in DEFENDER_STATES, f"{where}: an unknown defender state: {x}")
        if x["state"] == "hatching":
            expect(x["id"] not in hatched, f"{where}: a dragon hatching twice: {x}")
        elif x["state"] != "dead":
            expect(x["id"] in hatched, f"{where}: a defender that never hatched: {x}")
    for group in ("enemies", "defenders"):
        for lane, items in state[group].items():
            for item in items:
                expect(item["id"] in by_id, f"{where}: lane {lane} lists {item}, the full list does not")
                expect(abs(by_id[item["id"]]["x"] - item["x"]) < EPS, f"{where}: two places for {item['id']}")
    expect(state["mascot"]["phase"] in MASCOT_PHASES, f"{where}: an unknown phase: {state['mascot']}")
    for egg in state["eggs"]:
        expect(egg["stage"] in ("carried", "laid"), f"{where}: an egg neither carried nor laid: {egg}")
        if egg["stage"] == "carried":
            expect(state["mascot"]["carrying"] == egg["kind"], f"{where}: {egg} carried, the mascot has {state['mascot']}")
    for alarm in state["alarms"]:
        expect(1 <= alarm["lane"] <= 5, f"{where}: an alarm off the lanes: {alarm}")


def main():
    if len(sys.argv) != 3:
        fail("usage: check_reports.py KIVALOR_PROGRAM ARTIFACT_DIR")
    runner = Runner(sys.argv[1], sys.argv[2])
    healths = full_healths()
    day2 = ["--day", "2", "--seed", "3"]

    # The whole played day.
    events, state = runner.run([*day2, "--input", INPUT, "--until", "win"], "day2-played")
    check_game_time(events, "day 2 played")
    check_state(events, state, "day 2 played", healths)
    expect(of(events, "hit"), "day 2 played: no hit at all")
    seen = {e["state"] for e in of(events, "button")}
    expect(seen == BUTTON_STATES, f"day 2 played: the buttons were never {sorted(BUTTON_STATES - seen)}")

    def sample(frame, name, extra_input=None):
        args = [*day2, "--input", extra_input or INPUT, "--frames", str(frame)]
        ev, st = runner.run(args, name)
        check_state(ev, st, f"{name} (frame {frame})", healths)
        return st

    # An egg on its way: in the paws, laid, then the dragon hatching.
    egg = next(e for e in of(events, "egg") if e["kind"] == "ruby")
    hatch = next(e for e in of(events, "hatch") if e["kind"] == "ruby")
    stages = set()
    for i in range(6):
        frame = egg["f"] + 1 + (hatch["f"] - 2 - egg["f"]) * i // 5
        st = sample(frame, f"egg-{i}")
        stages |= {x["stage"] for x in st["eggs"] if x["kind"] == "ruby"}
        if any(x["kind"] == "ruby" and x["state"] == "hatching" for x in st["allDefenders"]):
            stages.add("hatching")
        if i == 0:
            expect(st["mascot"]["carrying"] == "ruby" and st["mascot"]["phase"] in ("leaving", "flying"),
                   f"just sent, the mascot is {st['mascot']}")
    expect(stages == {"carried", "laid", "hatching"}, f"the Ruby's egg was seen only {sorted(stages)}")

    # Alarms on the lanes of the soldiers coming, a fallen soldier's body and meat.
    spawns = of(events, "spawn")
    alarmed = 0
    for i, s in enumerate(spawns[:3]):
        st = sample(s["f"] - 5, f"alarm-{i}")
        alarmed += any(a["lane"] == s["lane"] for a in st["alarms"])
    expect(alarmed > 0, "no alarm arrow stood on the lane of any of the first three soldiers before they came")
    died = next(e for e in of(events, "enemy_gone") if e["how"] == "died")
    st = sample(died["f"] + 1, "fallen")
    expect(any(x["id"] == died["id"] and x["state"] == "dead" for x in st["allEnemies"]),
           f"the fallen soldier {died['id']} is not listed dead")
    st = sample(died["f"] + 45, "meat")
    expect(st["meatDrops"], "no meat lies where the soldier fell")

    # A dragon dragged to the next square is on the move.
    start = hatch["t"] + 1.0
    drag_input = os.path.join(runner.folder, "reports-drag.input")
    with open(INPUT) as f, open(drag_input, "w") as out:
        out.write(f.read())
        out.write(f"{start:.3f} drag {hatch['x']} {hatch['y']} {hatch['x'] + 1} {hatch['y']} 0.2\n")
    st = sample(round((start + 0.3) * 60), "drag", drag_input)
    expect(any(x["id"] == hatch["id"] and x["state"] == "moving" for x in st["allDefenders"]),
           f"the dragged Ruby {hatch['id']} is not on the move: {st['allDefenders']}")

    # The day left alone: soldiers climb into the cave, and the plain lane lists no longer hold them.
    events, state = runner.run([*day2, "--until", "gameover"], "day2-lost")
    check_game_time(events, "day 2 lost")
    climbing = [x for x in state["allEnemies"] if x["state"] == "cave"]
    expect(climbing, f"day 2 lost: nobody is climbing into the cave: {state['allEnemies']}")
    on_lanes = {item["id"] for items in state["enemies"].values() for item in items}
    expect(not on_lanes & {x["id"] for x in climbing}, "day 2 lost: a lane still lists a soldier in the cave")

    # From the start screen (the built-in player taps the title and day 1) into day 1 and on to day
    # 2: gt starts again with every scene. Day 1 is its lesson for a new player: some 9000 frames
    # from the start screen to day 2.
    events, _ = runner.run(["--scene", "0", "--autoplay", "--frames", "14000"], "campaign")
    check_game_time(events, "campaign")
    scenes = of(events, "scene")
    expect(len(scenes) >= 3, f"campaign: only {len(scenes)} scenes in 14000 frames")
    for scene in scenes[1:]:
        before = events[events.index(scene) - 1]
        expect(before["gt"] > 1, f"campaign: gt did not start again at {scene}: {before} came before it")
    print(f"check_reports: {runner.count} runs: ids, hits, game time and every state list agree with the game")


if __name__ == "__main__":
    main()
