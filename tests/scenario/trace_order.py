#!/usr/bin/env python3
"""Reading a headless run's trace (one JSON event a line) in the scenario checks.

    from trace_order import Trace, Event
    trace = Trace(sys.argv[1], "new-defender")
    order = trace.firsts_in_order([Event("win", day=3), Event("scene", index=32), ...])
    trace.fail("a day was lost")

Every failure exits with one line naming the check, what is wrong and the trace file. Two ways of
asking for events in order:
- firsts_in_order: the first event matching each pattern, and these firsts in the order given
  (a pattern's first event may not come before the first of the pattern listed before it);
- each_in_turn: each pattern's event found after the one found for the pattern before it.

From the shell (trace-in-order.sh): trace_order.py [--name NAME] [--firsts] TRACE TEXT... checks
that the trace has lines holding each TEXT, one after another in the order given (with --firsts:
the first line holding each, in the order given).
"""
import json
import sys


class Event:
    """An event's name and the fields it must have, each with that value."""

    def __init__(self, ev, **fields):
        self.ev = ev
        self.fields = fields

    def matches(self, event, line):
        return event.get("ev") == self.ev and all(event.get(k) == v for k, v in self.fields.items())

    def __str__(self):
        return " ".join([self.ev, *(f"{k}={v!r}" for k, v in self.fields.items())])


class Text:
    """A piece of text the event's line must hold, as it stands in the trace."""

    def __init__(self, text):
        self.text = text

    def matches(self, event, line):
        return self.text in line

    def __str__(self):
        return self.text


class Trace:
    def __init__(self, path, name, need=("ev",)):
        """Reads the trace; every event must have the keys in `need`."""
        self.path = path
        self.name = name
        self.lines = []
        self.events = []
        try:
            with open(path) as f:
                self.lines = [line.rstrip("\n") for line in f]
        except OSError as err:
            self.fail(f"the trace cannot be read ({err.strerror})")
        for number, line in enumerate(self.lines, 1):
            try:
                event = json.loads(line)
            except json.JSONDecodeError as err:
                self.fail(f"line {number} is not JSON ({err})")
            if not isinstance(event, dict):
                self.fail(f"line {number} is not an event: {line}")
            for key in need:
                if key not in event:
                    self.fail(f"line {number} has no '{key}': {line}")
            self.events.append(event)

    def fail(self, message):
        sys.exit(f"{self.name}: {message} (the trace is {self.path})")

    def of(self, ev, **fields):
        """Every event matching, in the trace's order."""
        pattern = Event(ev, **fields)
        return [e for e, line in zip(self.events, self.lines) if pattern.matches(e, line)]

    def find(self, pattern, start=0):
        """The index of the first event from `start` on that matches, or None."""
        for i in range(start, len(self.events)):
            if pattern.matches(self.events[i], self.lines[i]):
                return i
        return None

    def first(self, ev, **fields):
        """The index of the first event matching; fails when there is none."""
        return self.firsts_in_order([Event(ev, **fields)])[0]

    def firsts_in_order(self, patterns):
        """The indices of each pattern's first event; fails when one is missing or comes before the
        first event of the pattern listed before it."""
        order = []
        for pattern in patterns:
            i = self.find(pattern)
            if i is None:
                self.fail(f"no {pattern}")
            if order and i < order[-1]:
                self.fail(f"out of order: the first {pattern} (line {i + 1}) comes before the first "
                          f"{patterns[len(order) - 1]} (line {order[-1] + 1})")
            order.append(i)
        return order

    def each_in_turn(self, patterns, after=-1):
        """The indices of an event for each pattern, each after the one before (the first after the
        index `after`); fails naming the first pattern with no event after the one before it."""
        order = []
        for pattern in patterns:
            at = order[-1] if order else after
            i = self.find(pattern, at + 1)
            if i is None:
                self.fail(f"no {pattern} after line {at + 1}")
            order.append(i)
        return order

    def won(self):
        """Fails unless the trace has a win."""
        if not self.of("win"):
            self.fail("no win in the trace")


def main(argv):
    name, firsts = "trace-in-order", False
    while argv[:1] in (["--name"], ["--firsts"]):
        if argv[0] == "--firsts":
            firsts, argv = True, argv[1:]
        elif len(argv) > 1:
            name, argv = argv[1], argv[2:]
        else:
            break
    if len(argv) < 2 or argv[0].startswith("--"):
        sys.exit("usage: trace_order.py [--name NAME] [--firsts] TRACE TEXT...")
    trace, texts = Trace(argv[0], name), [Text(t) for t in argv[1:]]
    if firsts:
        trace.firsts_in_order(texts)
    else:
        trace.each_in_turn(texts)


if __name__ == "__main__":
    main(sys.argv[1:])
