#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole match of two players at one screen, played on a real desktop as two people would.

Starts its own Xvfb (on a free display), session bus, openbox and the real program at the
Fast pace (chosen in the settings file, as Options > Pace keeps it), recording with --record.
It seats Anna and Bob through the real Players box (Game > Players..., by the mouse and keys
through xdotool), and the two play all 20 rounds, each throwing and holding by mouse clicks in
some turns and by keys (Space, 1 to 5, N) in others, then enter their totals in the high
scores. What happened is read from the recording, never from the screen:
  - every click and key on the cup or a die carries the "player" whose turn the table shows;
  - the board's heads show both names;
  - the match result names the winner of the totals;
  - the name prompt comes for each total that makes the high-score table, and both names
    reach the score file with their totals.
Every wait is bounded; only the processes started here are ended.

Usage: two_players_on_desktop.py PROGRAM
Exits 77 (skipped) when there is no Xvfb or openbox.
"""

import os
import re
import shutil
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import Desktop, DesktopError, check, wait_for  # noqa: E402
from x_desktop import Frame, Recording, print_logs  # noqa: E402

SKIP = 77
PLAYERS = ("Anna", "Bob")
ROUNDS = 20
SEED = 3
# Where the table's controls stand on its screen (table/DiceTable.cpp): the centre of each.
CUP = (45, 345)
DICE = [(39, 60), (118, 60), (197, 60), (78, 149), (159, 149)]
NEXT_ROUND = (364, 362)
OK_BUTTON = (604, 346)  # on the high-score screen
MENU_GAME_X = 20  # the menu bar's first menu; the bar's height comes from the recording
TURN_BANNER = re.compile(r"^\*+\s+(\S+)'s\s+TURN\s+\*+$")
THROW_OFF_TURN = re.compile(r"^(\S+)'S TURN$")
# How long any one step of the table may take at the Fast pace, with room for a loaded machine.
STEP = 30.0


def shown_as(shown, name):
    """The board shows a name whole, or as much of its start as fits, with an ellipsis."""
    return shown == name or (len(shown) > 1 and shown.endswith("\u2026")
                             and name.startswith(shown[:-1]))


class Table:
    """The program on the desktop: its frame, its recording, and the player's hands on it."""

    def __init__(self, desktop, frame, record):
        self.d = desktop
        self.frame = frame
        self.rec = Recording(record)
        self.main = wait_for("the frame's line in the recording", lambda: [
            line for line in self.rec.update().lines
            if line.get("ev") == "screen" and line.get("name") == "frmMain"], STEP)[0]

    def value(self, screen, ctl, prop, default=None):
        return self.rec.update().value(screen, ctl, prop, default)

    def text(self, ctl, screen="frmGame"):
        return self.value(screen, ctl, "text", "")

    def screen_at(self, name):
        """Where a screen stands in the frame's client area, as it was last shown."""
        for line in reversed(self.rec.update().lines):
            if line.get("ev") == "screen" and line.get("name") == name and \
                    line.get("state") == "shown":
                return line["x"], line["y"]
        raise DesktopError("%s was never shown" % name)

    def click_at(self, screen, point):
        cx, cy, _, _ = self.frame.client()
        sx, sy = self.screen_at(screen)
        x = cx + self.main["client_x"] + sx + point[0]
        y = cy + self.main["client_y"] + sy + point[1]
        self.d.point_and_click(x, y)

    def key(self, *keys):
        check(self.d.ok("xdotool", "key", "--delay", "40", *keys),
              "xdotool could not press %s" % " ".join(keys))

    def clicked(self, ctl, mark, timeout=STEP):
        """The click (or key standing for one) on ctl since mark, once it has been recorded."""
        def found():
            for line in self.rec.update().since(mark):
                if line.get("ev") == "click" and line.get("ctl") == ctl:
                    return line
            self.frame.check_running()
            return None
        line = wait_for("the click on %s in the recording" % ctl, found, timeout)
        check(line["taken"], "the click on %s was not taken: %s" % (ctl, line))
        return line

    def awaited(self):
        """What the program waits for: "name", "throw", "next", or None while it plays."""
        rec = self.rec.update()
        if rec.shown("frmScores", "NameBox") and rec.value("frmScores", "NameBox", "enabled",
                                                          True):
            return "name"
        if rec.shown("frmGame", "CupStanding") and rec.value("frmGame", "CupStanding",
                                                             "enabled"):
            return "throw"
        if rec.shown("frmGame", "NextRound"):
            return "next"
        return None


