// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/MatchContext.h"

namespace quorvane {

// The cup lifted, shaken six times left and right, and tipped over: 2.92 s.
Task<> cupShake(MatchContext& m);

// Throws every die that is not held (MatchState::held): the cup shake, then the dice tumble
// out one after another, 50 ms a frame. With all five held only the caption changes.
Task<> throwDice(MatchContext& m);

// Throws one die alone, forward, 4, 8 or 12 frames: the throw-off.
Task<> rollOneDie(MatchContext& m, int die);

} // namespace quorvane
