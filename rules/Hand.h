// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Faces.h"

#include <array>
#include <compare>
#include <string_view>

namespace quorvane {

// Everything valuing five dice works out. Arrays are indexed from 0: faceCount[f - 1] counts
// face f, groupSize[0] is the largest group.
struct Hand {
    // The category's points: 50, 25, 20, 15, 10, 4, 2 or 1; also what a win scores.
    int points = 0;
    std::array<int, 6> faceCount{};
    // Groups of equal faces, largest first, higher face first among equal sizes. Slots behind
    // the real groups have size 0 and hold faces that are not on the table, highest first.
    std::array<int, 5> groupSize{};
    std::array<int, 5> groupFace{};
    // The five dice's faces in the order the result row pictures them.
    std::array<int, 5> showOrder{};
};

Hand calcScore(const Dice& dice);

// What a round compares: the points, then the tie-break faces position by position. The
// round's starting value (all zero) is below every real hand.
struct HandValue {
    int points = 0;
    std::array<int, 5> faces{};
    auto operator<=>(const HandValue&) const = default;
};

constexpr HandValue valueOf(const Hand& hand) {
    return {hand.points, hand.groupFace};
}

// The words that follow "YOU THREW " or "PC THREW "; empty for points no hand scores.
std::string_view handName(int points);

} // namespace quorvane
