// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Faces.h"
#include "rules/Hand.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quorvane {

// Chances are counted exactly, as a number of equally likely ways out of kHintWays: every
// outcome of the player's second throw, times every first throw of the computer, times every
// outcome of its second throw, each spread over the same 6^5 throws of five dice.
inline constexpr std::int64_t kHintWays = 7776LL * 7776 * 7776;

// What one hold is worth to the player before the second throw.
struct HoldOdds {
    std::array<bool, 5> held{}; // index 0 is die 1
    std::int64_t wins = 0;      // ways out of kHintWays the player wins the round
    std::int64_t losses = 0;    // ways the player loses it
    // The round's result summed over all the ways: the player's points on a win, minus the
    // computer's points on a loss, nothing on a draw.
    std::int64_t points = 0;

    int heldCount() const;
    double winChance() const { return double(wins) / double(kHintWays); }
    double expectedPoints() const { return double(points) / double(kHintWays); }
};

// Every distinct hold of the player's first throw, worked out by going through every outcome
// of the dice thrown again. Holds that keep the same faces are one hold (holding the first
// or the second of two Kings is the same); its dice are the first ones showing those faces.
//
// computerFinal: the computer's finished hand when it opened the round. Without it the
// player opens, and the computer replies to the player's final hand by its holding rules
// from each of its possible first throws.
std::vector<HoldOdds> allHolds(const Dice& firstThrow,
                               const std::optional<HandValue>& computerFinal);

// The hold with the best expected round result; among equals the one that wins more often,
// then the one that keeps more dice, then the first in order of the dice held.
HoldOdds bestHold(const Dice& firstThrow, const std::optional<HandValue>& computerFinal);

// A is the better hold for the round than B, as bestHold() judges.
bool betterForTheRound(const HoldOdds& a, const HoldOdds& b);

// What the round is worth to the player who opened it with `finalHand`, as the computer
// replies: out of 7776 * 7776 ways (its first throw, then its second). Exposed for tests.
struct ReplyOdds {
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    std::int64_t points = 0;
    std::array<std::int64_t, 8> lossesBy{}; // losses by the computer's category, worst first
};
ReplyOdds replyOdds(const Dice& finalHand);
// The same for every final hand, in the order of the hands of rules/HandTables.h.
std::span<const ReplyOdds> repliesByHand();

// The worth of every final hand against the computer's reply, worked out afresh: the work the
// first hint for an opening player does once, and later hints look up. In no particular order.
std::vector<ReplyOdds> workOutReplies();

// Makes the tables every hint needs, so that the first hint answers as fast as the others.
void prepareHints();

} // namespace quorvane
