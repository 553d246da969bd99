// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Hand.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// The two seats at the table, each a side of the match. Against the computer the person sits
// in the first and the computer in the second; when two people play, the first player and the
// second. The player's column of the scoreboard is the first seat's, the throw-off's die 1 is
// its die. Whoever won the throw-off, the opener, is one of them.
enum class Side { First, Second };

inline constexpr std::array<Side, 2> kSides{Side::First, Side::Second};

constexpr Side otherSide(Side side) {
    return side == Side::First ? Side::Second : Side::First;
}

// The index of a side's entry in the per-side arrays (std::array<T, 2>): the first seat's is 0.
constexpr std::size_t at(Side side) {
    return side == Side::First ? 0 : 1;
}

// How a round ended: who won it, none for a drawn round, and what the win scored.
struct RoundOutcome {
    std::optional<Side> winner;
    int points = 0;
    friend bool operator==(const RoundOutcome&, const RoundOutcome&) = default;
};

// The better hand wins: the higher category first, then the first tie-break face that differs.
// Equal in every position is a drawn round. A win scores the winning hand's points.
RoundOutcome decideRound(const HandValue& first, const HandValue& second);
RoundOutcome decideRound(const std::array<HandValue, 2>& hands);

// The winner of a match by its totals; none for a drawn match.
std::optional<Side> matchWinner(int firstTotal, int secondTotal);
std::optional<Side> matchWinner(const std::array<int, 2>& totals);

// A number with a blank in the sign position: " 25", "-3".
std::string signedNumber(int n);

// A number held as text, as the score file keeps it: blanks around it are ignored, and empty or
// non-numeric text counts as 0.
int scoreValue(std::string_view text);

} // namespace quorvane
