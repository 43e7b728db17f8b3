#!/usr/bin/env python3
"""Plays days with the built-in player and prints the balance table of docs/balance.md.

Usage: tools/balance/balance.py [--kivalor build/dev/bin/kivalor] [--days 1-18] [--seeds 1-5] [--eggs]
                               [--jobs 3]
       tools/balance/balance.py --curve [--days 1-29] [--seeds 1-5] [--step 0.05] [--jobs 3]
                               [--points docs/balance-curve.json] [--svg docs/balance.svg]

Each day and seed is one headless run (`--autoplay --until win`, stopped after 20 game minutes);
the row says whether the day was won, how many dragons were lost (`defender_gone` of a dragon, not
of a meat plant), the harm the enemies did to the player's dragons and plants (the `hit`s on
whatever hatched), the meat left in the final state and the day's length in game seconds. A second
run with no input at all must lose the day; days that open with a lesson (1, 4, 12, 19, and 30 its talk) are played
as by a player who has had it, answering "no" to the repeat window, and from day 19, where the
crystal screen waits for the player before the day starts, the idle player presses its play button
and nothing else. With --eggs a last column counts
the eggs the mascot flew, by kind (`egg` events; the Emerald's attacks are `emerald_attack`), so a
day that brings a new dragon shows whether the built-in player took it up.

With --curve it finds instead, for each day, the lowest `--autoplay-skill` that wins the day on every
seed (lowest_skill.py), prints them as a table, keeps them in the points file (days measured replace
their old figures, the others stay) and draws the points file's curve as the SVG (curve_svg.py).
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

import curve_svg
import lowest_skill

LESSON_DAYS = {1, 4, 12, 19, 30}
FIRST_CRYSTAL_DAY = 19
DRAGONS = {"ruby", "emerald", "crystal", "tornado", "topaz"}
KINDS = ["plant", "ruby", "emerald", "crystal", "tornado", "topaz"]


def span(text):
    """The numbers of "3", "1-5" or "1-3,7,9-11", in order."""
    numbers = []
    for part in text.split(","):
        lo, _, hi = part.partition("-")
        numbers += [n for n in range(int(lo), int(hi or lo) + 1) if n not in numbers]
    return numbers


def play(kivalor, day, seed, work):
    trace = os.path.join(work, f"d{day}s{seed}.jsonl")
    state = os.path.join(work, f"d{day}s{seed}.json")
    subprocess.run([kivalor, "--headless", "--day", str(day), "--seed", str(seed), "--autoplay",
                    "--until", "win", "--frames", "72000", "--trace", trace, "--state", state],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    won, length, lost, harm, eggs = False, None, 0, 0.0, {}
    hatched = set()
    with open(trace, encoding="utf-8") as f:
        for line in f:
            ev = json.loads(line)
            kind = ev.get("ev")
            if kind == "hatch":
                hatched.add(ev.get("id"))
            elif kind == "hit" and ev.get("id") in hatched:
                harm += ev.get("amount", 0)
            elif kind == "win" and ev.get("day") == day:
                won, length = True, ev.get("gt")
            elif kind == "gameover":
                length = ev.get("gt")
            elif kind == "defender_gone" and ev.get("kind") in DRAGONS:
                lost += 1
            elif kind in ("egg", "emerald_attack"):
                laid = ev.get("kind", "emerald")
                eggs[laid] = eggs.get(laid, 0) + 1
    with open(state, encoding="utf-8") as f:
        meat = json.load(f).get("meat")
    return won, lost, harm, meat, length, eggs


def lost_idle(kivalor, day, seed, work):
    args = [kivalor, "--headless", "--day", str(day), "--seed", str(seed), "--until", "gameover",
            "--frames", "72000"]
    lines = (["1 button Repeat No"] if day in LESSON_DAYS else []) + \
        (["8 button Crystal Play"] if day >= FIRST_CRYSTAL_DAY else [])
    if lines:
        seen = day if day in LESSON_DAYS else max(day - 1, FIRST_CRYSTAL_DAY)
        prefs = os.path.join(work, f"idle{day}s{seed}.prefs")
        with open(prefs, "w", encoding="utf-8") as f:
            f.write(f'# kivalor preferences 1\n"levelDone" = {day}\n"tutorialDone" = {seen}\n'
                    "# end: values=2 crc32=00000000\n")
        answer = os.path.join(work, f"idle{day}s{seed}.input")  # one a run: runs go in parallel
        with open(answer, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        args += ["--prefs", prefs, "--input", answer]
    return subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                          check=False).returncode == 0


def curve(args):
    with tempfile.TemporaryDirectory() as work:
        found = lowest_skill.lowest_for_days(args.kivalor, span(args.days), span(args.seeds), args.step,
                                             args.jobs, work, log=lambda text: print(text, file=sys.stderr, flush=True))
    points = {}
    if os.path.exists(args.points):
        with open(args.points, encoding="utf-8") as f:
            points = {int(day): skill for day, skill in json.load(f).items()}
    points.update(found)
    with open(args.points, "w", encoding="utf-8") as f:
        json.dump({str(day): points[day] for day in sorted(points)}, f, indent=1)
        f.write("\n")
    with open(args.svg, "w", encoding="utf-8") as f:
        f.write(curve_svg.draw(points))
    print("| day | lowest skill that wins on every seed |")
    print("|---:|---:|")
    for day in sorted(found):
        print(f"| {day} | {'not won at 1' if found[day] is None else f'{found[day]:.2f}'} |")
    return 0 if all(skill is not None for skill in found.values()) else 1


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--kivalor", default="build/dev/bin/kivalor")
    ap.add_argument("--days", default="1-18")
    ap.add_argument("--seeds", default="1-5")
    ap.add_argument("--eggs", action="store_true", help="add a column of the eggs laid, by kind")
    ap.add_argument("--jobs", type=int, default=3, help="runs played at once")
    ap.add_argument("--curve", action="store_true", help="find the lowest skill that wins each day")
    ap.add_argument("--step", type=float, default=0.05, help="--curve: how close the skill is found")
    ap.add_argument("--points", default="docs/balance-curve.json", help="--curve: the figures kept")
    ap.add_argument("--svg", default="docs/balance.svg", help="--curve: the figure drawn")
    args = ap.parse_args()
    if args.jobs < 1 or not 0 < args.step < 1:
        ap.error("--jobs needs at least 1 and --step a number between 0 and 1")
    if args.curve:
        return curve(args)
    print("| day | seed | kept the cave | dragons lost | harm taken | meat left | length (s) | no input |"
          + (" eggs laid |" if args.eggs else ""))
    print("|---:|---:|---|---:|---:|---:|---:|---|" + ("---|" if args.eggs else ""))

    def row(day, seed):
        won, lost, harm, meat, length, eggs = play(args.kivalor, day, seed, work)
        idle = lost_idle(args.kivalor, day, seed, work)
        shown = f"{length:.1f}" if isinstance(length, (int, float)) else "—"
        text = (f"| {day} | {seed} | {'won' if won else 'lost'} | {lost} | {harm:.0f} | {meat} | {shown} | "
                f"{'lost' if idle else 'NOT LOST'} |")
        if args.eggs:
            text += " " + ", ".join(f"{k} {eggs[k]}" for k in KINDS if k in eggs) + " |"
        return won and idle, text

    all_won = True
    with tempfile.TemporaryDirectory() as work, ThreadPoolExecutor(max_workers=args.jobs) as pool:
        runs = [pool.submit(row, day, seed) for day in span(args.days) for seed in span(args.seeds)]
        for run in runs:
            ok, text = run.result()
            all_won &= ok
            print(text, flush=True)
    return 0 if all_won else 1


if __name__ == "__main__":
    sys.exit(main())
