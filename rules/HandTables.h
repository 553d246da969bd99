// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Five-dice hands and holds as multisets of faces, for the exact odds of the hint.
//
// Which faces lie on the table is all that matters to a hand, to the computer's rules (they
// hold every die of a face) and to a throw's chances, so the odds are worked out on multisets
// of faces: 252 hands of five dice instead of 7776 throws, and 462 holds of 0 to 5 dice. A
// hold of h dice ends in one of the hands its 5 - h thrown dice can make, each with the
// number of ordered throws that make it; those lists are made once for every possible hold.

#include "rules/Faces.h"
#include "rules/Hand.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace quorvane {

inline constexpr int kThrows = 7776; // ordered throws of five dice

// How many dice of each face: counts[f - 1] for face f.
using Counts = std::array<int, kFaceCount>;

Counts countsOf(const Dice& dice, const std::array<bool, 5>& take);
Dice diceOf(const Counts& counts);

// The hand categories from the worst to the best, by the points a win with them scores.
inline constexpr std::array<int, 8> kCategoryPoints{1, 2, 4, 10, 15, 20, 25, 50};
inline constexpr int kCategories = static_cast<int>(kCategoryPoints.size());

// One final hand a hold can end in, and in how many of the ordered throws of the other dice.
struct Final {
    int hand;
    int ways;
};

// Everything about five-dice hands and holds that does not depend on the situation.
struct Tables {
    static constexpr int kHands = 252;   // multisets of five faces
    static constexpr int kHolds = 462;   // multisets of 0 to 5 faces
    static constexpr int kFinals = 4368; // (hold, final hand) pairs over all holds

    // The hands of five dice.
    std::array<Counts, kHands> hands{};
    std::array<HandValue, kHands> values{};
    std::array<int, kHands> weight{};   // ordered throws that show the hand, out of 7776
    std::array<int, kHands> rank{};     // equal values share a rank; a better hand has a higher one
    std::array<int, kHands> category{}; // index into kCategoryPoints
    // The ranks of each category run from categoryRank[k] to categoryRank[k + 1] - 1.
    std::array<int, kCategories + 1> categoryRank{};
    int ranks = 0; // how many different values a hand can have

    // For each hold, the hands it can end in: finals[firstFinal[hold] .. firstFinal[hold + 1]).
    std::array<Final, kFinals> finals{};
    std::array<int, kHolds + 1> firstFinal{};
    std::array<int, kHolds> holdScale{}; // 6^h: makes a hold's ways count out of 7776

    // Holds by their packed counts. The holds of all five dice come last, in the order of
    // `hands`, so a hand's number is its hold's number less kHolds - kHands.
    std::vector<std::int16_t> holdOf;

    Tables();

    int holdIndex(const Counts& held) const;
    int handIndex(const Counts& hand) const { return holdIndex(hand) - (kHolds - kHands); }
    int handIndex(const Dice& dice) const;

    std::span<const Final> finalsOf(int hold) const {
        return std::span(finals).subspan(firstFinal[hold], firstFinal[hold + 1] - firstFinal[hold]);
    }

private:
    void rankHands();
};

const Tables& tables();

// The distinct holds of a throw: holds that keep the same faces are one hold (holding the
// first or the second of two Kings is the same); its dice are the first ones showing those
// faces. Listed by their dice as bits, die 1 lowest.
struct ThrowHold {
    std::array<bool, 5> held{}; // index 0 is die 1
    int hold = 0;               // index into the tables' holds
};
std::vector<ThrowHold> distinctHolds(const Dice& dice);

} // namespace quorvane
