// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/Seats.h"
#include "rules/DieFrames.h"
#include "rules/Hand.h"
#include "rules/Round.h"

#include <QString>

#include <array>
#include <optional>

namespace quorvane {

// What the table waits for from the person at it: the one phase of the table. A click or a key
// is taken only when it is what is awaited; the match sets it where it waits and clears it when
// the wait is over.
enum class Awaiting {
    Nothing,    // the dice roll, the computer plays, or the table stands at rest
    Cup,        // a throw: the throw-off's die, or the first throw of a turn
    CupOrHolds, // the second throw of a turn, the dice held or released first
    NextRound,  // "Click for Next Round"
    NewGame,    // "Click for New Game": no match under way
};

// Whether the cup takes a click, and whether the dice do.
constexpr bool awaitsThrow(Awaiting awaiting) {
    return awaiting == Awaiting::Cup || awaiting == Awaiting::CupOrHolds;
}
constexpr bool awaitsHolds(Awaiting awaiting) {
    return awaiting == Awaiting::CupOrHolds;
}

// Everything a match knows, in one place: the match changes it and tells the table what
// changed; the table shows it and never keeps a second record. Owned by the dice table,
// carried from one match to the next, never saved.
struct MatchState {
    Seats seats{};                    // who plays each side, and the names
    DiceStates dice{};                // frame and face of each die on the table
    std::array<bool, 5> held{};       // which dice are held (index 0 is die 1)
    std::optional<Side> opener;       // who won the throw-off and opens every round; none before
    int rollNo = 1;                   // which throw of the current turn, 1 or 2
    Side currentPlayer = Side::First; // whose turn is being played
    Hand lastHand{};                  // the hand valued last: points, groups, show order
    std::array<HandValue, 2> hands{}; // each side's hand this round (0 until thrown), by at()
    int roundNo = 0;
    std::array<std::optional<RoundOutcome>, 21> rounds{}; // by round, 1..20; empty until played
    std::array<int, 2> totals{};                          // each side's total, by at()
    // From the start of a match until "Click for New Game" is back or the match is abandoned.
    bool running = false;
    Awaiting awaiting = Awaiting::NewGame;

    int diceValue(int die) const { return dice[die - 1].value; }
    Dice diceValues() const {
        Dice values{};
        for (int i = 0; i < 5; ++i)
            values[i] = dice[i].value;
        return values;
    }
};

// The match result handed to the high-score screen: the two totals at the end of a match; both
// empty while a match is under way and once the result has been applied.
struct MatchTotals {
    std::optional<int> my;
    std::optional<int> pc;
    Seats seats{}; // who played the match: two players enter their totals under their own names
    // The seats whose totals are in the table already, each saved as its player confirmed the
    // name: a name entry left before the last name keeps them, and never enters them twice.
    std::array<bool, 2> entered{};
    bool waiting() const { return my && pc; }
    void clear() {
        my.reset();
        pc.reset();
        entered = {};
    }
};

} // namespace quorvane
