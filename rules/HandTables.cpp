// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/HandTables.h"

#include <algorithm>
#include <cassert>

namespace quorvane {

namespace {

// Numbers every multiset of up to five faces as a hold and works out which hands it can end in,
// and in how many throws. The Tables constructor numbers the holds, then values and ranks the
// five-dice hands, and last lists the outcomes, each stage reading what an earlier one stored.
// Callers share one finished copy through tables().
constexpr int kMaxCode = kThrows * 6;

// Counts packed as base-6 digits, face Nine lowest; every count is at most 5.
int packed(const Counts& counts) {
    // Six digits of at most 5 keep the code below 6^6 = 46656, which is kMaxCode. Two dice of the
    // lowest face and one of the next give 2 + 1 * 6 = 8.
    int code = 0;
    for (int f = kFaceCount - 1; f >= 0; --f)
        code = code * 6 + counts[f];
    return code;
}

int total(const Counts& counts) {
    int n = 0;
    for (const int c : counts)
        n += c;
    return n;
}

int power6(int n) {
    int p = 1;
    while (n-- > 0)
        p *= 6;
    return p;
}

// How many ordered throws show these counts: n! / (c1! ... c6!).
int orderings(const Counts& counts) {
    constexpr std::array<int, 6> factorial{1, 1, 2, 6, 24, 120};
    int ways = factorial[total(counts)];
    // Every division is exact: counts of 2, 2 and 1 give 120 / 2 / 2 = 30, and no dice at all give
    // 1.
    for (const int c : counts)
        ways /= factorial[c];
    return ways;
}

// Calls fn(counts) for every multiset of n faces.
template <typename Fn> void forEachMultiset(int n, Fn&& fn) {
    Counts counts{};
    const auto fill = [&](auto&& self, int face, int left) -> void {
        // The last face takes whatever is left, so the counts add up to n in every call, even for
        // n = 0. fn sees the one shared array and must copy what it keeps.
        if (face == kFaceCount - 1) {
            counts[face] = left;
            fn(counts);
            return;
        }
        for (int c = 0; c <= left; ++c) {
            counts[face] = c;
            self(self, face + 1, left - c);
        }
    };
    fill(fill, 0, n);
}

int categoryOf(int points) {
    // No two categories score alike, so the points identify one: 10 is found at index 3.
    const auto at = std::find(kCategoryPoints.begin(), kCategoryPoints.end(), points);
    assert(at != kCategoryPoints.end());
    return static_cast<int>(at - kCategoryPoints.begin());
}

} // namespace

Counts countsOf(const Dice& dice, const std::array<bool, 5>& take) {
    Counts counts{};
    for (std::size_t i = 0; i < dice.size(); ++i)
        if (take[i])
            ++counts[dice[i] - 1];
    return counts;
}

// The dice come out sorted by face; the counts must add up to five to fill them all.
Dice diceOf(const Counts& counts) {
    Dice dice{};
    std::size_t i = 0;
    for (int f = 0; f < kFaceCount; ++f)
        for (int c = 0; c < counts[f]; ++c)
            dice[i++] = f + 1;
    return dice;
}

Tables::Tables() : holdOf(kMaxCode, -1) {
    // Smaller holds are numbered first, 1 + 6 + 21 + 56 + 126 = 210 of them, which is the offset
    // handIndex() subtracts. It looks holds up in holdOf, so this loop has to come before the
    // hands.
    int hold = 0;
    for (int h = 0; h <= 5; ++h) {
        forEachMultiset(h, [&](const Counts& held) {
            holdOf[packed(held)] = static_cast<std::int16_t>(hold++);
        });
    }
    assert(hold == kHolds);
    forEachMultiset(5, [&](const Counts& counts) {
        const int hand = handIndex(counts);
        hands[hand] = counts;
        values[hand] = valueOf(evaluateHand(diceOf(counts)));
        weight[hand] = orderings(counts);
        category[hand] = categoryOf(values[hand].points());
    });
    rankHands();
    int final = 0;
    for (int h = 0; h <= 5; ++h) {
        forEachMultiset(h, [&](const Counts& held) {
            const int index = holdIndex(held);
            // Holds come up in the order they were numbered, so each list ends where the next
            // hold's begins.
            firstFinal[index] = final;
            holdScale[index] = power6(h);
            forEachMultiset(5 - h, [&](const Counts& rolled) {
                Counts made = held;
                for (int f = 0; f < kFaceCount; ++f)
                    made[f] += rolled[f];
                // Only the thrown dice are counted: holding three leaves 36 throws, and
                // holdScale's 216 brings them to 7776.
                finals[final++] = {handIndex(made), orderings(rolled)};
            });
        });
    }
    firstFinal[kHolds] = final;
    assert(final == kFinals);
}

void Tables::rankHands() {
    std::array<int, kHands> order{};
    for (int i = 0; i < kHands; ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [this](int a, int b) { return values[a] < values[b]; });
    int r = 0;
    for (int i = 0; i < kHands; ++i) {
        if (i > 0 && values[order[i]] != values[order[i - 1]])
            ++r;
        rank[order[i]] = r;
    }
    ranks = r + 1;
    // Points come first in a hand's value, so each category's ranks follow one another.
    categoryRank.fill(ranks);
    // Going from the best hand down, the last write for a category leaves its lowest rank.
    for (int i = kHands - 1; i >= 0; --i)
        categoryRank[category[order[i]]] = rank[order[i]];
    categoryRank[kCategories] = ranks;
}

int Tables::holdIndex(const Counts& held) const {
    const int hold = holdOf[packed(held)];
    assert(hold >= 0);
    return hold;
}

int Tables::handIndex(const Dice& dice) const {
    return handIndex(countsOf(dice, {true, true, true, true, true}));
}

const Tables& tables() {
    static const Tables made;
    return made;
}

std::vector<ThrowHold> distinctHolds(const Dice& dice) {
    const Tables& t = tables();
    std::vector<ThrowHold> holds;
    // Mask 0 holds nothing and is always listed, so the result is never empty. If dice 1 and 2 are
    // equal, mask 1 stays and mask 2 is dropped as seen.
    for (unsigned mask = 0; mask < 32; ++mask) {
        ThrowHold h;
        for (std::size_t i = 0; i < h.held.size(); ++i)
            h.held[i] = (mask >> i) & 1U;
        h.hold = t.holdIndex(countsOf(dice, h.held));
        const bool seen = std::any_of(holds.begin(), holds.end(),
                                      [&](const ThrowHold& other) { return other.hold == h.hold; });
        if (!seen)
            holds.push_back(h);
    }
    return holds;
}

} // namespace quorvane
