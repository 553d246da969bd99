// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace quorvane {
namespace {

HandValue value(const Dice& dice) {
    return valueOf(calcScore(dice));
}

struct RoundCase {
    const char* what;
    Dice me;
    Dice pc;
    Winner winner;
};

void PrintTo(const RoundCase& round, std::ostream* os) {
    *os << round.what;
}

class RoundWinner : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundWinner, IsDecidedByPointsThenFaces) {
    const RoundCase& round = GetParam();
    SCOPED_TRACE(round.what);
    EXPECT_EQ(decideRound(value(round.me), value(round.pc)), round.winner);
    // Swapping the players swaps the winner.
    const Winner swapped = round.winner == Winner::Me   ? Winner::PC
                           : round.winner == Winner::PC ? Winner::Me
                                                        : Winner::None;
    EXPECT_EQ(decideRound(value(round.pc), value(round.me)), swapped);
}

INSTANTIATE_TEST_SUITE_P(
    Round, RoundWinner,
    testing::Values(
        RoundCase{"full house of Nines beats the straight to the Ace",
                  {1, 1, 1, 2, 2},
                  {2, 3, 4, 5, 6},
                  Winner::Me},
        RoundCase{"five Nines beat four Aces", {6, 6, 6, 6, 5}, {1, 1, 1, 1, 1}, Winner::PC},
        RoundCase{"straight to the Ace beats straight to the King",
                  {1, 2, 3, 4, 5},
                  {6, 5, 4, 3, 2},
                  Winner::PC},
        RoundCase{"same straight draws", {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}, Winner::None},
        RoundCase{"full houses with the same three: the pair decides",
                  {3, 3, 3, 1, 1},
                  {3, 2, 3, 2, 3},
                  Winner::PC},
        RoundCase{"same three and same pair draw", {3, 3, 3, 1, 1}, {1, 3, 1, 3, 3}, Winner::None},
        RoundCase{
            "four of a kind: the odd die decides", {4, 4, 4, 4, 2}, {4, 4, 1, 4, 4}, Winner::Me},
        RoundCase{"three of a kind: the lower odd die decides last",
                  {5, 5, 5, 6, 2},
                  {5, 6, 5, 1, 5},
                  Winner::Me},
        RoundCase{"two pairs with equal pairs: the odd die decides",
                  {6, 6, 1, 1, 3},
                  {1, 6, 2, 6, 1},
                  Winner::Me},
        RoundCase{
            "one pair: the highest odd die decides", {2, 2, 5, 4, 3}, {2, 2, 6, 4, 3}, Winner::PC},
        RoundCase{"one pair: then the next odd die", {2, 2, 6, 5, 3}, {2, 2, 6, 4, 3}, Winner::Me},
        RoundCase{"one pair: then the last odd die", {2, 2, 6, 5, 3}, {2, 2, 6, 5, 4}, Winner::PC},
        RoundCase{
            "Ace high decided at the fourth face", {6, 5, 4, 3, 1}, {6, 5, 4, 2, 1}, Winner::Me},
        RoundCase{"two five of a kind of the same face draw",
                  {5, 5, 5, 5, 5},
                  {5, 5, 5, 5, 5},
                  Winner::None},
        RoundCase{
            "the same faces in any order draw", {1, 6, 1, 6, 3}, {6, 3, 6, 1, 1}, Winner::None}));

TEST(Round, PlayerWhoHasNotThrownLoses) {
    EXPECT_EQ(decideRound(HandValue{}, value({6, 1, 3, 4, 2})), Winner::PC);
    EXPECT_EQ(decideRound(value({6, 1, 3, 4, 2}), HandValue{}), Winner::Me);
    EXPECT_EQ(decideRound(HandValue{}, HandValue{}), Winner::None);
}

