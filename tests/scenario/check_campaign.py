#!/usr/bin/env python3
"""Checks the trace of a whole campaign played by --autoplay from the start screen in one run.

Usage: check_campaign.py TRACE PREFS_FILE TEXT_FILE

The run must go: the start screen (the title tapped, day 1 chosen), then every day from 1 to 30 in
order, each won, with the new-defender scene before days 4, 7, 10, 15 and 19 showing its dragon,
the lessons of days 1, 4, 12 and 19, the last stage on day 30 (LastStageNoCutscene when the day is
played again after a loss) and the ending on day 31, the crystal
screen opened and confirmed before every day from 19, the crystal awards of days 18, 22 and 26 tapped
into the cave; after the ending the closing screen and, without the curtain, the start screen again,
where the built-in player ends the run and the game quits. A lost day must be restarted by the
player and then won (the losses are listed, not failed); a day given up fails the check. Every
notebook slot (one per page of the notebook's texts in TEXT_FILE) must be unlocked by the end, and
PREFS_FILE must hold levelDone 30 and the last notebook slot.
"""
import sys
import tomllib

from trace_order import Trace

START, ENDING, NEW_DEFENDER = 0, 31, 32
LAST_DAY = 30
CUT_SCENE_BEFORE = {4: "Emerald", 7: "Crystal", 10: "Tornado", 15: "Topaz", 19: "CrystalTutorial"}
LESSONS = {1: "Level1_Tutorial", 4: "Level4_Tutorial", 12: "RogueIntro", 19: "CrystalTutorial",
           LAST_DAY: "LastStage", ENDING: "Ending"}
# A stage lost on its day is not offered whole again: the day played again has its shorter form.
LESSON_ON_RETRY = {LAST_DAY: "LastStageNoCutscene"}
AWARD_DAYS = (18, 22, 26)
FIRST_CRYSTAL_DAY = 19


def fail(message):
    print(f"check_campaign: {message}", file=sys.stderr)
    sys.exit(1)


def read_trace(path):
    events = Trace(path, "check_campaign", need=("ev", "f")).events
    for number, e in enumerate(events, 1):
        e["line"] = number
    return events


def read_prefs(path):
    """The stored values of a preferences file: lines of `"key" = value`, comments with #."""
    values = {}
    with open(path) as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#") or "=" not in line:
                continue
            key, value = (part.strip() for part in line.split("=", 1))
            values[key.strip('"')] = value
    return values


def notebook_pages(text_path):
    with open(text_path, "rb") as f:
        texts = tomllib.load(f)
    return sum(1 for page in texts.get("notebook", {}).values() if isinstance(page, dict) and "name" in page)


class Scene:
    """The events from one `scene` event to the next."""

    def __init__(self, start):
        self.index = start["index"]
        self.name = start["name"]
        self.line = start["line"]
        self.events = [start]

    def has(self, ev, **fields):
        return self.find(ev, **fields) is not None

    def find(self, ev, **fields):
        for e in self.events:
            if e["ev"] == ev and all(e.get(k) == v for k, v in fields.items()):
                return e
        return None

    def position(self, ev, **fields):
        e = self.find(ev, **fields)
        return self.events.index(e) if e is not None else -1

    def where(self):
        return f"scene {self.index} '{self.name}' (trace line {self.line})"


def split_scenes(events):
    scenes = []
    for e in events:
        if e["ev"] == "scene":
            scenes.append(Scene(e))
        elif scenes:
            scenes[-1].events.append(e)
    if not scenes:
        fail("the trace has no scene")
    return scenes


