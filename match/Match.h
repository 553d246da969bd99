// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/MatchContext.h"

namespace quorvane {

// The match as it reads in the rules of the game. Each is a coroutine that the one
// above it awaits; destroying the root abandons the match wherever it waits.
Task<> playGame(MatchContext& m);
Task<> whoGoesFirst(MatchContext& m);
Task<> myTurn(MatchContext& m);
// The computer's turn, or the second player's when two play.
Task<> pcTurn(MatchContext& m);
// A turn played by a person: the player's against the computer, either player's when two play.
Task<> playersTurn(MatchContext& m, Side side);
Task<> endOfRound(MatchContext& m);

// Holds or releases die 1..5: the match's record of it, and its marker on the table.
void setHeld(MatchContext& m, int die, bool held);

// Names the hand valued last and pictures it in the row of its player.
void showResults(MatchContext& m);

// The name of the player on `side` as the table's lines write it, when two play.
QString playerName(const MatchState& s, Side side);

// The match waits for `awaiting` from the person at the table, or (Nothing) for no one.
void await(MatchContext& m, Awaiting awaiting);

// What the table's clicks do. Each is taken only when MatchState::awaiting asks for it, and
// otherwise does nothing. They only change controls and set flags; the match, waiting for the
// flag, does the rest (the throw that a cup click asks for runs in the match).
void onCupClicked(MatchContext& m);
void onDieClicked(MatchContext& m, int die);
void onNextRoundClicked(MatchContext& m);

} // namespace quorvane
