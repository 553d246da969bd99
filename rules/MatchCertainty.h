// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the match is already decided, whatever the dice do from here.
//
// The chance of winning the match is a sum of doubles, so a match that nothing can lose may
// come out a hair below 1. Which results can still happen is a question of whole points: the
// results the round can still bring after the hold, then at most kMostPoints either way in
// each round left.

#include "rules/Faces.h"
#include "rules/MatchOdds.h"

#include <array>

namespace quorvane {

enum class MatchCertainty {
    Open, // some results still win it and some do not
    Won,  // every result that can still happen ends with the player ahead
    Lost, // every one ends with the player behind
};

// Where the match stands once the player holds `held` of `firstThrow`, the other side
// replying as `model` says when the player opens.
MatchCertainty matchCertainty(const Dice& firstThrow, const std::array<bool, 5>& held,
                              const MatchPosition& position, const RoundModel& model);
MatchCertainty matchCertainty(const Dice& firstThrow, const std::array<bool, 5>& held,
                              const MatchPosition& position);

// The chance made to agree with what is certain: exactly 1 or 0 when the match is decided,
// and strictly between them when it is not, however close the sum came.
double settledChance(double chance, MatchCertainty certainty);

} // namespace quorvane
