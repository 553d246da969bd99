#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind player on a real desktop (Xvfb, openbox, the accessibility bus), playing through
AT-SPI actions and keys only, never a pixel. With Orca installed it runs Orca too and checks
what Orca spoke, from its debug log.

    test_screen_reader.py QUORVANE_BINARY             the first two rounds, listened to
    test_screen_reader.py QUORVANE_BINARY --to-name   a whole match, to the high-score name
    test_screen_reader.py QUORVANE_BINARY --two-players
                                                      two players' first rounds, listened to

The first two rounds are played by actions in round 1 and by keys in round 2. They check that
the controls are what assistive technology needs (roles, actions, names) and that the news
the game gives the screen reader carries the faces of every throw with the hand, each hold and
the round's result with the totals. The whole match is played at the Fast pace without
listening, up to the name entry: every round's result and the match result must be told, Orca
must name the name box and say the prompt, and the name typed through the accessibility bus
must reach the score file.

Two players, seated through the Players box by its Play action, play their first two rounds
the same way: each must throw and hold by the same actions and keys, and the news (and Orca)
must name the player with each throw, the throw-off's dice, each round's result and the totals.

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


def check_first_rounds(failures, result, with_orca):
    import play_match
    news = result["news"]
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

    # The scoreboard is one table, rows by round, columns by side; the dice table's own lines
    # are not mixed with its cells, and the board's head says the totals.
    board = result.get("board", {})
    check(failures, board.get("size") == [21, 2] and
          board.get("rows") == ["Round 1", "Round 2", "TOTAL"] and
          board.get("columns") == ["YOU", "PC"] and
          all(re.match(r"Round 1, (you|PC): ", cell) for cell in board.get("first", [])),
          "the scoreboard is a table of rounds and sides: %s" % board)
    check(failures, not any(name.startswith(("Round ", "Total,"))
                            for name in board.get("loose", [])),
          "no round cell is a loose line of the dice table: %s" % board.get("loose"))
    check(failures, any(re.match(r"Totals: you \d+, PC \d+$", name)
                        for name in board.get("loose", [])),
          "the dice table says the totals beside its lines: %s" % board.get("loose"))

    if with_orca:
        spoken = result["spoken"]
        check(failures, any(play_match.THROW.search(line) for line in spoken),
              "Orca speaks the faces of a throw")
        check(failures, any(play_match.HOLD.search(line) for line in spoken),
              "Orca speaks a hold")
        check(failures, any(play_match.ROUND_RESULT.search(line) for line in spoken),
              "Orca speaks a round's result")


def check_whole_match(failures, result, with_orca):
    import play_match
    check(failures, result["rounds"] == 20, "the whole match played, to the name entry")
    # A player who does not wait to listen still has every round's result told.
    check(failures, len([line for line in result["news"]
                         if play_match.ROUND_RESULT.search(line)]) == 20,
          "each of the 20 rounds' results is told")
    check(failures, any(play_match.MATCH_RESULT.search(line) for line in result["news"]),
          "the match result is told")
    rows = [line for line in result["score_file"].splitlines() if line.strip()]
    check(failures, any(line.startswith('"%s"' % play_match.PLAYER_NAME) for line in rows),
          "the name typed through the accessibility bus is in the score file: %s" % rows)
    if with_orca:
        check(failures, play_match.name_prompt_heard(result["spoken"]),
              "Orca names the name box and says the high-score prompt")


def check_names_told(failures, who, lines):
    """Each player's throws, and their die in the throw-off, come with their name in lines."""
    import play_match

    for name in PLAYERS:
        check(failures, any(m.group(1) == name for line in lines
                            for m in play_match.THROW_BY.finditer(line)),
              "%s tells the faces and the hand of %s's throws with the name" % (who, name))
        check(failures, any(m.group(1) == name.upper() for line in lines
                            for m in play_match.ROLLED_BY.finditer(line)),
              "%s tells %s's die in the throw-off with the name" % (who, name))


def check_two_players(failures, result, with_orca):
    import play_match
    news = result["news"]
    check(failures, result["rounds"] == 2, "two rounds played")
    box = result.get("players_box", {})
    check(failures, box.get("two players") and box.get("names") == list(PLAYERS),
          "the Players box offers the two remembered players: %s" % box)
    made = play_match.acts_by_player(result)
    for name in PLAYERS:
        for act in ("throw", "hold"):
            for how in ("actions", "keys"):
                check(failures, (name.lower(), act, how) in made,
                      "%s can %s by %s (made: %s)" % (name, act, how, sorted(made, key=str)))
    check_names_told(failures, "the news", news)
    check(failures, not any(play_match.THROW.search(line) for line in news),
          "no throw is told as the player's or the computer's")
    results = [line for line in news if play_match.ROUND_RESULT_BY.search(line)]
    totals = re.compile(r"Totals: %s \d+, %s \d+" % PLAYERS)
    check(failures, len(results) >= 2 and all(totals.search(line) for line in results),
          "each round's result is told with the players' totals")
    for line in results:
        winner = play_match.ROUND_RESULT_BY.search(line).group(1)
        check(failures, winner in (None, PLAYERS[0].upper(), PLAYERS[1].upper()),
              "a round's result names a player: %s" % line)

    if with_orca:
        spoken = result["spoken"]
        check_names_told(failures, "Orca", spoken)
        check(failures, any(play_match.HOLD.search(line) for line in spoken),
              "Orca speaks a hold")
        check(failures, any(play_match.ROUND_RESULT_BY.search(line) and totals.search(line)
                            for line in spoken),
              "Orca speaks a round's result with the players' totals")


PLAYERS = ("Anna", "Bob")

# How each case plays (the arguments of play_match.play) and what it checks. The first rounds
# and the two players' are listened to; the whole match is played at the fastest pace a
# player can choose (4 times the normal speed) without listening, to the name entry.
CASES = {
    None: (dict(rounds=2, speed=4, seed=11), check_first_rounds),
    "--to-name": (dict(rounds=20, speed=4, seed=5, hurry_after=0), check_whole_match),
    "--two-players": (dict(rounds=2, speed=4, seed=11, players=PLAYERS), check_two_players),
}


def main():
    game = sys.argv[1]
    missing = session.missing_for_the_bus()
    if missing:
        print("SKIPPED: missing " + ", ".join(missing))
        return 77
    import play_match

    with_orca = shutil.which("orca") is not None and not os.environ.get("QUORVANE_NO_ORCA")
    failures = []
    chosen = sys.argv[2] if len(sys.argv) > 2 else None
    if chosen not in CASES:
        print(__doc__)
        return 2
    arguments, check_case = CASES[chosen]
    result = play_match.play(game, with_orca=with_orca, **arguments)
    check_case(failures, result, with_orca)
    for line in result["news"]:
        print("NEWS: " + line)
    for line in result["spoken"]:
        print("SPOKEN: " + line)
    if with_orca:
        check(failures, result.get("bad_content", 0) == 0,
              "Orca rejects nothing the game sends (%s rejected)" % result.get("bad_content"))

    print(play_match.figures(result))
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
