#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The scoreboard read cell by cell on a real desktop (Xvfb, openbox, the accessibility bus):
a screen reader's table commands and a listener's arrow keys need the board to take the
keyboard and a cell of it to take the focus.

    test_score_board.py QUORVANE_BINARY

Tab brings the keyboard from the dice table to the board, whose first cell takes the focus;
the arrow keys, Home and End move the focus through the cells; a cell takes the focus when
assistive technology asks it to; and the table's own keys still work from the board (Enter
starts a match).

Exit 0: passed; 1: failed; 77: skipped (the desktop's programs or python3-gi are missing).
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import session  # noqa: E402

KEY_TAB, KEY_RETURN = 0xff09, 0xff0d
KEY_HOME, KEY_LEFT, KEY_UP, KEY_RIGHT, KEY_DOWN, KEY_END = (
    0xff50, 0xff51, 0xff52, 0xff53, 0xff54, 0xff57)

# Each key from the cell before, and the cell that has the focus after it. A key at the edge
# of the board leaves the focus where it is.
MOVES = [
    (KEY_DOWN, "Round 2, you: blank"),
    (KEY_RIGHT, "Round 2, PC: blank"),
    (KEY_RIGHT, "Round 2, PC: blank"),
    (KEY_END, "Total, PC: 0"),
    (KEY_DOWN, "Total, PC: 0"),
    (KEY_UP, "Round 20, PC: blank"),
    (KEY_LEFT, "Round 20, you: blank"),
    (KEY_HOME, "Round 1, you: blank"),
    (KEY_UP, "Round 1, you: blank"),
]


def run(game, failures):
    from gi.repository import Atspi
    from player import Player, PlayError

    def check(ok, what):
        if not ok:
            failures.append(what)

    with session.Desktop(accessibility=True) as desk:
        score_file = os.path.join(desk.dir, "Quorvane.sco")
        proc = desk.start("quorvane", [game, "--seed", "3", "--score-file", score_file])
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[name] = desk.env[name]
        player = Player(proc.pid)

        def focused():
            return player.focus_events[-1][1:] if player.focus_events else None

        def wait_focus(what, role, name):
            try:
                player.wait_for(what, lambda: focused() == (role, name), 10)
                return True
            except PlayError:
                check(False, "%s: the focus is on %s" % (what, focused()))
                return False

        try:
            player.find_app()
            player.act(player.find_named("Play Game", "push button"), "Press")
            player.find_named("Dice table", "panel")
            player.wait_for("the dice table to take the keyboard",
                            lambda: focused() == ("panel", "Dice table"))
            board = player.find(lambda o: o.get_role() == Atspi.Role.TABLE)
            if board is None:
                raise PlayError("no scoreboard table")
            check(board.get_state_set().contains(Atspi.StateType.FOCUSABLE),
                  "the board can take the focus")

            # Tab goes round the table's controls to the board.
            for _ in range(6):
                player.key(KEY_TAB)
                player.pump(0.3)
                if focused() and focused()[0] == "table cell":
                    break
            if not wait_focus("Tab to the board", "table cell", "Round 1, you: blank"):
                return
            for key, cell in MOVES:
                player.key(key)
                player.pump(0.2)
                wait_focus("key %#x to %s" % (key, cell), "table cell", cell)

            # A screen reader moves its focus to a cell of the table.
            cell = Atspi.Table.get_accessible_at(board, 6, 1)
            check(Atspi.Component.grab_focus(cell), "a cell takes the focus when asked")
            if wait_focus("the focus asked for", "table cell", "Round 7, PC: blank"):
                cell.clear_cache()
                check(cell.get_state_set().contains(Atspi.StateType.FOCUSED),
                      "the cell asked for is focused")

            # The table's keys go on working from the board: Enter starts a match.
            new_game = player.find_named("Click for New Game", "push button")
            player.key(KEY_RETURN)
            try:
                player.wait_for("Enter to start a match", lambda: (
                    new_game.clear_cache() or not player.is_showing(new_game)), 10)
            except PlayError as error:
                check(False, str(error))
        except PlayError as error:
            failures.append(str(error))
        finally:
            player.close()
            desk.end(proc)


def main():
    missing = session.missing_for_the_bus()
    if missing:
        print("SKIPPED: missing " + ", ".join(missing))
        return 77
    failures = []
    run(sys.argv[1], failures)
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
