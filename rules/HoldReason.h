// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a hold is the one to play for the match, when that is not plain from the round alone.
//
// The hold is compared with the round's best (the most points on average), which is what a
// player playing for the round alone would hold and needs no reason. It takes the surer
// round result when it loses less often, or as often and wins more often; otherwise it
// gambles what the round's best would likely bring for a bigger result. Either is worth a reason
// only when it wins the match at least one shown percentage point more often, and the reason is
// said from where the player stands: a lead protected, ground chased from behind, or, when neither
// the lead nor the deficit is the cause, what the match needs.

#include "rules/MatchOdds.h"

#include <span>

namespace quorvane {

enum class HoldReason {
    None,              // the round's own choice, or no gain that the shown chances would show
    ProtectingTheLead, // the surer result, while ahead
    SaferForTheMatch,  // the surer result, while level or behind
    ChasingFromBehind, // a bigger result for less of a sure one, while behind
    MatchNeedsMore,    // the same, while level or ahead
};

// The least gain in the chance of winning the match that a reason is given for: the chances
// are shown in whole percent.
inline constexpr double kVisibleGain = 0.01;

// The reason for playing `chosen`, one of `holds`, `lead` points ahead (behind when negative).
HoldReason holdReason(std::span<const MatchHold> holds, const MatchHold& chosen, int lead);

} // namespace quorvane
