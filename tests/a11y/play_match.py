#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays Quorvane as a blind player would, on a private desktop, through the accessibility bus
alone: actions ("Press", "Throw", "Hold") in odd rounds, keys (Space, 1 to 5, N) in even ones.
Optionally with Orca running, whose debug log then says what it spoke.

    play_match.py --game PATH [--rounds N] [--orca] [--speed F] [--seed N] [--report FILE]

Prints one line per piece of news the game gave the screen reader and, with --orca, each line
Orca spoke; exits 77 when the desktop cannot be set up here (a missing program), 1 on failure.
"""

import argparse
import collections
import json
import os
import re
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import session  # noqa: E402

FACES = ["Nine", "Ten", "Jack", "Queen", "King", "Ace"]
THROW = re.compile(r"^(You|PC) threw ((?:%s)(?:, (?:%s)){4}): ([a-z ]+)" % ("|".join(FACES),
                                                                        "|".join(FACES)))
HOLD = re.compile(r"Die ([1-5]), (%s), (held|released)" % "|".join(FACES))
ROUND_RESULT = re.compile(r"(YOU WIN THIS ROUND|PC WINS THIS ROUND|DRAWN ROUND)")
# With two players each throw is told with its player's name, the throw-off's die too.
THROW_BY = re.compile(r"(?:^|\. )(\w+) threw ((?:%s)(?:, (?:%s)){4}): ([a-z ]+)"
                      % ("|".join(FACES), "|".join(FACES)))
ROLLED_BY = re.compile(r"(?:^|\. )(\w+) ROLLED (?:A|AN) (?:%s)\b"
                       % "|".join(f.upper() for f in FACES))
ROUND_RESULT_BY = re.compile(r"(\w+) WINS THIS ROUND|DRAWN ROUND")
# Any round's result, against the computer or between two players.
ANY_ROUND_RESULT = re.compile(ROUND_RESULT.pattern + "|" + ROUND_RESULT_BY.pattern)
NAME_PROMPT = re.compile(r"You have a New High Score of \d+")
MATCH_RESULT = re.compile(r"(?:^|\. )(YOU WIN|PC WINS|DRAWN GAME)(?:\.|$)")

KEY_SPACE, KEY_N = 0x20, 0x6E
PLAYER_NAME = "Orca"


def name_prompt_heard(spoken):
    """Orca named the name box as it took the focus, and then said the prompt."""
    named = [i for i, line in enumerate(spoken) if line.startswith("Your name")]
    return bool(named) and any(NAME_PROMPT.search(line) for line in spoken[named[0]:])


def die_faces(player):
    faces = []
    for die in range(1, 6):
        obj = player.find(lambda o, d=die: (o.get_name() or "").startswith("Die %d:" % d))
        obj.clear_cache()
        faces.append(obj.get_name().split(": ")[1].split(",")[0])
    return faces


def dice_to_hold(faces, at_least_one=False):
    """The dice of the most common face (the highest among equals), as a cautious player;
    with at_least_one, the highest die when no two are alike."""
    counts = collections.Counter(faces)
    best = max(counts, key=lambda f: (counts[f], FACES.index(f) if f in FACES else -1))
    return [i + 1 for i, f in enumerate(faces)
            if f == best and (counts[f] > 1 or at_least_one)]


def read_board(table):
    """The scoreboard as the accessibility bus shows it: the table among the dice table's
    children, its size, headers and first cells, and the names of the table's other children."""
    from gi.repository import Atspi
    board, loose = None, []
    for i in range(table.get_child_count()):
        child = table.get_child_at_index(i)
        if child is None:
            continue
        if child.get_role() == Atspi.Role.TABLE:
            board = child
        else:
            loose.append(child.get_name() or "")
    found = {"loose": loose}
    if board is not None:
        grid = board.get_table_iface()
        board.clear_cache()
        found.update({
            "name": board.get_name(),
            "size": [grid.get_n_rows(), grid.get_n_columns()],
            "rows": [grid.get_row_description(r) for r in (0, 1, 20)],
            "columns": [grid.get_column_description(c) for c in (0, 1)],
            "first": [grid.get_accessible_at(0, c).get_name() for c in (0, 1)],
        })
    return found


def remember_players(home, players):
    """The settings of two players who played last: a new game asks them through the Players
    box, with their names filled in."""
    config = os.path.join(home, ".config", "Quorvane")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "Quorvane.conf"), "w") as f:
        f.write("[Settings]\nOpponent=TwoPlayers\nFirstPlayer=%s\nSecondPlayer=%s\n" % players)


def throwers(news):
    """The players of the throws the news tells, in order (the throw-off's dice included),
    as the names are typed."""
    told = []
    for line in news:
        found = [(m.start(), m.group(1)) for m in THROW_BY.finditer(line)]
        found += [(m.start(), m.group(1)) for m in ROLLED_BY.finditer(line)]
        told += [name.lower() for _, name in sorted(found)]
    return told


