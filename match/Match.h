// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/MatchContext.h"

namespace quorvane {

// The match as it reads in the rules of the game. Each is a coroutine that the one
// above it awaits; destroying the root abandons the match wherever it waits.
Task<> playGame(MatchContext& m);
Task<> whoGoesFirst(MatchContext& m);
Task<> myTurn(MatchContext& m);
Task<> pcTurn(MatchContext& m);
Task<> endOfRound(MatchContext& m);

// Holds or releases die 1..5: the match's record of it, and its marker on the table.
void setHeld(MatchContext& m, int die, bool held);

// Names the hand valued last and pictures it in the row of its player.
void showResults(MatchContext& m);

// What the table's clicks do. They only change controls and set flags; the match, waiting
// for the flag, does the rest (the throw that a cup click asks for runs in the match).
void onCupClicked(MatchContext& m);
void onDieClicked(MatchContext& m, int die);
void onNextRoundClicked(MatchContext& m);

} // namespace quorvane