// Every pair of hands: a draw exactly when both hold the same five faces, and swapping the
// players always swaps the winner.
TEST(Round, EveryPairOfHandsIsFairAndOnlyEqualFacesDraw) {
    std::vector<Dice> handsOfFaces; // one throw for each set of five faces
    for (int a = 1; a <= 6; ++a)
        for (int b = a; b <= 6; ++b)
            for (int c = b; c <= 6; ++c)
                for (int d = c; d <= 6; ++d)
                    for (int e = d; e <= 6; ++e)
                        handsOfFaces.push_back({a, b, c, d, e});
    std::vector<HandValue> values;
    for (const Dice& faces : handsOfFaces)
        values.push_back(value(faces));
    for (std::size_t me = 0; me < values.size(); ++me) {
        for (std::size_t pc = 0; pc < values.size(); ++pc) {
            const Winner winner = decideRound(values[me], values[pc]);
            const Winner swapped = decideRound(values[pc], values[me]);
            const bool fair = (winner == Winner::None) == (me == pc) &&
                              (winner == Winner::Me) == (swapped == Winner::PC) &&
                              (winner == Winner::PC) == (swapped == Winner::Me);
            if (!fair)
                FAIL() << testing::PrintToString(handsOfFaces[me]) << " against "
                       << testing::PrintToString(handsOfFaces[pc]);
        }
    }
}

TEST(Round, SignedNumbersKeepASignPlace) {
    EXPECT_EQ(signedNumber(25), " 25");
    EXPECT_EQ(signedNumber(1), " 1");
    EXPECT_EQ(signedNumber(0), " 0");
    EXPECT_EQ(signedNumber(-3), "-3");
    EXPECT_EQ(roundLine(7), "ROUND  7");
    EXPECT_EQ(roundLine(20), "ROUND  20");
}

TEST(Round, ScoreTextsReadAsNumbers) {
    const std::vector<std::pair<std::string_view, int>> cases{
        {"", 0},      {"25", 25},   {" 25", 25},  {"45  ", 45}, {"   ", 0}, {"-3", -3},
        {"Drawn", 0}, {"Round", 0}, {"12abc", 0}, {"1 2", 0},   {"007", 7}, {"99999999999", 0}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(scoreValue(text), number) << '"' << text << '"';
}

TEST(Round, OutcomeLines) {
    struct Case {
        Winner winner;
        int points;
        RoundTexts texts;
    };
    const std::vector<Case> cases{
        {Winner::PC, 25, {"PC WINS THIS ROUND", "SCORE  25 POINTS"}},
        {Winner::Me, 1, {"YOU WIN THIS ROUND", "SCORE  1 POINTS"}},
        {Winner::Me, 50, {"YOU WIN THIS ROUND", "SCORE  50 POINTS"}},
        {Winner::None, 50, {"DRAWN ROUND", "SCORE NO POINTS"}},
    };
    for (const Case& c : cases) {
        const RoundTexts texts = roundTexts(c.winner, c.points);
        EXPECT_EQ(texts.result3, c.texts.result3);
        EXPECT_EQ(texts.result4, c.texts.result4);
    }
}

TEST(Round, MatchOutcomeComparesTotals) {
    struct Case {
        int me, pc;
        MatchOutcome outcome;
    };
    const std::vector<Case> cases{{45, 0, MatchOutcome::MeWins},   {0, 4, MatchOutcome::PCWins},
                                  {0, 0, MatchOutcome::Drawn},     {9, 10, MatchOutcome::PCWins},
                                  {100, 99, MatchOutcome::MeWins}, {35, 35, MatchOutcome::Drawn}};
    for (const Case& c : cases)
        EXPECT_EQ(matchOutcome(c.me, c.pc), c.outcome) << c.me << " against " << c.pc;
}

TEST(Round, MatchAnnouncements) {
    struct Case {
        MatchOutcome outcome;
        std::string_view line, sound;
    };
    const std::vector<Case> cases{
        {MatchOutcome::MeWins, "*****     YOU  WIN     *****", "crowdcheer"},
        {MatchOutcome::PCWins, "*****     PC  WINS     *****", "peoplelaugh"},
        {MatchOutcome::Drawn, "*****    DRAWN GAME    *****", "blowraspberry"}};
    for (const Case& c : cases) {
        EXPECT_EQ(matchLine(c.outcome), c.line);
        EXPECT_EQ(matchLine(c.outcome).size(), 28u);
        EXPECT_EQ(matchSound(c.outcome), c.sound);
    }
}

} // namespace
} // namespace quorvane
