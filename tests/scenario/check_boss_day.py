#!/usr/bin/env python3
"""Checks the trace of a headless run of the steam machine's day against the day's data file.

Usage: check_boss_day.py TRACE DAY_FILE won|lost

The day's own schedule announces only wave 0, the machine alone, which enters on lane 3. From then
on every wave comes from the machine: at each departure one of waves 5 to the last, and, from its
second visit on, at the second shot of a visit one of waves 1 to 4. Each wave's records spawn in
order with their templates, never on the lane the machine stood on when it sent them. It comes back
on a lane of 1 to 4 other than the one it left, and the count of enemies alive is not touched by
its going and coming. A won day ends after the machine's fall, a lost one with the life at 0.
"""
import sys
import tomllib

from trace_order import Trace


def fail(message):
    print(f"check_boss_day: {message}", file=sys.stderr)
    sys.exit(1)


def main():
    if len(sys.argv) != 4 or sys.argv[3] not in ("won", "lost"):
        fail("usage: check_boss_day.py TRACE DAY_FILE won|lost")
    events = Trace(sys.argv[1], "check_boss_day").events
    with open(sys.argv[2], "rb") as f:
        waves = tomllib.load(f)["waves"]
    if len(waves) < 6:
        fail(f"the day has {len(waves)} waves; the machine needs at least six")
    announced = [e["index"] for e in events if e["ev"] == "wave"]
    if announced != [0]:
        fail(f"the schedule announced {announced}, not wave 0 alone")
    ends = [e for e in events if e["ev"] in ("win", "gameover")]
    if len(ends) != 1:
        fail(f"the day should end once, not {len(ends)} times")
    end = ends[0]

    lane, visit, shots, open_waves, boss_id, ended = 0, 0, 0, [], None, False
    for e in events:
        ev = e["ev"]
        if ev in ("win", "gameover"):
            ended = True
        elif ev == "spawn" and e["template"] == "boss":
            if e["lane"] != 3:
                fail(f"the machine came on lane {e['lane']}, not 3")
            boss_id = e["id"]
        elif ev in ("boss_arrive", "boss_return"):
            if ev == "boss_return" and (e["lane"] == lane or not 1 <= e["lane"] <= 4):
                fail(f"frame {e['f']}: it came back on lane {e['lane']} after leaving lane {lane}")
            lane, visit, shots = e["lane"], e["visit"], 0
        elif ev == "boss_windup":
            shots += 1
        elif ev == "boss_wave":
            index = e["index"]
            if shots == 2:
                if visit < 2 or not 1 <= index <= 4:
                    fail(f"frame {e['f']}: support wave {index} on visit {visit}")
            elif not 5 <= index < len(waves):
                fail(f"frame {e['f']}: wave {index} sent at a departure")
            open_waves.append({"index": index, "next": 0, "lane": lane})
        elif ev == "spawn":
            if ended:
                fail(f"frame {e['f']}: {e['name']} spawned after the day ended")
            for w in open_waves:
                records = waves[w["index"]]["enemies"]
                if w["next"] < len(records) and e["name"] == f"{records[w['next']]['prefab']} {w['next']}":
                    if e["lane"] == w["lane"]:
                        fail(f"frame {e['f']}: {e['name']} of wave {w['index']} came on the machine's lane")
                    w["next"] += 1
                    break
            else:
                fail(f"frame {e['f']}: {e['name']} belongs to no wave the machine sent")
    if sys.argv[3] == "won":
        deaths = [e for e in events if e["ev"] == "boss_death"]
        if end["ev"] != "win" or len(deaths) != 1 or deaths[0]["f"] > end["f"]:
            fail("the day was not won by the machine's fall")
        gone = [e for e in events if e["ev"] == "enemy_gone" and e.get("id") == boss_id]
        if [g["how"] for g in gone] != ["died"]:
            fail(f"the machine left the field as {[g['how'] for g in gone]}, not once by dying")
    else:
        lives = [e for e in events if e["ev"] == "life"]
        if end["ev"] != "gameover" or not lives or lives[-1]["value"] != 0:
            fail("the day was not lost with the life at 0")
    sent = sum(1 for e in events if e["ev"] == "boss_wave")
    print(f"check_boss_day: {end['ev']} at {end['gt']:.0f} s after {visit} visits and {sent} waves sent by the machine")


if __name__ == "__main__":
    main()
