// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How unusual a side's luck with the dice has been, against the exact chances of the holds
// it threw from.
//
// The measure of luck is the sum of the points of every hand the side made: under fair dice
// each throw's points follow the chances of its hold, so the sum's distribution is known and
// the verdict says where the observed sum lies in it. Each category can be judged the same
// way, counting the hands of that category instead of points.

#include "rules/DiceRecord.h"
#include "rules/Hand.h"
#include "rules/Round.h"
#include "rules/SumTails.h"

#include <array>
#include <cstdint>
#include <vector>

namespace quorvane {

enum class Luck { UnusuallyLow, Low, Ordinary, High, UnusuallyHigh };

// Luck is unusual when fair dice would do as badly (or as well) less than once in a hundred
// seasons, low or high when less than once in ten.
inline constexpr double kUnusualChance = 0.01;
inline constexpr double kNotableChance = 0.10;

Luck luckOf(const Tails& tails);

// The throws a side made, one kind for every hold it threw from, each giving its hand's points.
std::vector<ThrowKind> pointKinds(const DiceRecord& record, Side side);

struct LuckVerdict {
    std::int64_t throws = 0;
    std::int64_t points = 0;               // made
    std::int64_t expectedPointsIn7776 = 0; // fair dice's average, in 7776ths of a point
    Tails tails;                           // of the points made
    Luck luck = Luck::Ordinary;

    double expectedPoints() const;
};

LuckVerdict luckVerdict(const DiceRecord& record, Side side);

struct CategoryVerdict {
    Category category = Category::None;
    std::int64_t made = 0;
    std::int64_t expectedIn7776 = 0;
    Tails tails; // of the number of hands of this category
    // High when more hands of the category came up than fair dice make: good luck for the
    // best hands, bad luck for Ace high.
    Luck luck = Luck::Ordinary;
};

// Every real category, Ace high first.
std::array<CategoryVerdict, kCategories> categoryVerdicts(const DiceRecord& record, Side side);

} // namespace quorvane
