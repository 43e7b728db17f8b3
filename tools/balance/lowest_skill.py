"""The lowest skill of the built-in player that wins a day on every seed asked for.

A day is played headless with `--autoplay --autoplay-skill S --until end` (the run stops at the win or
the loss); a skill wins the day when every seed's run has its `win`. The skill is found by bisection
between 0 and 1, down to `step`: skill 1 must win (else the day has no lowest skill, None), a day
that skill 0 wins has 0, and in between the interval is halved on the seeds' verdict. A lower skill
is assumed to play no better than a higher one; a seed the player wins by luck below a loss is not
looked for.
"""
import json
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor


def won(kivalor, day, seed, skill, work):
    trace = os.path.join(work, f"curve-d{day}s{seed}k{skill:.4f}.jsonl")
    subprocess.run([kivalor, "--headless", "--day", str(day), "--seed", str(seed), "--autoplay",
                    "--autoplay-skill", f"{skill:.4f}", "--until", "end", "--frames", "72000",
                    "--trace", trace], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    try:
        with open(trace, encoding="utf-8") as f:
            result = any(ev.get("ev") == "win" and ev.get("day") == day
                         for ev in (json.loads(line) for line in f if '"win"' in line))
    except OSError:
        result = False
    try:
        os.remove(trace)
    except OSError:
        pass
    return result


def lowest(kivalor, day, seeds, step, pool, work, log=None):
    """The lowest skill (a multiple of `step`'s halvings) that wins `day` on all `seeds`, or None."""
    def wins(skill):
        runs = [pool.submit(won, kivalor, day, seed, skill, work) for seed in seeds]
        verdicts = [r.result() for r in runs]
        if log:
            log(f"day {day} skill {skill:.3f}: " + " ".join("won" if v else "lost" for v in verdicts))
        return all(verdicts)

    if not wins(1.0):
        return None
    if wins(0.0):
        return 0.0
    lo, hi = 0.0, 1.0
    while hi - lo > step:
        mid = (lo + hi) / 2
        if wins(mid):
            hi = mid
        else:
            lo = mid
    return hi


def lowest_for_days(kivalor, days, seeds, step, jobs, work, log=None):
    """{day: lowest skill}; `jobs` runs at a time, every day searched at once."""
    days = list(days)
    with ThreadPoolExecutor(max_workers=jobs) as pool, \
            ThreadPoolExecutor(max_workers=max(len(days), 1)) as searches:
        found = {d: searches.submit(lowest, kivalor, d, list(seeds), step, pool, work, log) for d in days}
        return {d: f.result() for d, f in found.items()}
