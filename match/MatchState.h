#pragma once

#include "rules/DieFrames.h"
#include "rules/Hand.h"

#include <QString>

#include <array>

namespace quorvane {

inline const QString kMe = QStringLiteral("ME");
inline const QString kPC = QStringLiteral("PC");

// The values a match shares between its controller, turns, throws and round resolution.
// Owned by the dice table, carried from one match to the next, never saved.
struct MatchState {
    DiceStates dice{};                  // frame and face of each die on the table
    std::array<int, 5> tumbleSteps{};   // frames each die runs in the current throw
    QString firstPlayer;                // "ME" or "PC"; empty while the throw-off is undecided
    int rollNo = 1;                     // which throw of the current turn
    QString currentPlayer;              // whose turn is being played
    Hand lastHand{};                    // the hand valued last: points, groups, show order
    HandValue me{};                     // the player's hand this round (0 until thrown)
    HandValue pc{};                     // the computer's hand this round
    int roundNo = 0;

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