class Walk:
    def __init__(self, scenes):
        self.scenes = scenes
        self.at = 0
        self.losses = {}
        self.stages_seen = set()

    def next(self, index, name):
        if self.at >= len(self.scenes):
            fail(f"the run ended before scene {index} '{name}'")
        scene = self.scenes[self.at]
        if scene.index != index or scene.name != name:
            fail(f"expected scene {index} '{name}', found {scene.where()}")
        self.at += 1
        return scene

    def lesson(self, scene, day, again=False):
        stage = LESSONS.get(day)
        if stage is None:
            return
        for name in [stage] + ([LESSON_ON_RETRY[day]] if again and day in LESSON_ON_RETRY else []):
            end = scene.find("stage", name=name, phase="end")
            if scene.has("stage", name=name, phase="start") and end is not None and not end.get("cut"):
                self.stages_seen.add(stage)  # (a lost try's lesson is seen on another)

    def require_lesson(self, day):
        stage = LESSONS.get(day)
        if stage is None or stage in self.stages_seen:
            return
        fail(f"day {day}'s stage {stage} never ran to its end")

    def cut_scene(self, day, again):
        variant = CUT_SCENE_BEFORE[day]
        scene = self.next(NEW_DEFENDER, "NewDefender")
        shown = scene.has("cutscene", variant=variant, phase="start") and scene.has("cutscene", variant=variant,
                                                                                    phase="end")
        skipped = again and scene.has("cutscene", variant=variant, phase="skipped")
        if not (shown or skipped):
            fail(f"{scene.where()}: the {variant} cut-scene before day {day} did not play to its end")
        if not scene.has("scene_load", **{"from": NEW_DEFENDER, "to": day}):
            fail(f"{scene.where()}: the cut-scene did not lead to day {day}")

    def won_day(self, scene, day):
        if day >= FIRST_CRYSTAL_DAY:
            opened = scene.position("crystal_screen", phase="open")
            confirmed = scene.position("crystal_screen", phase="confirm")
            if opened < 0 or confirmed < opened:
                fail(f"{scene.where()}: the crystal screen was not opened and confirmed")
        won = scene.position("win", day=day)
        if day in AWARD_DAYS:
            steps = [scene.position(ev) for ev in ("crystal_drop", "crystal_pickup", "crystal_in_cave")]
            if min(steps) < 0 or steps != sorted(steps) or steps[-1] > won:
                fail(f"{scene.where()}: the crystal award was not dropped, tapped and brought in before the win")
        pressed = scene.position("autoplay", press="next")
        if pressed < won:
            fail(f"{scene.where()}: next was not pressed on the success window")
        after = ENDING if day == LAST_DAY else day + 1
        after = NEW_DEFENDER if after in CUT_SCENE_BEFORE else after
        if not scene.has("scene_load", **{"from": day, "to": after}):
            fail(f"{scene.where()}: the won day did not lead on to scene {after}")

    def day(self, day):
        again = False
        while True:
            if day in CUT_SCENE_BEFORE:
                self.cut_scene(day, again)
            scene = self.next(day, f"Day {day}")
            self.lesson(scene, day, again)
            ends = [e for e in scene.events if e["ev"] in ("win", "gameover")]
            if len(ends) != 1 or ends[0]["day"] != day:
                fail(f"{scene.where()}: the day should end once, as day {day}: {ends}")
            if ends[0]["ev"] == "win":
                self.won_day(scene, day)
                self.require_lesson(day)
                return
            self.losses[day] = self.losses.get(day, 0) + 1
            if scene.has("autoplay", press="quit day"):
                fail(f"{scene.where()}: day {day} was given up after {self.losses[day]} losses")
            if not scene.has("autoplay", press="restart", day=day, **{"try": self.losses[day] + 1}):
                fail(f"{scene.where()}: the lost day was not restarted")
            again = True

    def ending(self):
        scene = self.next(ENDING, "Ending")
        self.lesson(scene, ENDING)
        self.require_lesson(ENDING)
        closing = scene.position("closing_screen")
        back = scene.position("scene_load", **{"from": ENDING, "to": START, "curtain": False})
        if closing < 0 or back < closing:
            fail(f"{scene.where()}: the closing screen did not show before the start screen, without the curtain")

    def back_on_start_screen(self):
        scene = self.next(START, "StartScreen")
        end = scene.find("autoplay", do="end of run")
        if end is None or end.get("why") != "campaign done" or end.get("levelDone") != LAST_DAY:
            fail(f"{scene.where()}: the built-in player did not end the run with the campaign done: {end}")
        if scene.position("autoplay", press="exit yes") < scene.events.index(end) or not scene.has("quit"):
            fail(f"{scene.where()}: the game did not quit through the exit window")
        if self.at != len(self.scenes):
            fail(f"the run went on after the start screen: {self.scenes[self.at].where()}")


def main():
    if len(sys.argv) != 4:
        fail("usage: check_campaign.py TRACE PREFS_FILE TEXT_FILE")
    trace_path, prefs_path, text_path = sys.argv[1:]
    events = read_trace(trace_path)
    scenes = split_scenes(events)

    first = scenes[0]
    if first.index != START:
        fail(f"the run did not start on the start screen: {first.where()}")
    title, chosen = first.position("autoplay", press="title"), first.position("day_chosen", day=1)
    if title < 0 or not first.has("title_tapped") or chosen < title:
        fail("on the start screen the built-in player did not tap the title, then choose day 1")
    walk = Walk(scenes)
    walk.at = 1
    for day in range(1, LAST_DAY + 1):
        walk.day(day)
    walk.ending()
    walk.back_on_start_screen()

    slots = notebook_pages(text_path)
    unlocked = max((e["index"] for e in events if e["ev"] == "notebook" and e.get("do") == "unlock"), default=-1)
    if unlocked != slots - 1:
        fail(f"notebook slots unlocked up to {unlocked}, of 0 to {slots - 1}")
    stored = read_prefs(prefs_path)
    if stored.get("levelDone") != str(LAST_DAY):
        fail(f"{prefs_path}: levelDone is {stored.get('levelDone')}, not {LAST_DAY}")
    if stored.get("notebookIndex") != str(slots - 1):
        fail(f"{prefs_path}: notebookIndex is {stored.get('notebookIndex')}, not {slots - 1}")

    last = events[-1]
    lost = ", ".join(f"day {d} ({n}x)" for d, n in sorted(walk.losses.items())) or "none"
    print(f"check_campaign: {len(scenes)} scenes in order, days 1 to {LAST_DAY} won, the ending, the start "
          f"screen again; {slots} notebook slots; lost and played again: {lost}; {last['f']} frames, "
          f"{last['t']:.0f} s of play")


if __name__ == "__main__":
    main()
