// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Strategy.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace quorvane {
namespace {

// Checks which of its five dice the computer holds after its first throw, and whether it stands.
// Table rows go through decide, which turns dice into hand values and asks computerHolds;
// FollowsItsRules compares the answer with the row. The plain tests below sweep many hands
// instead, checking the answer against a baseline or against a rule worked out from the hand
// itself. The tests share no state, so they can run in any order. These two short names let a
// row's mask be read die by die beneath the throw.
constexpr bool H = true, _ = false;
using Held = std::array<bool, 5>;

// Rows fill the fields by position, so their order here matters. An empty user means that the
// computer opens; the doubled braces in a row fill the optional with a hand. The mask follows the
// dice as thrown, not sorted: {5, 2, 2, 6, 4} with {_, H, H, _, _} keeps the second and third
// dice, the two Tens.
struct StrategyCase {
    const char* what;
    std::optional<Dice> user; // the user's finished hand when the user opened the round
    Dice pc;                  // the computer's first throw
    Held held;
    bool stands;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// StrategyCase. With it a failing row is reported by its description rather than as a dump of
// bytes.
void PrintTo(const StrategyCase& c, std::ostream* os) {
    *os << c.what;
}

// Reduces five dice to the form in which two hands can be compared with >, which the sweep over
// user hands relies on.
HandValue value(const Dice& dice) {
    return valueOf(evaluateHand(dice));
}

// Whether a user hand is present decides who opened: with one, the user is Side::First and its
// value is passed on; without one, the computer opens as Side::Second against a blank HandValue.
// The computer's dice go in beside their value because the answer is a mask over positions.
HoldDecision decide(const std::optional<Dice>& user, const Dice& pc) {
    return computerHolds(user ? Side::First : Side::Second, user ? value(*user) : HandValue{},
                         value(pc), pc);
}

// Holds no state and only ties the parameterised test to the two tables. The plain tests share its
// name but not the class. Their own names must differ from FollowsItsRules, since the macros build
// class names from both parts.
class ComputerHolds : public testing::TestWithParam<StrategyCase> {};

// Runs once for each row of both tables. Both checks are EXPECT, so a wrong mask does not hide a
// wrong stands flag. For {6, 6, 5, 6, 6} against five Nines, only the third die may be held and
// stands must be false.
TEST_P(ComputerHolds, FollowsItsRules) {
    const StrategyCase& c = GetParam();
    const HoldDecision decision = decide(c.user, c.pc);
    EXPECT_EQ(decision.held, c.held);
    EXPECT_EQ(decision.stands, c.stands);
}

// The computer opens, or the user's hand gives it no reason to change its play.
INSTANTIATE_TEST_SUITE_P(
    PlaysItsOwnHand, ComputerHolds,
    testing::Values(
        StrategyCase{"five of a kind stands", {}, {3, 3, 3, 3, 3}, {H, H, H, H, H}, true},
        StrategyCase{"four of a kind keeps the four", {}, {2, 6, 2, 2, 2}, {H, _, H, H, H}, false},
        StrategyCase{"full house stands", {}, {6, 6, 6, 5, 5}, {H, H, H, H, H}, true},
        StrategyCase{"straight stands", {}, {4, 2, 5, 1, 3}, {H, H, H, H, H}, true},
        StrategyCase{
            "three of a kind keeps the three", {}, {4, 6, 4, 1, 4}, {H, _, H, _, H}, false},
        StrategyCase{"two pairs keep both pairs", {}, {1, 6, 3, 6, 1}, {H, H, _, H, H}, false},
        StrategyCase{"one pair keeps the pair", {}, {5, 2, 2, 6, 4}, {_, H, H, _, _}, false},
        StrategyCase{"Ace high throws all five again", {}, {1, 2, 3, 4, 6}, {_, _, _, _, _}, false},
        StrategyCase{"five Queens stand against five Nines",
                     {{1, 1, 1, 1, 1}},
                     {4, 4, 4, 4, 4},
                     {H, H, H, H, H},
                     true},
        StrategyCase{"straight equal to the user's stands",
                     {{6, 5, 4, 3, 2}},
                     {2, 3, 4, 5, 6},
                     {H, H, H, H, H},
                     true},
        StrategyCase{"one pair against two pairs keeps the pair",
                     {{6, 6, 5, 5, 1}},
                     {3, 3, 6, 5, 2},
                     {H, H, _, _, _},
                     false},
        StrategyCase{"two pairs against higher two pairs keep both pairs",
                     {{6, 6, 5, 5, 1}},
                     {4, 4, 2, 2, 1},
                     {H, H, H, H, _},
                     false},
        StrategyCase{"full house against a lower full house stands",
                     {{5, 5, 5, 6, 6}},
                     {6, 6, 6, 1, 1},
                     {H, H, H, H, H},
                     true},
        StrategyCase{"three of a kind against four of a kind keeps the three",
                     {{6, 6, 6, 6, 1}},
                     {2, 2, 2, 5, 6},
                     {H, H, H, _, _},
                     false},
        StrategyCase{"four of a kind against a lower four keeps the four",
                     {{4, 4, 4, 4, 6}},
                     {5, 5, 5, 5, 1},
                     {H, H, H, H, _},
                     false}));

// The user opened with a better hand, and the computer plays to catch up.
INSTANTIATE_TEST_SUITE_P(
    ChasesTheUser, ComputerHolds,
    testing::Values(
        StrategyCase{"five Queens against five Kings throw again",
                     {{5, 5, 5, 5, 5}},
                     {4, 4, 4, 4, 4},
                     {_, _, _, _, _},
                     false},
        StrategyCase{"four Kings and a Nine against four Aces hold nothing",
                     {{6, 6, 6, 6, 2}},
                     {5, 1, 5, 5, 5},
                     {_, _, _, _, _},
                     false},
        StrategyCase{"four Aces and a King against five Nines hold the King",
                     {{1, 1, 1, 1, 1}},
                     {6, 6, 5, 6, 6},
                     {_, _, H, _, _},
                     false},
        StrategyCase{"four Nines and an Ace against four Tens hold the Ace",
                     {{2, 2, 2, 2, 3}},
                     {1, 1, 6, 1, 1},
                     {_, _, H, _, _},
                     false},
        StrategyCase{"the odd die must be strictly higher than the user's four",
                     {{3, 3, 3, 3, 1}},
                     {2, 2, 3, 2, 2},
                     {_, _, _, _, _},
                     false},
        StrategyCase{"Jacks over Kings against four Queens hold the Kings",
                     {{4, 4, 4, 4, 1}},
                     {3, 5, 3, 5, 3},
                     {_, H, _, H, _},
                     false},
        StrategyCase{"Kings over Jacks against four Queens hold the Kings",
                     {{4, 4, 4, 4, 1}},
                     {3, 5, 5, 3, 5},
                     {_, H, H, _, H},
                     false},
        StrategyCase{"Nines over Tens against four Nines keep the Nines",
                     {{1, 1, 1, 1, 6}},
                     {1, 2, 1, 2, 1},
                     {H, _, H, _, H},
                     false},
        StrategyCase{"Jacks over Queens against four Queens hold the Queens",
                     {{4, 4, 4, 4, 1}},
                     {3, 4, 3, 4, 3},
                     {_, H, _, H, _},
                     false},
        StrategyCase{"Tens over Nines against four Queens hold nothing",
                     {{4, 4, 4, 4, 1}},
                     {2, 2, 1, 2, 1},
                     {_, _, _, _, _},
                     false},
        StrategyCase{"Kings over Queens against Aces over Nines keep the three",
                     {{6, 1, 6, 1, 6}},
                     {4, 5, 5, 4, 5},
                     {_, H, H, _, H},
                     false},
        StrategyCase{"Jacks over Tens against Jacks over Queens keep the three",
                     {{3, 3, 3, 4, 4}},
                     {3, 2, 3, 2, 3},
                     {H, _, H, _, H},
                     false},
        StrategyCase{"beaten full house against five of a kind keeps the pair if high enough",
                     {{4, 4, 4, 4, 4}},
                     {1, 1, 1, 6, 6},
                     {_, _, _, H, H},
                     false},
        StrategyCase{"Nine..King against Ten..Ace throws all five",
                     {{6, 5, 4, 3, 2}},
                     {1, 2, 3, 4, 5},
                     {_, _, _, _, _},
                     false},
        StrategyCase{"straight against a full house throws all five",
                     {{1, 1, 1, 2, 2}},
                     {2, 3, 4, 5, 6},
                     {_, _, _, _, _},
                     false},
        StrategyCase{"pair of Kings against four Jacks keeps the Kings",
                     {{3, 3, 3, 3, 6}},
                     {5, 1, 5, 2, 4},
                     {H, _, H, _, _},
                     false},
        StrategyCase{"pair of Tens against four Jacks holds nothing",
                     {{3, 3, 3, 3, 6}},
                     {2, 1, 2, 5, 4},
                     {_, _, _, _, _},
                     false},
        StrategyCase{"pair equal to the user's full house three keeps the pair",
                     {{3, 3, 3, 6, 6}},
                     {3, 3, 1, 2, 5},
                     {H, H, _, _, _},
                     false},
        StrategyCase{"Queens and Tens against Jacks over Nines keep both pairs",
                     {{3, 3, 3, 1, 1}},
                     {4, 2, 4, 2, 6},
                     {H, H, H, H, _},
                     false},
        StrategyCase{"two pairs against four of a kind keep the higher pair if high enough",
                     {{3, 3, 3, 3, 2}},
                     {6, 1, 6, 1, 2},
                     {H, _, H, _, _},
                     false},
        StrategyCase{"Kings and Tens against four Kings keep the Kings",
                     {{5, 5, 5, 5, 1}},
                     {5, 2, 5, 2, 6},
                     {H, _, H, _, _},
                     false},
        StrategyCase{"two pairs against four Aces hold nothing",
                     {{6, 6, 6, 6, 2}},
                     {5, 1, 5, 1, 2},
                     {_, _, _, _, _},
                     false},
        StrategyCase{"three Nines, an Ace and a Jack against five Kings hold the Ace",
                     {{5, 5, 5, 5, 5}},
                     {1, 6, 1, 3, 1},
                     {_, H, _, _, _},
                     false},
        StrategyCase{"three Nines, a Jack and a Ten against five Kings hold nothing",
                     {{5, 5, 5, 5, 5}},
                     {1, 3, 1, 2, 1},
                     {_, _, _, _, _},
                     false},
        StrategyCase{"second face equal to the user's five is kept",
                     {{5, 5, 5, 5, 5}},
                     {1, 5, 1, 3, 1},
                     {_, H, _, _, _},
                     false}));

// The user's hand matters only once it beats the computer's first hand: against anything not
// better the computer plays exactly as when it opens the round.
TEST(ComputerHolds, IgnoresAUserHandThatIsNoBetter) {
    // Holds each combination of faces once, 252 in all, instead of the 7776 ordered throws.
    // Pairing them gives 63504 comparisons, where ordered throws would give over 60 million.
    std::vector<Dice> handsOfFaces;
    // Each loop starts at the face of the loop around it, so the dice never descend: {1, 1, 1, 1,
    // 2} is listed, {2, 1, 1, 1, 1} is not.
    for (int a = 1; a <= 6; ++a)
        for (int b = a; b <= 6; ++b)
            for (int c = b; c <= 6; ++c)
                for (int d = c; d <= 6; ++d)
                    for (int e = d; e <= 6; ++e)
                        handsOfFaces.push_back({a, b, c, d, e});
    for (const Dice& pc : handsOfFaces) {
        // The baseline is the opening play, worked out once per computer hand because it does not
        // depend on the user hand in the inner loop.
        const HoldDecision alone = decide(std::nullopt, pc);
        for (const Dice& user : handsOfFaces) {
            // Only strictly better user hands are skipped. Ties stay in, so a user hand equal to
            // the computer's must leave the play unchanged too.
            if (value(user) > value(pc))
                continue;
            const HoldDecision decision = decide(user, pc);
            // FAIL leaves the test at the first mismatch, so a broken rule gives one pair of
            // hands, the computer's first, and not thousands of lines.
            if (decision.held != alone.held || decision.stands != alone.stands)
                FAIL() << testing::PrintToString(pc) << " against " << testing::PrintToString(user);
        }
    }
}

// A computer that opens keeps every die that is part of a group, and stands on the hands that
// cannot be bettered by throwing part of them.
TEST(ComputerHolds, OpeningPlayOverEveryThrow) {
    // Counts through all 7776 ordered throws, so groups also turn up in scattered positions, which
    // the sorted hands above do not offer.
    for (int i = 0; i < 6 * 6 * 6 * 6 * 6; ++i) {
        Dice dice{};
        // Reads i as five base-six digits, lowest first, and adds one to each: 7 becomes {2, 2, 1,
        // 1, 1}, and 7775 becomes five sixes.
        for (int d = 0, rest = i; d < 5; ++d, rest /= 6)
            dice[d] = rest % 6 + 1;
        // The whole hand is kept, not just its value, because the expectation below needs its
        // category and face counts.
        const Hand hand = evaluateHand(dice);
        const HoldDecision decision = computerHolds(Side::Second, HandValue{}, valueOf(hand), dice);
        // Four of a kind is left out on purpose: its odd die can be thrown again without breaking
        // the four, as with {2, 6, 2, 2, 2}.
        const bool stands = hand.category == Category::FiveOfAKind ||
                            hand.category == Category::FullHouse ||
                            hand.category == Category::Straight;
        // The assertions below compare bare booleans, so this adds the throw itself to their
        // failure messages.
        SCOPED_TRACE(testing::PrintToString(dice));
        ASSERT_EQ(decision.stands, stands);
        // faceCount starts at index 0 for face 1, hence the minus one. In {5, 2, 2, 6, 4} only
        // faceCount[1] reaches 2, so just the second and third dice are held. A straight has no
        // pair, and only the stands term makes all its dice expected. The printed position counts
        // from 1.
        for (int d = 0; d < 5; ++d)
            ASSERT_EQ(decision.held[d], stands || hand.faceCount[dice[d] - 1] >= 2) << d + 1;
    }
}

// When the computer opens, whatever sits in the user's (still empty) hand is not looked at.
TEST(ComputerHolds, OpeningComputerDoesNotLookAtTheUser) {
    // Five Queens against five Kings is chosen because the two roles give opposite answers: had
    // the user opened, the computer would throw all five again, as the chasing table shows. A
    // glance at the user's value would therefore change the result.
    const Dice pc{4, 4, 4, 4, 4};
    // Calls computerHolds directly, because decide passes a blank user hand whenever the computer
    // opens and so cannot build this mix.
    const HoldDecision decision =
        computerHolds(Side::Second, value({5, 5, 5, 5, 5}), value(pc), pc);
    EXPECT_TRUE(decision.stands);
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into further macro arguments.
    EXPECT_EQ(decision.held, (Held{H, H, H, H, H}));
}

} // namespace
} // namespace quorvane
