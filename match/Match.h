// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/MatchContext.h"

#include <optional>

namespace quorvane {

// The match as it reads in the rules of the game. Each is a coroutine that the one
// above it awaits; destroying the root abandons the match wherever it waits.
Task<> playGame(MatchContext& m);
Task<> whoGoesFirst(MatchContext& m);
// `side`'s turn, played by the seat of the player who sits there (match/Seat.h).
Task<> playTurn(MatchContext& m, Side side);
Task<> endOfRound(MatchContext& m);

// ---- Parts of the turns, which the seats share ----

// Waits for the cup to be clicked (and, with `awaiting` CupOrHolds, for the dice to be held
// before), then throws: all dice not held in a turn, or in the throw-off `singleDie` alone.
Task<> throwOnCupClick(MatchContext& m, Awaiting awaiting,
                       std::optional<int> singleDie = std::nullopt);
// Values the dice on the table as the hand of the side whose turn it is.
void valueTheDice(MatchState& s);
// Releases every die; the HELD markers go quietly.
void releaseAll(MatchContext& m);

// Holds or releases die 1..5: the match's record of it, and its marker on the table.
void setHeld(MatchContext& m, int die, bool held);

// Names the hand valued last and pictures it in the row of its player.
void showResults(MatchContext& m);

// The match waits for `awaiting` from the person at the table, or (Nothing) for no one.
void await(MatchContext& m, Awaiting awaiting);

// What the table's clicks do. Each is taken only when MatchState::awaiting asks for it, and
// otherwise does nothing. They only change controls and set flags; the match, waiting for the
// flag, does the rest (the throw that a cup click asks for runs in the match).
void onCupClicked(MatchContext& m);
void onDieClicked(MatchContext& m, int die);
void onNextRoundClicked(MatchContext& m);

} // namespace quorvane
