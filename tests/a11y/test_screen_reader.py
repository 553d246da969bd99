#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind player's first two rounds on a real desktop (Xvfb, openbox, the accessibility bus),
played through AT-SPI actions in round 1 and keys in round 2, never a pixel. Checks that the
controls are what assistive technology needs (roles, actions, names) and that the news the
game gives the screen reader carries the faces of every throw with the hand, each hold and the
round's result with the totals. With Orca installed it runs Orca too and checks what Orca spoke,
from its debug log.

    test_screen_reader.py QUORVANE_BINARY

Exit 0: passed; 1: failed; 77: skipped (the desktop's programs or python3-gi are missing).
"""

import os
import re
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import session  # noqa: E402


def check(failures, ok, what):
    if not ok:
        failures.append(what)


def main():
    game = sys.argv[1]
    missing = session.missing_programs()
    try:
        import player  # noqa: F401  (python3-gi and the AT-SPI typelib)
    except (ImportError, ValueError) as error:
        missing.append(str(error))
    if missing:
        print("SKIPPED: missing " + ", ".join(missing))
        return 77
    import play_match

    with_orca = shutil.which("orca") is not None and not os.environ.get("QUORVANE_NO_ORCA")
    result = play_match.play(game, rounds=2, speed=4, seed=11, with_orca=with_orca)
    news = result["news"]
    for line in news:
        print("NEWS: " + line)
    for line in result["spoken"]:
        print("SPOKEN: " + line)

    failures = []
    check(failures, result["rounds"] == 2, "two rounds played")
    check(failures, result["title_buttons"] == ["Instructions", "Play Game", "Scores", "Exit"],
          "title buttons named without line breaks: %s" % result["title_buttons"])
    check(failures, result["cup"] == {"role": "push button", "actions": ["Throw"]},
          "the cup is a push button with the action Throw: %s" % result["cup"])
    for die in result["dice"]:
        check(failures, die["role"] == "check box" and die["actions"] in (["Hold"], ["Release"]),
              "a die is a check box that holds and releases: %s" % die)

    throws = [m for m in map(play_match.THROW.search, news) if m]
    check(failures, len([m for m in throws if m.group(1) == "You"]) >= 3,
          "the faces and the hand of the player's throws are told")
    check(failures, len([m for m in throws if m.group(1) == "PC"]) >= 2,
          "the faces and the hand of the computer's throws are told")
    held = {int(m.group(1)) for line in news for m in play_match.HOLD.finditer(line)
            if m.group(3) == "held"}
    check(failures, set(result["holds"]) <= held,
          "every hold is told: made %s, told %s" % (result["holds"], sorted(held)))
    results = [line for line in news if play_match.ROUND_RESULT.search(line)]
    check(failures, len(results) >= 2 and all(re.search(r"Totals: you \d+, PC \d+", line)
                                              for line in results),
          "each round's result is told with the totals")

    if with_orca:
        spoken = result["spoken"]
        check(failures, any(play_match.THROW.search(line) for line in spoken),
              "Orca speaks the faces of a throw")
        check(failures, any(play_match.HOLD.search(line) for line in spoken),
              "Orca speaks a hold")
        check(failures, any(play_match.ROUND_RESULT.search(line) for line in spoken),
              "Orca speaks a round's result")
        check(failures, result.get("bad_content", 0) == 0,
              "Orca rejects nothing the game sends (%s rejected)" % result.get("bad_content"))

    print(play_match.figures(result))
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
