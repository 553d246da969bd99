// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/MatchState.h"
#include "match/Seats.h"
#include "rules/Round.h"

#include <QString>

#include <array>
#include <optional>

namespace quorvane {

// The five pictures of the dice cup; outside a throw exactly one of them is on show.
enum class Cup { Standing, Centre, Left, Right, Throw };

// What the instructions beside the dice ask of the player; the table knows where each goes.
enum class Instructions {
    ThrowOff,     // throw your die to see who goes first
    Throw,        // the first throw of a turn
    HoldAndThrow, // hold dice by clicking them, then throw the others: the dice take clicks
};

// What the match does to the dice table: captions, visibility, enabled states, tops,
// pictures and sounds, and nothing else. It only tells: the match never reads the table back,
// it keeps what it knows in MatchState. The dice table screen implements it on its real
// widgets (through the one place that records every change); numbers are the controls'
// indices as the players see them: dice and held markers 1..5, message lines 1..4,
// result lines 1..4, small dice 1..5 of result row 1 or 2, scoreboard rows 0..20 (0 is TOTAL).
class TableControls {
public:
    virtual ~TableControls() = default;

    virtual void setMessage(int line, const QString& text) = 0;
    // A line that names a player: `name` stands in for %1 of `text`, shortened as far as the
    // line needs to fit its box.
    virtual void setNamedMessage(int line, const QString& text, const QString& name) = 0;
    virtual void setInstructionVisible(int which, bool visible) = 0;
    // Puts the instructions for this moment of the player's turn on show.
    virtual void showInstructions(Instructions instructions) = 0;

    virtual void setDieVisible(int die, bool visible) = 0;
    // Shows stored picture AniDice(frame) on the die.
    virtual void setDieFrame(int die, int frame) = 0;
    virtual void setDiceEnabled(bool enabled) = 0;

    // A die has been held or released (by the player, or held by the computer): its HELD
    // marker follows MatchState::held, and the news says so.
    virtual void setHeld(int die, bool held) = 0;
    // The HELD marker goes quietly: a turn is over or the table is put at rest.
    virtual void hideHeldMarker(int die) = 0;
    // The dice of a throw have come to rest on the faces in MatchState::dice.
    virtual void diceCameToRest() = 0;

    virtual void setCupVisible(Cup cup, bool visible) = 0;
    virtual void setCupEnabled(bool enabled) = 0;

    virtual void setResultText(int line, const QString& text) = 0;
    virtual void setNamedResultText(int line, const QString& text, const QString& name) = 0;
    virtual void setResultVisible(int line, bool visible) = 0;
    // Shows stored picture WeeDice(face) as small die i of result row 1 or 2.
    virtual void setResultDie(int row, int i, int face) = 0;
    virtual void setResultDieVisible(int row, int i, bool visible) = 0;

    // Round 1..20 of the scoreboard shows its outcome; none: both cells blank.
    virtual void showRound(int round, const std::optional<RoundOutcome>& outcome) = 0;
    // The TOTAL row, each side's total by at(side); a side that has won nothing shows a blank.
    virtual void showTotals(const std::array<int, 2>& totals) = 0;

    // The heads of the scoreboard's two columns: "YOU" and "PC" against the computer, the two
    // players' names when two play.
    virtual void seatPlayers(const Seats& seats) = 0;
    // Whose turn it is, for what the table says of each click; empty between matches and
    // against the computer, where it is plain.
    virtual void setTurnOf(const QString& player) = 0;

    // The match now waits for this (MatchState::awaiting says so already): the table lets the
    // player know, and its clicks and keys go by it.
    virtual void awaitingChanged(Awaiting awaiting) = 0;

    virtual void setNewGameVisible(bool visible) = 0;
    virtual void setNextRoundVisible(bool visible) = 0;

    virtual void playSound(const QString& name) = 0;
};

} // namespace quorvane
