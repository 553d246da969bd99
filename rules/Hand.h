// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Faces.h"

#include <array>
#include <compare>

namespace quorvane {

// The kinds of hand, weakest first, so that comparing two categories compares the hands' rank.
// None is the value of a round before anyone has thrown.
enum class Category {
    None,
    AceHigh, // five different faces that are no straight always hold an Ace
    OnePair,
    TwoPairs,
    ThreeOfAKind,
    Straight,
    FullHouse,
    FourOfAKind,
    FiveOfAKind,
};

// What a round won with a hand of this category scores.
constexpr int pointsOf(Category category) {
    constexpr std::array<int, 9> points{0, 1, 2, 4, 10, 15, 20, 25, 50};
    return points[static_cast<std::size_t>(category)];
}

// Everything valuing five dice works out. Arrays are indexed from 0: faceCount[f - 1] counts
// face f, groupSize[0] is the largest group.
struct Hand {
    Category category = Category::None;
    std::array<int, 6> faceCount{};
    // Groups of equal faces, largest first, higher face first among equal sizes. Slots behind
    // the real groups have size 0 and hold faces that are not on the table, highest first.
    std::array<int, 5> groupSize{};
    std::array<int, 5> groupFace{};
    // The five dice's faces in the order the result row pictures them.
    std::array<int, 5> showOrder{};

    int points() const { return pointsOf(category); }
};

Hand evaluateHand(const Dice& dice);

// What a round compares: the category, then the tie-break faces position by position. The
// round's starting value (None) is below every real hand.
struct HandValue {
    Category category = Category::None;
    std::array<int, 5> faces{};
    auto operator<=>(const HandValue&) const = default;

    int points() const { return pointsOf(category); }
};

constexpr HandValue valueOf(const Hand& hand) {
    return {hand.category, hand.groupFace};
}

} // namespace quorvane
