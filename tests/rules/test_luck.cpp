// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Random.h"
#include "rules/Luck.h"
#include "tests/rules/Throws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace quorvane {
namespace {

using namespace test;

// ---- The reference: every way all the thrown dice of a few throws can fall together ----

struct Thrown {
    // A set bit is a die kept and a clear bit a die thrown: 0b01111 keeps dice 1 to 4 and throws
    // die 5, 0b10011 keeps dice 1, 2 and 5.
    unsigned heldMask; // die 1 lowest
    // The whole hand once the throw has landed. The reference takes the kept faces from here and
    // runs through the alternatives for the others.
    Dice after;
};

// Chances are held as whole counts and divided once at the end, so the reference gathers no
// rounding error from adding fractions. The total must be above zero before a chance is asked for.
struct Spread {
    std::map<std::int64_t, std::int64_t> ways; // sum -> ways
    std::int64_t all = 0;

    // Both tails include x itself, so atMost(x) + atLeast(x) is 1 + exactly(x), not 1.
    double atMost(std::int64_t x) const {
        std::int64_t n = 0;
        for (const auto& [sum, w] : ways)
            n += sum <= x ? w : 0;
        return double(n) / double(all);
    }
    double exactly(std::int64_t x) const {
        // A sum that cannot occur has no entry and gets chance 0; find also leaves the map
        // unchanged, which a const method needs.
        const auto at = ways.find(x);
        return at == ways.end() ? 0.0 : double(at->second) / double(all);
    }
    double atLeast(std::int64_t x) const {
        std::int64_t n = 0;
        for (const auto& [sum, w] : ways)
            n += sum >= x ? w : 0;
        return double(n) / double(all);
    }
};

// The distribution of the sum of value(category of each throw's hand) over every joint
// outcome of the throws' thrown dice.
Spread bruteForce(const std::vector<Thrown>& throws, const std::function<int(Category)>& value) {
    Spread spread;
    // The lambda is handed itself as an argument because it cannot name itself inside its own
    // initializer. The running sum goes by value, so one branch never disturbs the next.
    const auto go = [&](auto&& self, std::size_t i, std::int64_t sum) -> void {
        // A finished path through all the throws is one equally likely way. With no throws at all
        // this is reached at once, giving sum 0 in one way out of one.
        if (i == throws.size()) {
            ++spread.ways[sum];
            ++spread.all;
            return;
        }
        forEachOutcome(throws[i].after, maskDice(throws[i].heldMask), [&](int code) {
            self(self, i + 1, sum + value(valueOfThrow()[code].category));
        });
    };
    go(go, 0, 0);
    return spread;
}

struct SmallCase {
    const char* name;
    std::vector<Thrown> throws;
};

// The cases stay small because the ways multiply: two throws of one die make 6 * 6 = 36, and three
// throws of two dice make 36^3 = 46656.
const SmallCase kSmallCases[] = {
    {"two throws of one die", {{0b01111, {6, 6, 6, 5, 6}}, {0b01111, {1, 2, 3, 4, 4}}}},
    {"two throws of two dice", {{0b00111, {6, 6, 5, 1, 2}}, {0b10011, {3, 3, 1, 1, 3}}}},
    {"three throws of one or two dice",
     {{0b11100, {1, 1, 2, 2, 2}}, {0b01111, {3, 4, 5, 6, 2}}, {0b00111, {4, 4, 4, 4, 4}}}},
    {"three throws of two dice, unlucky",
     {{0b00111, {6, 4, 2, 1, 3}}, {0b00111, {5, 5, 1, 2, 3}}, {0b00111, {1, 2, 3, 5, 6}}}},
};

TEST(Luck, TailsOfFewThrowsMatchEveryJointOutcome) {
    for (const SmallCase& c : kSmallCases) {
        SCOPED_TRACE(c.name);
        DiceRecord record;
        // The record gets the same kept dice as the reference, since the chances depend on what
        // was kept as well as on what fell.
        for (const Thrown& t : c.throws)
            record.addThrow(Side::Second, maskDice(t.heldMask), t.after);
        const LuckVerdict verdict = luckVerdict(record, Side::Second);
        const Spread points = bruteForce(c.throws, [](Category k) { return pointsOf(k); });
        // The 1e-12 tolerances below make sense only for the exact method, so it is checked first
        // that this method was used.
        EXPECT_TRUE(verdict.tails.exact);
        EXPECT_NEAR(verdict.tails.atMost, points.atMost(verdict.points), 1e-12);
        EXPECT_NEAR(verdict.tails.atLeast, points.atLeast(verdict.points), 1e-12);
        // The percentile counts the outcomes below the sum made plus half of those equal to it. If
        // only one sum were possible, nothing would lie below and the result would be 100 * (0 +
        // 1/2) = 50.
        const double below = points.atMost(verdict.points) - points.exactly(verdict.points);
        EXPECT_NEAR(verdict.tails.percentile(), 100 * (below + points.exactly(verdict.points) / 2),
                    1e-9);
        for (const CategoryVerdict& v : categoryVerdicts(record, Side::Second)) {
            SCOPED_TRACE(static_cast<int>(v.category));
            // Scoring the category 1 and the others 0 turns the sum into the number of throws that
            // made it, so the same enumeration serves for counts.
            const Spread count =
                bruteForce(c.throws, [&](Category k) { return k == v.category ? 1 : 0; });
            EXPECT_NEAR(v.tails.atMost, count.atMost(v.made), 1e-12);
            EXPECT_NEAR(v.tails.atLeast, count.atLeast(v.made), 1e-12);
        }
    }
}

// ---- Whole seasons of throws ----

using Die = std::function<int()>;

// A player who keeps the largest group of equal faces (both pairs of two pairs) and stands on
// a straight, a full house or five of a kind.
std::array<bool, 5> holdsFor(const Dice& dice) {
    const Hand hand = evaluateHand(dice);
    std::array<bool, 5> held{};
    switch (hand.category) {
    case Category::Straight:
    case Category::FullHouse:
    case Category::FiveOfAKind:
        held.fill(true);
        return held;
    // Nothing is kept, so all five dice are thrown again.
    case Category::AceHigh:
        return held;
    default:
        break;
    }
    const bool twoPairs = hand.category == Category::TwoPairs;
    // Faces are compared, not positions: 2, 2, 4, 5, 4 keeps dice 1, 2, 3 and 5 and throws the
    // fourth again. The second group is looked at only for two pairs.
    for (std::size_t i = 0; i < dice.size(); ++i)
        held[i] = dice[i] == hand.groupFace[0] || (twoPairs && dice[i] == hand.groupFace[1]);
    return held;
}

// A match makes 20 * 2 = 40 addThrow calls for each side, the second of a round even when all five
// dice are kept. Both sides draw from the same die in turn.
DiceRecord playMatches(int matches, const Die& die) {
    DiceRecord record;
    for (int m = 0; m < matches; ++m) {
        for (int round = 0; round < 20; ++round) {
            for (const Side side : kSides) {
                Dice dice{};
                for (int& face : dice)
                    face = die();
                record.addThrow(side, {}, dice);
                const std::array<bool, 5> held = holdsFor(dice);
                // Kept dice must retain their faces, because the record is told they were held.
                for (std::size_t i = 0; i < dice.size(); ++i)
                    if (!held[i])
                        dice[i] = die();
                record.addThrow(side, held, dice);
            }
        }
    }
    return record;
}

TEST(Luck, FairDiceAreOrdinaryAndLoadedDiceAreFound) {
    SeededRandom fair(2027);
    // Decides when an Ace is forced; otherwise a fair die is thrown. An Ace therefore shows 1/3 +
    // 2/3 * 1/6 = 4/9 of the time.
    SeededRandom loading(77);
    // Five dice in a row give Ace, Queen, Jack, Ten, Nine: no pair, and no straight without the
    // King. As nothing is then kept, the second throw also takes five dice and the cycle stays in
    // step.
    int cycle = 0;
    struct Season {
        const char* name;
        int matches;
        Die die;
        Luck luck;
    };
    // The dice capture the generators by reference, so their state runs on from one season to the
    // next. Adding or reordering seasons changes the throws of the later ones.
    const Season seasons[] = {
        {"no match played yet", 0, [&] { return fair.below(6) + 1; }, Luck::Ordinary},
        {"fair dice, a few matches", 3, [&] { return fair.below(6) + 1; }, Luck::Ordinary},
        {"fair dice, a long season", 2000, [&] { return fair.below(6) + 1; }, Luck::Ordinary},
        {"dice that always show an Ace", 3, [] { return kAce; }, Luck::UnusuallyHigh},
        {"dice that show an Ace one time in three", 10,
         [&] { return loading.below(3) == 0 ? kAce : fair.below(6) + 1; }, Luck::UnusuallyHigh},
        {"dice that always make Ace high", 3,
         [&] {
             return std::array{kAce, kQueen, kJack, kTen, kNine}[cycle++ % 5];
         },
         Luck::UnusuallyLow},
    };
    for (const Season& season : seasons) {
        SCOPED_TRACE(season.name);
        const DiceRecord record = playMatches(season.matches, season.die);
        for (const Side side : kSides) {
            const LuckVerdict verdict = luckVerdict(record, side);
            EXPECT_EQ(verdict.luck, season.luck)
                << "percentile " << verdict.tails.percentile() << " of " << verdict.throws
                << " throws, " << verdict.points << " points against " << verdict.expectedPoints();
        }
    }
}

// Loaded dice show in the categories they favour and in those they starve.
TEST(Luck, LoadedDiceShowInTheirCategories) {
    int cycle = 0;
    struct Loaded {
        const char* name;
        Die die;
        Category favoured;
        Category starved;
    };
    // Five Aces are kept at once and Ace high is thrown again as Ace high, so neither die ever
    // makes one pair.
    const Loaded loaded[] = {
        {"dice that always show an Ace", [] { return kAce; }, Category::FiveOfAKind,
         Category::OnePair},
        {"dice that always make Ace high",
         [&] {
             return std::array{kAce, kQueen, kJack, kTen, kNine}[cycle++ % 5];
         },
         Category::AceHigh, Category::OnePair},
    };
    for (const Loaded& l : loaded) {
        SCOPED_TRACE(l.name);
        const DiceRecord record = playMatches(2, l.die);
        for (const Side side : kSides) {
            // The verdicts are kept in a local because the two references below point into them.
            const auto verdicts = categoryVerdicts(record, side);
            const CategoryVerdict& favoured = verdicts[categoryIndex(l.favoured)];
            const CategoryVerdict& starved = verdicts[categoryIndex(l.starved)];
            EXPECT_EQ(favoured.luck, Luck::UnusuallyHigh) << favoured.tails.percentile();
            EXPECT_EQ(starved.luck, Luck::UnusuallyLow) << starved.tails.percentile();
            EXPECT_GT(double(favoured.made), record.expected(side, l.favoured));
            EXPECT_LT(double(starved.made), record.expected(side, l.starved));
        }
    }
}

// Under fair dice the verdict is as often low as the thresholds say: of many seasons about
// one in ten lies below the tenth percentile and one in ten above the ninetieth.
TEST(Luck, FairSeasonsAreLowOrHighAsOftenAsTheThresholdsSay) {
    // One generator runs through all the seasons; seeding it anew for each would repeat the same
    // season.
    SeededRandom fair(31);
    const auto die = [&] { return fair.below(6) + 1; };
    constexpr int kSeasons = 200;
    int low = 0, high = 0, verdicts = 0;
    for (int season = 0; season < kSeasons; ++season) {
        const DiceRecord record = playMatches(20, die);
        for (const Side side : kSides) {
            const Tails tails = luckVerdict(record, side).tails;
            // Both tails include the season's own sum, so together they come to at least 1 and a
            // season cannot count as both low and high at a threshold of one in ten.
            low += tails.atMost < kNotableChance ? 1 : 0;
            high += tails.atLeast < kNotableChance ? 1 : 0;
            ++verdicts;
        }
    }
    // Four standard deviations of the binomial count either side of its mean.
    const double mean = verdicts * kNotableChance;
    // With 200 seasons, two sides and a threshold of one in ten, the mean is 40 and the margin 4 *
    // sqrt(400 * 0.1 * 0.9) = 24, so counts from 16 to 64 pass.
    const double spread = 4 * std::sqrt(verdicts * kNotableChance * (1 - kNotableChance));
    EXPECT_NEAR(low, mean, spread);
    EXPECT_NEAR(high, mean, spread);
}

// The tails far from the switch are approximated; the approximation is held to the exact
// distribution at the sizes where the two meet, across the whole range of the sum.
TEST(Luck, ApproximateTailsAgreeWithTheExactOnes) {
    struct Size {
        int matches;
        double tolerance;
    };
    // The longer record is held to the tighter tolerance, an absolute difference in probability.
    for (const Size size : {Size{1, 0.003}, Size{5, 0.001}}) {
        SCOPED_TRACE(size.matches);
        SeededRandom fair(size.matches);
        const DiceRecord record = playMatches(size.matches, [&] { return fair.below(6) + 1; });
        const std::vector<ThrowKind> kinds = pointKinds(record, Side::First);
        const LuckVerdict verdict = luckVerdict(record, Side::First);
        // A throw's points have a standard deviation of about 5.5.
        const double sd = 5.5 * std::sqrt(double(verdict.throws));
        // Steps of 0.5 are exact in binary, so the loop does reach 3.5 and tries 15 sums.
        for (double z = -3.5; z <= 3.5; z += 0.5) {
            const auto x = static_cast<std::int64_t>(verdict.expectedPoints() + z * sd);
            SCOPED_TRACE(x);
            const Tails exact = tailsOfSum(kinds, x, TailMethod::Exact);
            const Tails near = tailsOfSum(kinds, x, TailMethod::Approximate);
            // Shows that the two methods really ran; comparing one method with itself would pass
            // without testing anything.
            ASSERT_TRUE(exact.exact);
            ASSERT_FALSE(near.exact);
            EXPECT_NEAR(near.atMost, exact.atMost, size.tolerance);
            EXPECT_NEAR(near.atLeast, exact.atLeast, size.tolerance);
        }
    }
}

} // namespace
} // namespace quorvane
