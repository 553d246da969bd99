// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/MatchContext.h"
#include "match/Seats.h"

namespace quorvane {

// How a side of the table plays: a person by clicks and keys, the computer by its holding
// rules. The match asks the seat of a side for its die in the throw-off and for its turn, and
// never asks who sits there.
class Seat {
public:
    virtual ~Seat() = default;

    // Throws `side`'s die of the throw-off, die 1..5 on the table.
    virtual Task<> throwOffDie(MatchContext& m, Side side, int die) const = 0;
    // Plays `side`'s turn (MatchState::currentPlayer is `side`): on return the side's hand is
    // valued, named and pictured in its result row, and message lines 2 to 4 are empty.
    virtual Task<> playTurn(MatchContext& m, Side side) const = 0;
};

// The one seat of each kind of player; they keep nothing of their own.
const Seat& personSeat();
const Seat& computerSeat();
const Seat& seatFor(Player player);

} // namespace quorvane
