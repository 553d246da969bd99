// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Hand.h"

#include <string>
#include <string_view>

namespace quorvane {

enum class Winner { None, Me, PC };

// The better hand wins: higher points first, then the first tie-break face that differs.
// Equal in every position is a drawn round.
Winner decideRound(const HandValue& me, const HandValue& pc);

// A number with a blank in the sign position: " 25", "-3".
std::string signedNumber(int n);

// A number held as text, as the scoreboard keeps it: blanks around it are ignored, and empty or
// non-numeric text counts as 0.
int scoreValue(std::string_view text);

// "ROUND  7".
std::string roundLine(int round);

// The two outcome lines under the result rows.
struct RoundTexts {
    std::string result3, result4;
};
RoundTexts roundTexts(Winner winner, int points);

enum class MatchOutcome { MeWins, PCWins, Drawn };
MatchOutcome matchOutcome(int myTotal, int pcTotal);
// The 28-character announcement of the match result.
std::string_view matchLine(MatchOutcome outcome);
std::string_view matchSound(MatchOutcome outcome);

} // namespace quorvane
