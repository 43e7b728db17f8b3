#!/usr/bin/env python3
"""Writes the built-in player's moves, read from a trace, as a scripted input file.

usage: autoplay-to-input.py TRACE.jsonl > PLAY.input

Run `kivalor --headless --day N --seed S --autoplay --until win --trace TRACE.jsonl` first. The
script replays what the player did, at the times it did it, through the same buttons and squares,
so a hand-played scenario can be recorded again when the game's timings change (a clip made longer
moves every ripe plant). The comment lines of the old file are for the author to carry over.
"""
import json
import sys


def main(path):
    lines = []
    with open(path, encoding="utf-8") as trace:
        for raw in trace:
            event = json.loads(raw)
            if event.get("ev") != "autoplay" or "do" not in event:
                continue
            t, what = float(event["t"]), event["do"]
            # The player rests the pointer for a frame or two before it presses.
            if what == "place":
                kind = event["kind"].capitalize()
                lines.append(f"{t + 0.033:.3f} button {kind}")
                lines.append(f"{t + 0.1:.3f} click {event['x']:g} {event['y']:g}")
            elif what in ("pick plant", "tap meat"):
                lines.append(f"{t + 0.033:.3f} click {event['x']:.2f} {event['y']:.2f}")
            elif what == "cancel":
                lines.append(f"{t + 0.033:.3f} button Cancel")
            else:
                sys.exit(f"autoplay-to-input: the player's move '{what}' has no scripted form yet")
    print("\n".join(lines))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[2])
    main(sys.argv[1])
