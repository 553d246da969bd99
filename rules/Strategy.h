// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Faces.h"
#include "rules/Hand.h"
#include "rules/Round.h"

#include <array>

namespace quorvane {

// Which dice the computer keeps after its first throw, and whether it stops there.
struct HoldDecision {
    std::array<bool, 5> held{}; // index 0 is die 1
    bool stands = false;
};

// The computer's holding rules; the computer sits in the second seat. With `opener`
// Side::First the user opened the round, so `user` is the user's finished hand; otherwise
// `user` is still the round's zero value and is not looked at. pcFirst is the value of the
// computer's first throw, dice the faces of that throw.
HoldDecision computerHolds(Side opener, const HandValue& user, const HandValue& pcFirst,
                           const Dice& dice);

} // namespace quorvane
