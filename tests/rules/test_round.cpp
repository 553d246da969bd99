// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace quorvane {
namespace {

// Goes from dice to the comparable value in one step, through evaluateHand and then valueOf, so
// the tests can state hands as plain faces. A HandValue{} built without this helper stands for a
// player who has not thrown.
HandValue value(const Dice& dice) {
    return valueOf(evaluateHand(dice));
}

// One row of the table for RoundWinner. The expected points are not stored, because the test
// derives them from the winning hand.
struct RoundCase {
    const char* what;
    Dice me;
    Dice pc;
    std::optional<Side> winner; // none: a drawn round
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// RoundCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const RoundCase& round, std::ostream* os) {
    *os << round.what;
}

class RoundWinner : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundWinner, IsDecidedByPointsThenFaces) {
    const RoundCase& round = GetParam();
    SCOPED_TRACE(round.what);
    // The dice are reduced to values before the comparison, so decideRound never sees the order in
    // which they were thrown.
    const RoundOutcome outcome = decideRound(value(round.me), value(round.pc));
    EXPECT_EQ(outcome.winner, round.winner);
    // A win scores the winning hand's points; a draw scores nothing.
    const int points = !round.winner                  ? 0
                       : *round.winner == Side::First ? value(round.me).points()
                                                      : value(round.pc).points();
    EXPECT_EQ(outcome.points, points);
    // The array overload takes the first player's hand at index 0 and must agree with the
    // two-argument form.
    EXPECT_EQ(decideRound(std::array{value(round.me), value(round.pc)}), outcome)
        << "the hands by side";
    // Swapping the players swaps the winner.
    const std::optional<Side> swapped =
        round.winner ? std::optional(otherSide(*round.winner)) : std::nullopt;
    EXPECT_EQ(decideRound(value(round.pc), value(round.me)).winner, swapped);
}

// Faces run from 1, the Nine, to 6, the Ace, and the higher face wins a tie-break. In the two
// pairs case both hands hold 6, 6, 1, 1, so the odd dice 3 and 2 are compared and First wins.
// Several hands are listed unsorted, which makes those cases also fail if the order of the dice
// ever mattered.
INSTANTIATE_TEST_SUITE_P(
    Round, RoundWinner,
    testing::Values(
        RoundCase{"full house of Nines beats the straight to the Ace",
                  {1, 1, 1, 2, 2},
                  {2, 3, 4, 5, 6},
                  Side::First},
        RoundCase{"five Nines beat four Aces", {6, 6, 6, 6, 5}, {1, 1, 1, 1, 1}, Side::Second},
        RoundCase{"straight to the Ace beats straight to the King",
                  {1, 2, 3, 4, 5},
                  {6, 5, 4, 3, 2},
                  Side::Second},
        RoundCase{"same straight draws", {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}, std::nullopt},
        RoundCase{"full houses with the same three: the pair decides",
                  {3, 3, 3, 1, 1},
                  {3, 2, 3, 2, 3},
                  Side::Second},
        RoundCase{"same three and same pair draw", {3, 3, 3, 1, 1}, {1, 3, 1, 3, 3}, std::nullopt},
        RoundCase{
            "four of a kind: the odd die decides", {4, 4, 4, 4, 2}, {4, 4, 1, 4, 4}, Side::First},
        RoundCase{"three of a kind: the lower odd die decides last",
                  {5, 5, 5, 6, 2},
                  {5, 6, 5, 1, 5},
                  Side::First},
        RoundCase{"two pairs with equal pairs: the odd die decides",
                  {6, 6, 1, 1, 3},
                  {1, 6, 2, 6, 1},
                  Side::First},
        RoundCase{"one pair: the highest odd die decides",
                  {2, 2, 5, 4, 3},
                  {2, 2, 6, 4, 3},
                  Side::Second},
        RoundCase{"one pair: then the next odd die", {2, 2, 6, 5, 3}, {2, 2, 6, 4, 3}, Side::First},
        RoundCase{
            "one pair: then the last odd die", {2, 2, 6, 5, 3}, {2, 2, 6, 5, 4}, Side::Second},
        RoundCase{
            "Ace high decided at the fourth face", {6, 5, 4, 3, 1}, {6, 5, 4, 2, 1}, Side::First},
        RoundCase{"two five of a kind of the same face draw",
                  {5, 5, 5, 5, 5},
                  {5, 5, 5, 5, 5},
                  std::nullopt},
        RoundCase{
            "the same faces in any order draw", {1, 6, 1, 6, 3}, {6, 3, 6, 1, 1}, std::nullopt}));

