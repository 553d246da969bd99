// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/HoldReason.h"

namespace quorvane {

namespace {

// The hold takes a surer round result than `other`: it loses less often, or as often and
// wins more often.
bool surerForTheRound(const HoldOdds& hold, const HoldOdds& other) {
    return hold.losses < other.losses || (hold.losses == other.losses && hold.wins > other.wins);
}

} // namespace

HoldReason holdReason(std::span<const MatchHold> holds, const MatchHold& chosen, int lead) {
    // What a player playing for the round alone would hold instead. When the chosen hold is
    // that one, it needs no reason, even where a surer win was to be had.
    const MatchHold richest = roundBestHold(holds);
    if (chosen.round.held == richest.round.held || chosen.match - richest.match < kVisibleGain)
        return HoldReason::None;
    if (surerForTheRound(chosen.round, richest.round))
        return lead > 0 ? HoldReason::ProtectingTheLead : HoldReason::SaferForTheMatch;
    return lead < 0 ? HoldReason::ChasingFromBehind : HoldReason::MatchNeedsMore;
}

} // namespace quorvane
