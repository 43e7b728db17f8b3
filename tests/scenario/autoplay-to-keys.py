#!/usr/bin/env python3
"""Writes the built-in player's moves, read from a trace, as a scripted input of keys only.

usage: autoplay-to-keys.py TRACE.jsonl > PLAY.input

Like autoplay-to-input.py, but as a player at the keyboard would make them: a number key for the
egg button (its place on the bar), the arrow keys to walk the cursor to the square, Return to
press. A meat drop past the last column is reached from the last column. Each key goes down and up
over two frames, so the keys of one move are a few frames apart, and a move starts only once the
one before is done (a little later than the mouse made it). Since the keys come later than the
mouse did, a button may still be recharging or a plant not yet ripe when its key comes: those
moves are tried once more.
"""
import json
import sys

STEP = 2 / 60          # seconds between two keys: down one frame, up the next
COLUMNS, ROWS = 9, 5
START = (5, 3)         # where the cursor first shows
RETRY = 0.5            # seconds before a place or a plant's picking is tried again
MEAT_WAIT = 0.4        # seconds the keys wait for a meat drop that may fall a little later


def square_of(x, y):
    # The field's rounding (halves to even), kept on the field.
    return (min(max(round(x), 1), COLUMNS), min(max(round(y), 1), ROWS))


def main(path):
    events = []
    bar = []
    with open(path, encoding="utf-8") as trace:
        for raw in trace:
            event = json.loads(raw)
            if event.get("ev") == "button" and event["kind"] not in bar:
                bar.append(event["kind"])
            if event.get("ev") == "autoplay" and "do" in event:
                events.append(event)
    lines = []
    clock = 0.0
    cursor = START
    shown = False

    def key(name):
        nonlocal clock
        lines.append(f"{clock:.3f} key {name}")
        clock += STEP

    def walk_to(target):
        nonlocal cursor, shown
        if not shown:
            key("Left")  # the first key only shows the cursor where it is
            shown = True
        while cursor != target:
            dx = (target[0] > cursor[0]) - (target[0] < cursor[0])
            dy = (target[1] > cursor[1]) - (target[1] < cursor[1])
            if dx:
                key("Right" if dx > 0 else "Left")
            else:
                key("Up" if dy > 0 else "Down")
            cursor = (cursor[0] + dx, cursor[1] + (0 if dx else dy))

    for event in events:
        t, what = float(event["t"]), event["do"]
        clock = max(clock, t + 0.033)
        if what == "place":
            # The cursor walks first, then the button and the square: the button is pressed as late
            # as the keys allow, and pressed again a moment later in case it was still recharging
            # (a refused press does nothing, and nothing is chosen for the second Return to lay).
            walk_to(square_of(event["x"], event["y"]))
            for attempt in range(2):
                clock += attempt * RETRY
                key(str(bar.index(event["kind"]) + 1))
                key("Return")
        elif what == "pick plant":
            # Laid a little later than the mouse laid it, a plant may ripen a little later: a
            # second Return on an unripe or picked plant does nothing.
            walk_to(square_of(event["x"], event["y"]))
            key("Return")
            clock += RETRY
            key("Return")
        elif what == "tap meat":
            # No second try: with the meat gone, Return would pick up a dragon standing there. The
            # keys wait instead, since the enemy may fall a little later than it did for the mouse.
            clock = max(clock, t + MEAT_WAIT)
            walk_to(square_of(event["x"], event["y"]))
            key("Return")
        elif what == "cancel":
            key("Escape")
        else:
            sys.exit(f"autoplay-to-keys: the player's move '{what}' has no keyboard form yet")
    print("\n".join(lines))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[2])
    main(sys.argv[1])
