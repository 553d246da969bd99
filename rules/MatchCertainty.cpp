// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/MatchCertainty.h"

#include "rules/HandTables.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvane {

// Takes the lowest and highest result the round can still bring after the hold, then widens both
// by the rounds to come. The verdict uses integers only, and settledChance then bends the rounded
// chance to fit it.
MatchCertainty matchCertainty(const Dice& firstThrow, const std::array<bool, 5>& held,
                              const MatchPosition& position, const RoundModel& model) {
    const Tables& t = tables();
    const int hold = t.holdIndex(countsOf(firstThrow, held));
    int lowest = kMostPoints;
    int highest = -kMostPoints;
    const auto add = [&](int points) {
        lowest = std::min(lowest, points);
        highest = std::max(highest, points);
    };
    for (const Final& f : t.finalsOf(hold)) {
        // With the other hand known, each final hand gives one result and the model is not
        // consulted.
        if (position.otherFinal) {
            add(roundResult(t.values[f.hand], *position.otherFinal));
            continue;
        }
        // A result with a zero count cannot happen, so it must not widen the range.
        for (int x = 0; x < kResultCount; ++x)
            if (model.replies[f.hand][x] != 0)
                add(kRoundResults[x]);
    }
    // With 3 rounds left, later is 100: a lead of 111 and a lowest of -10 leaves 1, so Won; a lead
    // of 110 leaves 0, a possible draw, so Open.
    const int later = kMostPoints * (position.roundsLeft - 1);
    if (position.lead + lowest - later > 0)
        return MatchCertainty::Won;
    if (position.lead + highest + later < 0)
        return MatchCertainty::Lost;
    return MatchCertainty::Open;
}

MatchCertainty matchCertainty(const Dice& firstThrow, const std::array<bool, 5>& held,
                              const MatchPosition& position) {
    return matchCertainty(firstThrow, held, position, computerModel());
}

double settledChance(double chance, MatchCertainty certainty) {
    switch (certainty) {
    case MatchCertainty::Won:
        return 1.0;
    case MatchCertainty::Lost:
        return 0.0;
    case MatchCertainty::Open:
        break;
    }
    // An open match whose sum rounded to 1.0 gets the largest double below 1.
    return std::clamp(chance, std::numeric_limits<double>::min(), std::nextafter(1.0, 0.0));
}

} // namespace quorvane