def acts_by_player(result):
    """(player, "throw" or "hold", "actions" or "keys") for every throw and hold made in a
    two-player match: the k-th throw made is the k-th throw told, and a hold belongs to the
    player of the throw before it."""
    names = throwers(result["news"])
    made, throws, player = set(), 0, None
    for kind, how in result["acts"]:
        if kind == "throw":
            player = names[throws] if throws < len(names) else None
            throws += 1
        made.add((player, kind, how))
    return made


def play(game, rounds, speed, seed, with_orca, workdir=None, hurry_after=None, players=None):
    """Plays the given number of rounds (20: the whole match, to the name entry). After
    hurry_after rounds the player stops listening and holding, and only throws and goes on;
    the name entry is listened to again. With players (two names), the two play each other,
    seated through the Players box."""
    from player import Player, PlayError

    result = {"rounds": 0, "throws": 0, "holds": [], "acts": [], "errors": []}
    with session.Desktop(workdir, accessibility=True) as desk:
        log = None
        if with_orca:
            log = session.start_orca(desk)
            session.wait_for("Orca to start", lambda: session.orca_ready(log), 40, 0.2)
        score_file = os.path.join(desk.dir, "Quorvane.sco")
        if players:
            remember_players(desk.env["HOME"], players)
        args = [game, "--seed", str(seed), "--speed", str(speed), "--score-file", score_file]
        proc = desk.start("quorvane", args)
        # This process talks to that desktop's accessibility bus: libatspi finds it through
        # these when it first connects.
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[name] = desk.env[name]
        player = Player(proc.pid)
        try:
            player.find_app()
            screens = {}
            title = player.find_named("Quorvane", "panel")
            screens["title"] = title.get_name()
            play_game = player.find_named("Play Game", "push button")
            result["title_buttons"] = [
                player.find(lambda o, n=n: o.get_name() == n).get_name()
                for n in ("Instructions", "Play Game", "Scores", "Exit")]
            player.act(play_game, "Press")
            table = player.find_named("Dice table", "panel")
            cup = player.find_named("Dice cup", "push button", starts=True)
            dice = [player.find_named("Die %d:" % d, starts=True) for d in range(1, 6)]
            result["cup"] = {"role": cup.get_role_name(), "actions": player.actions(cup)}
            result["dice"] = [{"role": d.get_role_name(), "actions": player.actions(d)}
                              for d in dice]
            # The button for the next round is there, hidden, from the start: it is watched,
            # not looked for all over the tree on every look (that keeps the game busy).
            next_round = player.find(lambda o: o.get_name() == "Click for Next Round",
                                     showing_only=False)
            if next_round is None:
                raise PlayError("no button 'Click for Next Round'")

            def next_round_shown():
                next_round.clear_cache()
                return player.is_showing(next_round)
            new_game = player.find_named("Click for New Game", "push button")
            player.act(new_game, "Press")
            if players:
                # The box asks who plays, the two remembered; its Play button starts the match.
                from gi.repository import Atspi
                box = player.find_named("Two players", "radio button")
                edits = []
                player.find(lambda o: o.get_role() == Atspi.Role.TEXT and edits.append(o))
                result["players_box"] = {
                    "two players": box.get_state_set().contains(Atspi.StateType.CHECKED),
                    "names": [Atspi.Text.get_text(e, 0, -1) for e in edits]}
                player.act(player.find_named("Play", "push button"), "Press")
                player.wait_for("the Players box to close", lambda: player.find(
                    lambda o: o.get_name() == "Two players") is None)
            use_keys = False
            speech = session.SpeechLog(log) if log else None

            # A player who listens lets the screen reader say the latest news before acting:
            # until Orca's log has it (at most a few seconds), or a moment without Orca.
            def hurried():
                return hurry_after is not None and hurry_after <= result["rounds"]

            def listen(longest=8.0, always=False):
                if not with_orca or (hurried() and not always):
                    return
                player.pump(0.5)
                latest = player.news()[-1] if player.news() else None
                if latest:
                    session.poll(lambda: any(
                        latest in said for said in speech.lines()[-20:]) or
                        player.pump() or False, longest, 0.1)
            while result["rounds"] < rounds:
                # Whatever the table waits for next: a throw, the next round, the high scores.
                def awaited():
                    cup.clear_cache()
                    if cup.get_name() == "Dice cup: click to throw" and player.is_sensitive(cup):
                        return "throw"
                    if next_round_shown():
                        return "next"
                    if result["rounds"] == 19 and player.find(
                            lambda o: o.get_name() == "Your name"):
                        return "name"
                    return None
                step = player.wait_for("the table to wait for the player", awaited, 60)
                if step != "name":
                    listen()
                if step == "throw":
                    dice[0].clear_cache()
                    if player.is_sensitive(dice[0]) and not hurried():  # the second throw
                        # Two players each hold in every turn, so that both are seen to.
                        for die in dice_to_hold(die_faces(player), at_least_one=bool(players)):
                            result["holds"].append(die)
                            result["acts"].append(("hold", "keys" if use_keys else "actions"))
                            if use_keys:
                                player.key(0x30 + die)
                            else:
                                player.act(dice[die - 1], "Hold")
                            player.wait_for("die %d held" % die, lambda d=die: (
                                dice[d - 1].clear_cache() or
                                dice[d - 1].get_name().endswith(", held")))
                        listen()
                    result["throws"] += 1
                    result["acts"].append(("throw", "keys" if use_keys else "actions"))
                    if use_keys:
                        player.key(KEY_SPACE)
                    else:
                        player.act(cup, "Throw")
                    player.wait_for("the throw to start", lambda: (
                        cup.clear_cache() or cup.get_name() == "Dice cup"))
                elif step == "next":
                    result["rounds"] += 1
                    if result["rounds"] >= rounds:
                        break
                    if use_keys:
                        player.key(KEY_N)
                    else:
                        player.act(next_round, "Press")
                    use_keys = not use_keys
                    player.wait_for("the next round", lambda: not next_round_shown())
                elif step == "name":
                    result["rounds"] = 20
                    listen(15.0, always=True)
                    # The name box takes the focus: Orca names it and says the prompt.
                    if with_orca:
                        session.poll(lambda: name_prompt_heard(speech.lines()) or
                                           player.pump() or False, 15, 0.1)
                    box = player.find(lambda o: o.get_name() == "Your name")
                    text = box.get_editable_text_iface()
                    if text is not None:
                        text.insert_text(0, PLAYER_NAME, len(PLAYER_NAME))
                    # By the OK button's action: a switch user needs no key at all.
                    player.act(player.find_named("OK", "push button"), "Press")
                    player.wait_for("the name to be entered", lambda: player.find(
                        lambda o: o.get_name() == "Your name") is None)
                    break
            player.pump(1.5 if with_orca else 0.3)
            result["screens"] = screens
            result["table"] = table.get_name()
            if result["rounds"] < 20:
                result["board"] = read_board(table)
        finally:
            player.close()
            desk.end(proc)
        try:
            with open(score_file, errors="replace") as f:
                result["score_file"] = f.read()
        except FileNotFoundError:
            result["score_file"] = ""
        result["news"] = player.news()
        result["spoken"] = session.spoken_lines(log) if log else []
        if log:
            with open(log, errors="replace") as f:
                result["bad_content"] = f.read().count("bad content sent to speak")
    return result


