#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays Quorvane from outside, the way a person would: it reads the game's recording
(--record FILE) to see what is on the table and clicks with xdotool.

    play_match.py RECORDING WINDOW_ID [--until cup|rounds] [--rounds N] [--timeout S]

--until cup     click "Play Game" and "Click for New Game", then stop as soon as the
                throw-off waits for the cup click (the table then sits idle).
--until rounds  play the throw-off and N rounds: throw when the cup waits, hold die 1
                before every second throw, click "Click for Next Round"; stop when the
                N-th round has ended.

Exits 0 when done, 1 on a timeout (with what it last saw on stderr).
"""
import argparse
import json
import subprocess
import sys
import time

# Rectangles (left, top, width, height) in the client area below the menu bar.
PLAY_GAME = (163, 312, 150, 81)  # the title screen's "Play Game"
NEW_GAME = (304, 344, 120, 52)
NEXT_ROUND = (304, 336, 120, 52)
CUP = (0, 287, 91, 117)
DIE_1 = (0, 16, 79, 89)

POLL_SECONDS = 0.05  # light enough not to disturb the game it measures


class Recording:
    """Follows the recording as it grows and keeps the latest state of every control."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = b""
        self.state = {}  # (screen, ctl, prop) -> value
        self.shown = set()  # screens shown at least once
        self.client = None  # (client_x, client_y) of the frame
        self.clicks = []  # (screen, ctl, taken)
        self.last = None

    def poll(self):
        with open(self.path, "rb") as f:
            f.seek(self.offset)
            data = f.read()
        self.offset += len(data)
        data = self.partial + data
        lines = data.split(b"\n")
        self.partial = lines.pop()  # a line still being written
        for raw in lines:
            if raw.strip():
                self.take(json.loads(raw))

    def take(self, ev):
        self.last = ev
        kind = ev["ev"]
        if kind == "set":
            self.state[(ev["screen"], ev["ctl"], ev["prop"])] = ev["value"]
        elif kind == "screen" and ev["state"] == "shown":
            self.shown.add(ev["name"])
            if ev["name"] == "frmMain":
                self.client = (ev["client_x"], ev["client_y"])
        elif kind == "click":
            self.clicks.append((ev["screen"], ev["ctl"], ev["taken"]))

    def game(self, ctl, prop):
        return self.state.get(("frmGame", ctl, prop))


class Player:
    def __init__(self, recording, window, deadline):
        self.rec = recording
        self.window = window
        self.deadline = deadline

    def wait_for(self, what, test):
        while True:
            self.rec.poll()
            if test():
                return
            if time.monotonic() > self.deadline:
                sys.exit(f"play_match: timed out waiting for {what}; last line: {self.rec.last}")
            time.sleep(POLL_SECONDS)

    def click(self, rect, screen, ctl):
        left, top, width, height = rect
        cx, cy = self.rec.client
        x, y = cx + left + width // 2, cy + top + height // 2
        before = len(self.rec.clicks)
        subprocess.run(
            ["xdotool", "mousemove", "--window", self.window, str(x), str(y), "click", "1"],
            check=True,
        )
        # The game says in its recording that it saw the click; wait for that, so that a
        # slow moment never turns into a second click.
        self.wait_for(
            f"the click on {ctl}",
            lambda: any(c[:2] == (screen, ctl) for c in self.rec.clicks[before:]),
        )

    def start_match(self):
        self.wait_for("the title screen", lambda: "frmSplash" in self.rec.shown and self.rec.client)
        self.click(PLAY_GAME, "frmSplash", "PlayGame")
        self.wait_for("the dice table", lambda: self.rec.game("NewGame", "visible") is not False
                      and "frmGame" in self.rec.shown)
        self.click(NEW_GAME, "frmGame", "NewGame")

    def cup_waits(self):
        return self.rec.game("CupStanding", "enabled") is True

    def play_rounds(self, rounds):
        ended = 0
        while ended < rounds:
            self.wait_for(
                "the cup or the next round",
                lambda: self.cup_waits() or self.rec.game("NextRound", "visible") is True,
            )
            if self.cup_waits():
                if self.rec.game("Instruction1", "visible") is True:
                    # A second throw: keep one die, so that a throw of four is measured too.
                    if self.rec.game("Held(1)", "visible") is not True:
                        self.click(DIE_1, "frmGame", "Dice(1)")
                self.click(CUP, "frmGame", "CupStanding")
                self.wait_for("the throw to start", lambda: not self.cup_waits())
            else:
                ended += 1
                if ended == rounds:
                    return
                self.click(NEXT_ROUND, "frmGame", "NextRound")
                self.wait_for("the next round", lambda: self.rec.game("NextRound", "visible") is False)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("recording")
    parser.add_argument("window")
    parser.add_argument("--until", choices=["cup", "rounds"], default="rounds")
    parser.add_argument("--rounds", type=int, default=4)
    parser.add_argument("--timeout", type=float, default=240)
    args = parser.parse_args()

    player = Player(Recording(args.recording), args.window, time.monotonic() + args.timeout)
    player.start_match()
    if args.until == "cup":
        player.wait_for("the throw-off's cup", player.cup_waits)
    else:
        player.play_rounds(args.rounds)


if __name__ == "__main__":
    main()
