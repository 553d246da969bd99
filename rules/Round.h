// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Hand.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// The two sides of a match: the player ("you") and the computer.
enum class Side { Me, PC };

constexpr Side otherSide(Side side) {
    return side == Side::Me ? Side::PC : Side::Me;
}

// How a round ended: who won it, none for a drawn round, and what the win scored.
struct RoundOutcome {
    std::optional<Side> winner;
    int points = 0;
    friend bool operator==(const RoundOutcome&, const RoundOutcome&) = default;
};

// The better hand wins: the higher category first, then the first tie-break face that differs.
// Equal in every position is a drawn round. A win scores the winning hand's points.
RoundOutcome decideRound(const HandValue& me, const HandValue& pc);

// The winner of a match by its totals; none for a drawn match.
std::optional<Side> matchWinner(int myTotal, int pcTotal);

// A number with a blank in the sign position: " 25", "-3".
std::string signedNumber(int n);

// A number held as text, as the score file keeps it: blanks around it are ignored, and empty or
// non-numeric text counts as 0.
int scoreValue(std::string_view text);

} // namespace quorvane
