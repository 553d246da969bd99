// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Hand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <span>
#include <vector>

namespace quorvane {
namespace {

using Five = std::array<int, 5>;

// Every throw of five dice, die 1 varying slowest.
std::vector<Dice> allThrows() {
    std::vector<Dice> throws;
    for (int i = 0; i < 6 * 6 * 6 * 6 * 6; ++i) {
        Dice dice{};
        int rest = i;
        for (int d = 4; d >= 0; --d) {
            dice[d] = rest % 6 + 1;
            rest /= 6;
        }
        throws.push_back(dice);
    }
    return throws;
}

struct WorkedExample {
    Dice dice;
    Five groupSize;
    Five groupFace;
    int points;
    Five showOrder;
};

void PrintTo(const WorkedExample& example, std::ostream* os) {
    *os << testing::PrintToString(example.dice);
}

class WorkedExamples : public testing::TestWithParam<WorkedExample> {};

TEST_P(WorkedExamples, GivesTheWholeTable) {
    const WorkedExample& example = GetParam();
    const Hand hand = evaluateHand(example.dice);
    EXPECT_EQ(hand.groupSize, example.groupSize);
    EXPECT_EQ(hand.groupFace, example.groupFace);
    EXPECT_EQ(hand.points(), example.points);
    EXPECT_EQ(hand.showOrder, example.showOrder);
    for (int face = kNine; face <= kAce; ++face)
        EXPECT_EQ(hand.faceCount[face - 1], std::ranges::count(example.dice, face)) << face;
}

INSTANTIATE_TEST_SUITE_P(
    Hand, WorkedExamples,
    testing::Values(
        // five Aces, five Nines: the absent faces fill the slots highest first
        WorkedExample{{6, 6, 6, 6, 6}, {5, 0, 0, 0, 0}, {6, 5, 4, 3, 2}, 50, {6, 6, 6, 6, 6}},
        WorkedExample{{1, 1, 1, 1, 1}, {5, 0, 0, 0, 0}, {1, 6, 5, 4, 3}, 50, {1, 1, 1, 1, 1}},
        // four Jacks and a Nine
        WorkedExample{{3, 1, 3, 3, 3}, {4, 1, 0, 0, 0}, {3, 1, 6, 5, 4}, 25, {3, 3, 3, 3, 1}},
        // Kings over Tens
        WorkedExample{{2, 5, 5, 2, 5}, {3, 2, 0, 0, 0}, {5, 2, 6, 4, 3}, 20, {5, 5, 5, 2, 2}},
        // the two straights
        WorkedExample{{4, 2, 5, 1, 3}, {1, 1, 1, 1, 1}, {5, 4, 3, 2, 1}, 15, {5, 4, 3, 2, 1}},
        WorkedExample{{6, 3, 2, 4, 5}, {1, 1, 1, 1, 1}, {6, 5, 4, 3, 2}, 15, {6, 5, 4, 3, 2}},
        // three Queens, odd dice Ace and Nine
        WorkedExample{{4, 4, 6, 1, 4}, {3, 1, 1, 0, 0}, {4, 6, 1, 5, 3}, 10, {4, 4, 4, 6, 1}},
        // Aces and Nines, a Jack
        WorkedExample{{1, 6, 1, 6, 3}, {2, 2, 1, 0, 0}, {6, 1, 3, 5, 4}, 4, {6, 6, 1, 1, 3}},
        // a pair of Tens
        WorkedExample{{5, 2, 2, 6, 4}, {2, 1, 1, 1, 0}, {2, 6, 5, 4, 3}, 2, {2, 2, 6, 5, 4}},
        // Ace high; Nine, Ten, Jack, Queen, Ace is no straight either
        WorkedExample{{6, 1, 3, 4, 2}, {1, 1, 1, 1, 1}, {6, 4, 3, 2, 1}, 1, {6, 4, 3, 2, 1}},
        WorkedExample{{1, 2, 3, 4, 6}, {1, 1, 1, 1, 1}, {6, 4, 3, 2, 1}, 1, {6, 4, 3, 2, 1}},
        // a full house of Nines over Aces: the pair's face is higher than the three's
        WorkedExample{{6, 1, 1, 6, 1}, {3, 2, 0, 0, 0}, {1, 6, 5, 4, 3}, 20, {1, 1, 1, 6, 6}}));

TEST(Hand, DependsOnTheFacesNotOnWhereTheyLie) {
    const Hand a = evaluateHand({1, 6, 1, 6, 3});
    const Hand b = evaluateHand({6, 3, 6, 1, 1});
    EXPECT_EQ(a.category, b.category);
    EXPECT_EQ(a.faceCount, b.faceCount);
    EXPECT_EQ(a.groupSize, b.groupSize);
    EXPECT_EQ(a.groupFace, b.groupFace);
    EXPECT_EQ(a.showOrder, b.showOrder);
}

TEST(Hand, RoundStartValueIsBelowEveryHand) {
    const HandValue nothing{};
    EXPECT_LT(nothing, valueOf(evaluateHand({6, 1, 3, 4, 2}))); // the lowest Ace high
    EXPECT_LT(nothing, valueOf(evaluateHand({1, 2, 3, 4, 6})));
}

// Comparing two hands compares their categories first: the order of the categories must be
// the order of what they score.
TEST(Hand, EveryCategoryScoresMoreThanTheOneBelow) {
    const std::vector<std::pair<Category, int>> points{
        {Category::None, 0},       {Category::AceHigh, 1},       {Category::OnePair, 2},
        {Category::TwoPairs, 4},   {Category::ThreeOfAKind, 10}, {Category::Straight, 15},
        {Category::FullHouse, 20}, {Category::FourOfAKind, 25},  {Category::FiveOfAKind, 50}};
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(pointsOf(points[i].first), points[i].second);
        if (i > 0) {
            EXPECT_LT(points[i - 1].first, points[i].first);
        }
    }
}

// The category straight from the rules of the game: the group sizes, and for five different
// faces whether they run Nine..King or Ten..Ace.
int expectedPoints(const Dice& dice) {
    std::array<int, 6> count{};
    for (int face : dice)
        ++count[face - 1];
    std::array<int, 6> sizes = count;
    std::ranges::sort(sizes, std::greater{});
    if (sizes[0] == 5)
        return 50;
    if (sizes[0] == 4)
        return 25;
    if (sizes[0] == 3)
        return sizes[1] == 2 ? 20 : 10;
    if (sizes[0] == 2)
        return sizes[1] == 2 ? 4 : 2;
    return count[kAce - 1] == 0 || count[kNine - 1] == 0 ? 15 : 1;
}

// Tie-break faces from the rules: the faces on the table by group size, higher face first
// among equal sizes, then the faces not on the table, highest first.
Five expectedGroupFace(const Dice& dice) {
    std::array<int, 6> count{};
    for (int face : dice)
        ++count[face - 1];
    std::vector<int> faces{6, 5, 4, 3, 2, 1};
    std::ranges::stable_sort(faces, [&](int a, int b) { return count[a - 1] > count[b - 1]; });
    return {faces[0], faces[1], faces[2], faces[3], faces[4]};
}

TEST(Hand, EveryThrowFollowsTheRulesOfTheGame) {
    for (const Dice& dice : allThrows()) {
        const Hand hand = evaluateHand(dice);
        SCOPED_TRACE(testing::PrintToString(dice));
        ASSERT_EQ(hand.points(), expectedPoints(dice));
        ASSERT_EQ(hand.groupFace, expectedGroupFace(dice));

        // the group sizes are the face counts, largest first, and account for all five dice
        std::array<int, 6> sizes = hand.faceCount;
        std::ranges::sort(sizes, std::greater{});
        ASSERT_TRUE(std::ranges::equal(hand.groupSize, std::span(sizes).first<5>()));

        // the result row pictures exactly the five dice, biggest group first
        Five shown = hand.showOrder;
        Five thrown = dice;
        std::ranges::sort(shown);
        std::ranges::sort(thrown);
        ASSERT_EQ(shown, thrown);
        ASSERT_EQ(hand.showOrder[0], hand.groupFace[0]);
        ASSERT_TRUE(std::ranges::is_sorted(hand.showOrder, [&](int a, int b) {
            return hand.faceCount[a - 1] > hand.faceCount[b - 1] ||
                   (hand.faceCount[a - 1] == hand.faceCount[b - 1] && a > b);
        }));

        // an Ace-high hand always holds the Ace it is named after
        if (hand.category == Category::AceHigh) {
            ASSERT_EQ(hand.groupFace[0], kAce);
        }
    }
}

TEST(Hand, ValueNeverDependsOnDiceOrder) {
    // Every arrangement of the same five faces is among all the throws: they must all agree.
    std::map<Dice, HandValue> valueOfFaces;
    for (const Dice& dice : allThrows()) {
        Dice faces = dice;
        std::ranges::sort(faces);
        const HandValue value = valueOf(evaluateHand(dice));
        const auto known = valueOfFaces.try_emplace(faces, value).first;
        ASSERT_EQ(known->second, value) << testing::PrintToString(dice);
    }
    EXPECT_EQ(valueOfFaces.size(), 252u); // the number of different sets of five faces
}

} // namespace
} // namespace quorvane