def choose_players(desktop, table):
    """Game > Players... by a click on the menu bar and the keys of the menu, then the box by
    keys: "Two players", the two names, and Play (the default button) by Enter."""
    cx, cy, _, _ = table.frame.client()
    x, y = cx + MENU_GAME_X, cy + max(table.main["client_y"] // 2, 1)
    for attempt in range(3):
        mark = len(table.rec.update().lines)
        desktop.point_and_click(x, y)
        time.sleep(0.3)
        table.key("Down", "Down", "Return")  # New Game, then Players...
        try:
            table.clicked("mnuPlayers", mark, timeout=5)
            break
        except DesktopError:
            # The keys came before the menu was open (a busy machine): close whatever opened.
            if attempt == 2:
                raise
            table.key("Escape", "Escape")
    box = wait_for("the Players box", lambda: [
        w for w in desktop.x("xdotool", "search", "--onlyvisible", "--name", "^Quorvane$").split()
        if w != table.frame.id], STEP)[0]
    check(desktop.ok("xdotool", "windowactivate", "--sync", box, timeout=10),
          "the Players box could not be activated")
    # The keyboard starts on "Against the computer"; Down goes to "Two players" and chooses it,
    # Tab to the first name, which is empty in a new home.
    table.key("Down", "Tab")
    check(desktop.ok("xdotool", "type", "--delay", "30", PLAYERS[0]), "could not type a name")
    table.key("Tab")
    check(desktop.ok("xdotool", "type", "--delay", "30", PLAYERS[1]), "could not type a name")
    table.key("Return")
    wait_for("the Players box to close", lambda: box not in desktop.x(
        "xdotool", "search", "--onlyvisible", "--name", "^Quorvane$").split(), STEP)
    check(desktop.ok("xdotool", "windowactivate", "--sync", table.frame.id, timeout=10),
          "the frame could not be activated again")


class Match:
    """Plays the match. The mouse and the keys take turns, and swap from one round to the next,
    so that each player throws and holds by both."""

    def __init__(self, table):
        self.t = table
        self.round = 0  # rounds gone on to with "Click for Next Round"
        self.turns = 0  # turns begun, the throw-off's included
        self.on_turn = None
        self.throws_in_turn = 0
        self.used = set()  # (player, "keys" or "mouse", "throw" or "hold")
        self.prompts = 0

    def player_on_turn(self):
        """Whose turn the table shows, from its message lines; None in the throw-off."""
        banner = TURN_BANNER.match(self.t.text("Message(2)"))
        return banner.group(1) if banner else None

    def throw(self):
        rec = self.t.rec
        who = self.player_on_turn()
        if who is None or who != self.on_turn or self.throws_in_turn >= 2:
            self.turns += 1
            self.on_turn, self.throws_in_turn = who, 0
        by_keys = (self.turns + self.round) % 2 == 1
        how = "keys" if by_keys else "mouse"
        if who is not None and self.throws_in_turn == 1:
            # Holds before the second throw: a die or two that change from round to round.
            for die in sorted({self.round % 5 + 1, (self.round + self.turns) % 5 + 1}):
                if rec.update().shown("frmGame", "Held(%d)" % die):
                    continue
                mark = len(rec.lines)
                if by_keys:
                    self.t.key(str(die))
                else:
                    self.t.click_at("frmGame", DICE[die - 1])
                self.t.clicked("Dice(%d)" % die, mark)
                wait_for("die %d held" % die,
                         lambda d=die: self.t.rec.update().shown("frmGame", "Held(%d)" % d), STEP)
                self.used.add((who, how, "hold"))
        mark = len(rec.update().lines)
        if by_keys:
            self.t.key("space")
        else:
            self.t.click_at("frmGame", CUP)
        self.t.clicked("CupStanding", mark)
        self.throws_in_turn += 1
        if who is not None:
            self.used.add((who, how, "throw"))

    def next_round(self):
        self.throws_in_turn = 2  # whoever throws next begins a turn
        mark = len(self.t.rec.update().lines)
        if self.round % 2:
            self.t.key("n")
        else:
            self.t.click_at("frmGame", NEXT_ROUND)
        self.t.clicked("NextRound", mark)

    def enter_name(self):
        rec = self.t.rec.update()
        self.prompts += 1
        mark = len(rec.lines)
        if self.prompts == 1:
            self.t.key("Return")
        else:
            self.t.click_at("frmScores", OK_BUTTON)
        self.t.clicked("OKButton", mark)
        wait_for("the name entry to close", lambda: not self.t.rec.update().shown(
            "frmScores", "NameBox") or len(self.t.rec.lines) > mark and any(
            line.get("ev") == "set" and line.get("ctl") == "NameLabel"
            for line in self.t.rec.since(mark)), STEP)

    def play(self):
        deadline = time.monotonic() + 300  # ahead of ctest's timeout, so that it says where
        while time.monotonic() < deadline:
            self.t.frame.check_running()
            step = self.t.awaited()
            if step == "throw":
                self.throw()
            elif step == "next":
                self.round += 1
                self.next_round()
            elif step == "name":
                self.enter_name()
            elif self.finished():
                return
            else:
                time.sleep(0.05)
        raise DesktopError("the match did not end in time (round %d)" % self.round)

    def finished(self):
        return any(line.get("ev") == "scorefile" for line in self.t.rec.update().lines) and \
            not self.t.rec.shown("frmScores", "NameBox")


def check_recording(rec, used, score_file):
    """What the recording and the score file say of the match just played."""
    lines = rec.update().lines
    texts = {}
    clicks = 0
    first_match = None
    for i, line in enumerate(lines):
        if line.get("ev") == "set" and line.get("prop") == "text":
            texts[(line["screen"], line["ctl"])] = line["value"]
        if line.get("ev") != "click" or line.get("screen") != "frmGame":
            continue
        if line.get("ctl") == "CupStanding" or line.get("ctl", "").startswith("Dice("):
            if first_match is None:
                first_match = i
            banner = TURN_BANNER.match(texts.get(("frmGame", "Message(2)"), ""))
            throw_off = THROW_OFF_TURN.match(texts.get(("frmGame", "Message(3)"), ""))
            if banner:
                on_turn = banner.group(1)
            elif throw_off:
                on_turn = throw_off.group(1)
            else:
                on_turn = PLAYERS[0].upper()  # the throw-off opens with the first player
            check(line.get("player", "").upper() == on_turn,
                  "a click by %r on %s when the table showed %s's turn"
                  % (line.get("player"), line["ctl"], on_turn))
            clicks += 1
    check(clicks >= 4 * ROUNDS, "only %d clicks on the cup and the dice" % clicks)
    for player in PLAYERS:
        for how in ("mouse", "keys"):
            for what in ("throw", "hold"):
                check((player.upper(), how, what) in used,
                      "%s never made a %s by %s" % (player, what, how))

    # The board's heads: both names.
    check(shown_as(texts.get(("frmGame", "Label2"), ""), PLAYERS[0].upper()),
          "the left head shows %r" % texts.get(("frmGame", "Label2")))
    check(shown_as(texts.get(("frmGame", "Label3"), ""), PLAYERS[1].upper()),
          "the right head shows %r" % texts.get(("frmGame", "Label3")))

    # The result names the winner of the totals.
    totals = [int(texts.get(("frmGame", c), "0") or 0) for c in ("UserScore(0)", "PCScore(0)")]
    results = [line["value"] for line in lines if line.get("ev") == "set" and
               line.get("ctl") == "Message(1)" and line.get("prop") == "text" and
               ("WINS" in line["value"] or "DRAWN" in line["value"])]
    check(results, "no match result was shown")
    if totals[0] == totals[1]:
        check("DRAWN" in results[-1], "totals %s, result %r" % (totals, results[-1]))
    else:
        winner = PLAYERS[0 if totals[0] > totals[1] else 1].upper()
        check(re.search(r"\b%s\s+WINS\b" % winner, results[-1]),
              "totals %s, result %r" % (totals, results[-1]))

    # A name prompt for each total that makes the table (a new score file: every total above
    # nothing), the winner's first, each offering its player's name; then both in the file.
    prompts = [line["value"] for line in lines if line.get("ev") == "set" and
               line.get("screen") == "frmScores" and line.get("ctl") == "NameLabel"
               and line.get("prop") == "text" and "High Score" in line["value"]]
    wanted = [(PLAYERS[i], totals[i]) for i in sorted(range(2), key=lambda i: -totals[i])
              if totals[i] > 0]
    check(len(prompts) == len(wanted) and all(
        p.startswith("%s has a New High Score of %d." % w) for p, w in zip(prompts, wanted)),
        "name prompts %s for totals %s" % (prompts, totals))
    with open(score_file, encoding="utf-8", errors="replace") as f:
        rows = f.read()
    for name, total in wanted:
        check(re.search(r'"%s"\s*,.*\b%d\b' % (name, total), rows),
              "%s's total %d is not in the score file:\n%s" % (name, total, rows))
    check(len(wanted) == 2, "a total of nothing: %s" % totals)
    print("%d clicks on the cup and the dice; totals %s; %s; prompts %s"
          % (clicks, totals, results[-1], prompts))


def run(program):
    for needed in ("Xvfb", "openbox", "xdotool"):
        if not shutil.which(needed):
            print("SKIP: no " + needed)
            return SKIP
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="quorvane-two-players-") as home:
        desktop = None
        try:
            desktop = Desktop(home, "openbox")
            # The Fast pace, as Options > Pace keeps it.
            config = os.path.join(home, ".config", "Quorvane")
            os.makedirs(config)
            with open(os.path.join(config, "Quorvane.conf"), "w") as f:
                f.write("[Settings]\nPace=Fast\n")
            record = os.path.join(home, "match.jsonl")
            score_file = os.path.join(home, "Quorvane.sco")
            process = desktop.start("program", [program, "--record", record, "--score-file",
                                                score_file, "--seed", str(SEED)])
            frame = Frame(desktop, process)
            table = Table(desktop, frame, record)
            start = table.rec.lines[0]
            check(start.get("speed") == 4, "the match does not run at the Fast pace: %s" % start)
            choose_players(desktop, table)
            match = Match(table)
            match.play()
            check_recording(table.rec, match.used, score_file)
            frame.close()
        except DesktopError as failure:
            print_logs(home)
            print("FAIL: %s" % failure)
            return 1
        finally:
            if desktop:
                desktop.close()
    print("PASS: a whole two-player match in %.0f s" % (time.monotonic() - started))
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))  # ctest's timeout: clean up first
    sys.exit(run(sys.argv[1]))