TEST(Round, PlayerWhoHasNotThrownLoses) {
    // The faces 1, 2, 3, 4, 6 hold no pair and miss the 5 for a straight, yet they still win 1
    // point against a hand that was not thrown.
    EXPECT_EQ(decideRound(HandValue{}, value({6, 1, 3, 4, 2})), (RoundOutcome{Side::Second, 1}));
    EXPECT_EQ(decideRound(value({6, 1, 3, 4, 2}), HandValue{}), (RoundOutcome{Side::First, 1}));
    EXPECT_EQ(decideRound(HandValue{}, HandValue{}), RoundOutcome{});
}

// Every pair of hands: a draw exactly when both hold the same five faces, and swapping the
// players always swaps the winner.
TEST(Round, EveryPairOfHandsIsFairAndOnlyEqualFacesDraw) {
    std::vector<Dice> handsOfFaces; // one throw for each set of five faces
    // Each loop starts at the face of the one outside it, so the faces never decrease and each set
    // appears once. That gives 252 sets.
    for (int a = 1; a <= 6; ++a)
        for (int b = a; b <= 6; ++b)
            for (int c = b; c <= 6; ++c)
                for (int d = c; d <= 6; ++d)
                    for (int e = d; e <= 6; ++e)
                        handsOfFaces.push_back({a, b, c, d, e});
    // Kept parallel to handsOfFaces: the same index names the same hand in both, which the failure
    // message relies on. Evaluating each hand once leaves only comparisons for the 63,504 pairs.
    std::vector<HandValue> values;
    for (const Dice& faces : handsOfFaces)
        values.push_back(value(faces));
    for (std::size_t me = 0; me < values.size(); ++me) {
        for (std::size_t pc = 0; pc < values.size(); ++pc) {
            const std::optional<Side> winner = decideRound(values[me], values[pc]).winner;
            const std::optional<Side> swapped = decideRound(values[pc], values[me]).winner;
            // As no set appears twice, equal indexes are the same as equal faces. An empty
            // optional equals neither Side, so in a draw both sides of the last two comparisons
            // are false and they hold.
            const bool fair = !winner == (me == pc) &&
                              (winner == Side::First) == (swapped == Side::Second) &&
                              (winner == Side::Second) == (swapped == Side::First);
            // FAIL leaves the test at the first unfair pair, so a broken rule prints one pair and
            // not thousands.
            if (!fair)
                FAIL() << testing::PrintToString(handsOfFaces[me]) << " against "
                       << testing::PrintToString(handsOfFaces[pc]);
        }
    }
}

// Zero and positive numbers get a blank where a negative one has its minus.
TEST(Round, SignedNumbersKeepASignPlace) {
    EXPECT_EQ(signedNumber(25), " 25");
    EXPECT_EQ(signedNumber(1), " 1");
    EXPECT_EQ(signedNumber(0), " 0");
    EXPECT_EQ(signedNumber(-3), "-3");
}

TEST(Round, ScoreTextsReadAsNumbers) {
    // Blanks at either end are skipped, so the " 25" made by signedNumber reads back as 25. Text
    // that is not a number as a whole gives 0, as do "12abc" and "1 2", and so does a number too
    // large for an int.
    const std::vector<std::pair<std::string_view, int>> cases{
        {"", 0},      {"25", 25},   {" 25", 25},  {"45  ", 45}, {"   ", 0}, {"-3", -3},
        {"Drawn", 0}, {"Round", 0}, {"12abc", 0}, {"1 2", 0},   {"007", 7}, {"99999999999", 0}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(scoreValue(text), number) << '"' << text << '"';
}

TEST(Round, TheMatchGoesToTheHigherTotal) {
    struct Case {
        int me, pc;
        std::optional<Side> winner;
    };
    // Equal totals have no winner, whether at 0 or at 35.
    const std::vector<Case> cases{{45, 0, Side::First},   {0, 4, Side::Second},
                                  {0, 0, std::nullopt},   {9, 10, Side::Second},
                                  {100, 99, Side::First}, {35, 35, std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(matchWinner(c.me, c.pc), c.winner) << c.me << " against " << c.pc;
        EXPECT_EQ(matchWinner(std::array{c.me, c.pc}), c.winner) << "totals by side";
    }
}

} // namespace
} // namespace quorvane
