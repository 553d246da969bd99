#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How late the game's timed waits ended, read from a recording (--record FILE).

    wait_lateness.py RECORDING

The stamps are the game's own clock, the one its waits are timed by, so the gap between
the change just before a wait and the change just after it is the wait as it really
lasted. Only waits whose two ends can be told apart for certain are used:

- the cup shake: each cup picture is shown, waited on and hidden again; CupCentre 700 ms,
  CupLeft and CupRight 160 ms each, CupThrow 300 ms;
- the tumbling dice: each step turns at least one die, then waits 50 ms; the steps of a
  throw are the picture changes from the moment the cup is put down up to the step that
  starts the end-of-roll sound (the wait after that last step ends in whatever the game
  does next, so it is left out).

The pauses of 1 to 3 s between the turns are told by their length instead: a gap between
two moments of the match in which something changed, with no click in it, that is at most
LONG_SLACK longer than one of them. They are reported apart ("long"), since nothing else
in the file marks where they begin and end.

Prints one JSON object: count, median, p99, max and min lateness in ms (actual - nominal)
of the shake and tumble waits, the same per kind of wait, and "long" for the pauses.
"""
import json
import math
import sys

CUP_WAITS = {"CupCentre": 700, "CupLeft": 160, "CupRight": 160, "CupThrow": 300}
TUMBLE_STEP = 50
END_OF_ROLL = "rolldiceend"
LONG_WAITS = (1000, 1200, 1500, 2000, 2500, 3000)
LONG_SLACK = 20


def lateness(events):
    """Yields (kind, nominal, actual) for every wait that can be attributed."""
    shown_at = {}  # cup picture -> t it was shown
    tumble = None  # step start times of the throw under way, or None
    for ev in events:
        kind = ev["ev"]
        if kind == "set" and ev.get("screen") == "frmGame":
            ctl, prop, value = ev["ctl"], ev["prop"], ev["value"]
            if ctl in CUP_WAITS and prop == "visible":
                if value:
                    shown_at[ctl] = ev["t"]
                elif ctl in shown_at:
                    yield ctl, CUP_WAITS[ctl], ev["t"] - shown_at.pop(ctl)
                    if ctl == "CupThrow":
                        tumble = []  # the cup is down: the dice leave it now
            elif tumble is not None and ctl.startswith("Dice(") and prop == "picture":
                # All turns of one step happen at once, though they may straddle a
                # millisecond; the next step is a whole wait later.
                if not tumble or ev["t"] - tumble[-1] >= TUMBLE_STEP // 2:
                    tumble.append(ev["t"])
        elif kind == "sound" and tumble is not None and ev["name"].lower() == END_OF_ROLL:
            for earlier, later in zip(tumble, tumble[1:]):
                yield "tumble", TUMBLE_STEP, later - earlier
            tumble = None


def long_waits(events):
    """Yields (nominal, actual) for every gap that is one of the long pauses."""
    moments = []  # (t, a click happened then)
    for ev in events:
        if ev["ev"] not in ("set", "click", "sound"):
            continue
        clicked = ev["ev"] == "click"
        if moments and moments[-1][0] == ev["t"]:
            moments[-1] = (ev["t"], moments[-1][1] or clicked)
        else:
            moments.append((ev["t"], clicked))
    for (start, _), (end, clicked) in zip(moments, moments[1:]):
        if clicked:
            continue  # a wait for the player, not for the clock
        for nominal in LONG_WAITS:
            if 0 <= end - start - nominal < LONG_SLACK:
                yield nominal, end - start


def percentile(sorted_values, p):
    """Nearest-rank percentile."""
    rank = max(1, math.ceil(p / 100 * len(sorted_values)))
    return sorted_values[rank - 1]


def summary(values):
    values = sorted(values)
    if not values:
        return {"count": 0}
    return {
        "count": len(values),
        "median": percentile(values, 50),
        "p99": percentile(values, 99),
        "max": values[-1],
        "min": values[0],
    }


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        lines = [line for line in f if line.strip()]
    # A game stopped from outside may leave its last line half written.
    events = []
    for number, line in enumerate(lines, 1):
        try:
            events.append(json.loads(line))
        except json.JSONDecodeError:
            if number != len(lines):
                raise
    by_kind = {}
    for kind, nominal, actual in lateness(events):
        by_kind.setdefault(kind, []).append(actual - nominal)
    result = summary([v for values in by_kind.values() for v in values])
    result["by_kind"] = {kind: summary(values) for kind, values in sorted(by_kind.items())}
    result["long"] = summary([actual - nominal for nominal, actual in long_waits(events)])
    print(json.dumps(result))


if __name__ == "__main__":
    main()
