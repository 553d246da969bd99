// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/DieFrames.h"
#include "rules/Hand.h"

#include <QString>

#include <array>

namespace quorvane {

// The two sides of a match, the player ("ME") and the computer ("PC"), and no one yet: who
// opens is undecided until the throw-off is won, and no turn is played before.
enum class Player { Undecided, Me, PC };

// The values a match shares between its controller, turns, throws and round resolution.
// Owned by the dice table, carried from one match to the next, never saved.
struct MatchState {
    DiceStates dice{};                        // frame and face of each die on the table
    Player firstPlayer = Player::Undecided;   // who won the throw-off and opens every round
    int rollNo = 1;                           // which throw of the current turn
    Player currentPlayer = Player::Undecided; // whose turn is being played
    Hand lastHand{};                          // the hand valued last: points, groups, show order
    HandValue me{};                           // the player's hand this round (0 until thrown)
    HandValue pc{};                           // the computer's hand this round
    int roundNo = 0;
    int myTotal = 0;
    int pcTotal = 0;

    int diceValue(int die) const { return dice[die - 1].value; }
    Dice diceValues() const {
        Dice values{};
        for (int i = 0; i < 5; ++i)
            values[i] = dice[i].value;
        return values;
    }
};

// The match result handed to the high-score screen: the TOTAL captions at the end of a
// match; both empty while a match is under way and once the result has been applied.
struct MatchTotals {
    QString my;
    QString pc;
    bool waiting() const { return !my.isEmpty() && !pc.isEmpty(); }
};

} // namespace quorvane