def figures(result):
    """How much of what matters was told, and (with Orca) spoken."""
    def count(lines, pattern):
        return sum(1 for line in lines if pattern.search(line))
    out = {"rounds": result["rounds"], "throws made": result["throws"],
           "holds made": len(result["holds"]),
           "throws told": count(result["news"], THROW_BY),
           "holds told": count(result["news"], HOLD),
           "round results told": count(result["news"], ANY_ROUND_RESULT),
           "match result told": count(result["news"], MATCH_RESULT)}
    holds = lambda lines: sum(len(HOLD.findall(line)) for line in lines)  # noqa: E731
    out["holds told"] = holds(result["news"])
    if result.get("spoken"):
        out.update({"lines spoken": len(result["spoken"]),
                    "throws spoken": count(result["spoken"], THROW_BY),
                    "holds spoken": holds(result["spoken"]),
                    "name prompt spoken": int(name_prompt_heard(result["spoken"])),
                    "round results spoken": count(result["spoken"], ANY_ROUND_RESULT),
                    "match result spoken": count(result["spoken"], MATCH_RESULT),
                    "rejected by Orca (bad content)": result.get("bad_content", 0)})
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--rounds", type=int, default=2)
    parser.add_argument("--speed", type=float, default=4)
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--orca", action="store_true")
    parser.add_argument("--report")
    args = parser.parse_args()
    missing = session.missing_programs(accessibility=True) + (["orca"] if args.orca and not
                                              shutil.which("orca") else [])
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return 77
    started = time.monotonic()
    result = play(args.game, args.rounds, args.speed, args.seed, args.orca)
    for line in result["news"]:
        print("NEWS: " + line)
    for line in result["spoken"]:
        print("SPOKEN: " + line)
    result["figures"] = figures(result)
    result["seconds"] = round(time.monotonic() - started, 1)
    print(json.dumps(result["figures"], indent=1))
    if args.report:
        with open(args.report, "w") as f:
            json.dump(result, f, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
