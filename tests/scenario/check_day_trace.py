#!/usr/bin/env python3
"""Checks the trace of a headless day run against the day's data file.

Usage: check_day_trace.py TRACE DAY_FILE DAY

Every wave must be announced in order, and every record of an announced wave spawned in order, with
its template and on a lane the rules allow: a repeated lane follows the record it names, "same lane
as the previous one" follows the enemy sent before it (also from the wave before), and any other
record takes a lane of the pool that goes round all five lanes and never gives the lane just taken.
Nothing spawns after the day has ended. A day that was won sent everything; a day that was lost
stops where the first enemy reached the cave, with the life at 0. Night falls once, just before the
announcement of the day's first night wave (at the start when that is the first wave), and never on
a day without one; day breaks at a won night's end only when the day says so.
"""
import sys
import tomllib

from trace_order import Trace


def fail(message):
    print(f"check_day_trace: {message}", file=sys.stderr)
    sys.exit(1)


def main():
    if len(sys.argv) != 4:
        fail("usage: check_day_trace.py TRACE DAY_FILE DAY")
    trace_path, day_path, day = sys.argv[1], sys.argv[2], int(sys.argv[3])
    with open(day_path, "rb") as f:
        day_data = tomllib.load(f)
    waves = day_data["waves"]
    events = Trace(trace_path, "check_day_trace", need=("f", "t", "ev")).events

    scenes = [e for e in events if e["ev"] == "scene"]
    if not scenes or scenes[0]["index"] != day:
        fail(f"the run did not start in scene {day}: {scenes[:1]}")
    ends = [e for e in events if e["ev"] in ("win", "gameover")]
    if len(ends) != 1:
        fail(f"the day should end once, not {len(ends)} times")
    end = ends[0]
    if end["day"] != day:
        fail(f"the end names day {end['day']}")

    wave_index = -1
    spawned = []  # per wave: the spawn events
    pool, chosen, previous = [], [], 0
    ended = False
    for e in events:
        if e["ev"] in ("win", "gameover"):
            ended = True
        elif e["ev"] == "wave":
            if e["index"] != wave_index + 1:
                fail(f"frame {e['f']}: wave {e['index']} announced after wave {wave_index}")
            if wave_index >= 0 and not ended and len(spawned[wave_index]) != len(waves[wave_index]["enemies"]):
                fail(f"wave {wave_index}: {len(spawned[wave_index])} of its "
                     f"{len(waves[wave_index]['enemies'])} enemies came before the next wave")
            wave_index = e["index"]
            spawned.append([])
            pool, chosen = [1, 2, 3, 4, 5], []
        elif e["ev"] == "spawn":
            if ended:
                fail(f"frame {e['f']}: {e['name']} spawned after the day ended")
            if wave_index < 0:
                fail(f"frame {e['f']}: {e['name']} spawned before any wave")
            i = len(spawned[wave_index])
            records = waves[wave_index]["enemies"]
            if i >= len(records):
                fail(f"wave {wave_index}: more spawns than its {len(records)} records")
            record = records[i]
            if e["template"] != record["prefab"] or e["name"] != f"{record['prefab']} {i}":
                fail(f"wave {wave_index} record {i}: got {e['template']} named '{e['name']}'")
            lane = e["lane"]
            if record.get("repeatOtherLane"):
                want = chosen[record.get("repeatLaneFrom", 0)]
                if lane != want:
                    fail(f"wave {wave_index} record {i}: lane {lane}, not the repeated lane {want}")
            elif record.get("sameLaneAsPrevious"):
                if lane != previous:
                    fail(f"wave {wave_index} record {i}: lane {lane}, not the previous enemy's {previous}")
            elif lane not in pool:
                fail(f"wave {wave_index} record {i}: lane {lane} is not one of {pool}")
            if lane in pool:
                pool.remove(lane)
            if not pool:
                pool = [l for l in range(1, 6) if l != lane]
            chosen.append(lane)
            previous = lane
            spawned[wave_index].append(e)

    if end["ev"] == "win":
        if wave_index != len(waves) - 1 or any(len(s) != len(w["enemies"]) for s, w in zip(spawned, waves)):
            fail("the day was won before every wave and every enemy came")
    else:
        lives = [e for e in events if e["ev"] == "life"]
        if not lives or lives[-1]["value"] != 0 or lives[-1]["f"] != end["f"]:
            fail("the day was lost without its life going to 0 at that moment")
    check_night(events, day_data, end)
    count = sum(len(s) for s in spawned)
    print(f"check_day_trace: day {day} {end['ev']} at frame {end['f']}: {wave_index + 1} of {len(waves)} waves "
          f"announced, {count} enemies spawned as their records say")


def check_night(events, day_data, end):
    first_night = day_data.get("firstNightWave", 99)
    nights = [e for e in events if e["ev"] == "night"]
    announced = {e["index"]: e for e in events if e["ev"] == "wave"}
    if first_night in announced:
        if len(nights) != 1:
            fail(f"{len(nights)} nightfalls on a day whose night starts at wave {first_night}")
        before = announced.get(first_night - 1)
        if nights[0]["f"] > announced[first_night]["f"] or (before and nights[0]["f"] < before["f"]):
            fail(f"night fell at frame {nights[0]['f']}, not just before wave {first_night}")
    elif first_night >= len(day_data["waves"]) and nights:
        fail(f"night fell at frame {nights[0]['f']} on a day without a night wave")
    dawns = [e for e in events if e["ev"] == "day"]
    if end["ev"] == "win" and nights and day_data.get("dawnAtEnd", False):
        if len(dawns) != 1 or dawns[0]["f"] != end["f"]:
            fail("day did not break when the night was won")
    elif dawns:
        fail(f"day broke at frame {dawns[0]['f']} though the day does not end at dawn")


if __name__ == "__main__":
    main()
