// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Luck.h"

namespace quorvane {

namespace {

// One kind of throw for every hold the side threw from, each giving value(category index).
template <typename Value>
std::vector<ThrowKind> kindsOf(const DiceRecord& record, Side side, Value value) {
    std::vector<ThrowKind> kinds;
    for (int hold = 0; hold < kThrowHolds; ++hold) {
        const std::int64_t throws = record.throwsFrom(side, hold);
        if (throws == 0)
            continue;
        // One slot for each value from 0 to 50, the most a hand can score, so value() must stay
        // within that range.
        ThrowKind kind{std::vector<double>(pointsOf(Category::FiveOfAKind) + 1, 0.0), throws};
        // Chances are added up because several categories may share a value, as they do when only
        // one category counts as 1 and the rest as 0.
        for (int c = 0; c < kCategories; ++c)
            kind.chance[static_cast<std::size_t>(value(c))] +=
                double(categoryWays(hold)[c]) / double(kThrows);
        kinds.push_back(std::move(kind));
    }
    return kinds;
}

} // namespace

std::vector<ThrowKind> pointKinds(const DiceRecord& record, Side side) {
    // The slot index is the score itself, so slot 10 holds the chance of three of a kind and
    // scores no category has stay at 0.
    return kindsOf(record, side, [](int c) { return pointsOf(categoryAt(c)); });
}

Luck luckOf(const Tails& tails) {
    // The stricter limit is tested first, since a tail of 0.005 is below both limits. The
    // comparisons are strict: an atMost of exactly 0.01 is not unusually low.
    if (tails.atMost < kUnusualChance)
        return Luck::UnusuallyLow;
    if (tails.atLeast < kUnusualChance)
        return Luck::UnusuallyHigh;
    if (tails.atMost < kNotableChance)
        return Luck::Low;
    if (tails.atLeast < kNotableChance)
        return Luck::High;
    return Luck::Ordinary;
}

double LuckVerdict::expectedPoints() const {
    return double(expectedPointsIn7776) / double(kThrows);
}

LuckVerdict luckVerdict(const DiceRecord& record, Side side) {
    LuckVerdict verdict;
    verdict.throws = record.throws(side);
    verdict.points = record.points(side);
    // The sum stays in whole 7776ths, and expectedPoints() divides only at the end. An expected
    // 3888 of one pair, at 2 points, adds 7776, which is one point.
    for (int c = 0; c < kCategories; ++c)
        verdict.expectedPointsIn7776 +=
            record.expectedIn7776ths(side, categoryAt(c)) * pointsOf(categoryAt(c));
    verdict.tails = tailsOfSum(pointKinds(record, side), verdict.points);
    verdict.luck = luckOf(verdict.tails);
    return verdict;
}

std::array<CategoryVerdict, kCategories> categoryVerdicts(const DiceRecord& record, Side side) {
    std::array<CategoryVerdict, kCategories> verdicts{};
    for (int c = 0; c < kCategories; ++c) {
        CategoryVerdict& verdict = verdicts[static_cast<std::size_t>(c)];
        verdict.category = categoryAt(c);
        verdict.made = record.made(side, verdict.category);
        verdict.expectedIn7776 = record.expectedIn7776ths(side, verdict.category);
        // With 1 for this category and 0 for the others, the sum over all throws is the number of
        // such hands, which is what `made` is judged against. The kinds differ by category and are
        // rebuilt each time.
        const std::vector<ThrowKind> kinds =
            kindsOf(record, side, [c](int made) { return made == c ? 1 : 0; });
        verdict.tails = tailsOfSum(kinds, verdict.made);
        verdict.luck = luckOf(verdict.tails);
    }
    return verdicts;
}

} // namespace quorvane
