// SPDX-License-Identifier: GPL-3.0-or-later
// The reason given for a hold and whether the match is already decided, against the last
// round played out throw by throw, and in the positions where a reason must or must not be
// given.
#include "rules/HoldReason.h"
#include "rules/MatchCertainty.h"
#include "rules/MatchOdds.h"
#include "tests/rules/RoundReference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace quorvane {
namespace {

using namespace test;

std::string named(HoldReason reason) {
    switch (reason) {
    case HoldReason::None:
        return "None";
    case HoldReason::ProtectingTheLead:
        return "ProtectingTheLead";
    case HoldReason::SaferForTheMatch:
        return "SaferForTheMatch";
    case HoldReason::ChasingFromBehind:
        return "ChasingFromBehind";
    case HoldReason::MatchNeedsMore:
        return "MatchNeedsMore";
    }
    return "?";
}

// One hold in the last round, played out: the round's results, counted in whole ways.
struct Played {
    Big whole = 0;
    Big wins = 0;
    Big losses = 0;
    Big points = 0;
    Big match = 0; // twice the ways the match is won, once those it is drawn
};

Played playOut(const Results& results, int lead) {
    Played p;
    for (const auto& [points, ways] : results) {
        p.whole += ways;
        p.wins += points > 0 ? ways : 0;
        p.losses += points < 0 ? ways : 0;
        p.points += ways * points;
        const int end = lead + points;
        p.match += ways * (end > 0 ? 2 : end == 0 ? 1 : 0);
    }
    return p;
}

// The reason as the whole counts give it: the hold compared with the round's best, when it
// wins the match at least a percentage point more often.
HoldReason reasonFromCounts(const Played& chosen, const Played& richest, bool isRichest, int lead) {
    if (isRichest || 100 * (chosen.match - richest.match) < 2 * chosen.whole)
        return HoldReason::None;
    const Played* compared = &richest;
    const bool surer = chosen.losses < compared->losses ||
                       (chosen.losses == compared->losses && chosen.wins > compared->wins);
    if (surer)
        return lead > 0 ? HoldReason::ProtectingTheLead : HoldReason::SaferForTheMatch;
    return lead < 0 ? HoldReason::ChasingFromBehind : HoldReason::MatchNeedsMore;
}

MatchCertainty certaintyFromCounts(const Played& p) {
    if (p.match == 2 * p.whole)
        return MatchCertainty::Won;
    if (p.match == 0)
        return MatchCertainty::Lost;
    return MatchCertainty::Open;
}

const std::vector<int> kLastRoundLeads{-45, -30, -25, -12, -4, -1, 0, 1, 3, 9, 21, 45};

// Every seventh first throw, in sorted order, and a spread of the computer's finished hands.
std::vector<const ThrowHolds*> someThrows() {
    std::vector<const ThrowHolds*> some;
    for (std::size_t i = 0; i < allThrowHolds().size(); i += 7)
        some.push_back(&allThrowHolds()[i]);
    return some;
}

// Plays out every hold of the sampled first throws in the last round, for each lead, and
// checks the hint's reason and the certainty of every hold against the counts.
void checkLastRound(Side opener, std::set<HoldReason>& seen) {
    std::vector<std::optional<Ending>> theirs{std::nullopt};
    if (opener == Side::Second) {
        const std::vector<Ending>& openings = computerOpenings();
        theirs.clear();
        for (const double at : {0.05, 0.3, 0.5, 0.7, 0.9, 0.97})
            theirs.emplace_back(openings[std::size_t(at * double(openings.size()))]);
    }
    for (const ThrowHolds* t : someThrows()) {
        for (const std::optional<Ending>& their : theirs) {
            std::vector<Results> spreads;
            for (const auto& ends : t->ends)
                spreads.push_back(resultsOf(spreadAgainst(ends, their)));
            const std::optional<HandValue> final =
                their ? std::optional(handOf(throwOfRank(their->rank))) : std::nullopt;
            for (const int lead : kLastRoundLeads) {
                const MatchPosition position{1, lead, final};
                const std::vector<MatchHold> holds =
                    matchHolds(t->dice, position, builtMatchValues(opener));
                ASSERT_EQ(holds.size(), t->held.size());
                // The reference's counts in the order of the hint's holds.
                std::vector<Played> played;
                for (const MatchHold& h : holds) {
                    const auto at = std::find_if(t->held.begin(), t->held.end(), [&](auto& held) {
                        return facesHeld(t->dice, held) == facesHeld(t->dice, h.round.held);
                    });
                    ASSERT_NE(at, t->held.end());
                    played.push_back(playOut(spreads[at - t->held.begin()], lead));
                }
                const auto indexOf = [&](const MatchHold& hold) {
                    return std::find_if(holds.begin(), holds.end(),
                                        [&](const MatchHold& h) {
                                            return h.round.held == hold.round.held;
                                        }) -
                           holds.begin();
                };
                const auto chosen = indexOf(bestMatchHold(holds));
                const auto richest = indexOf(roundBestHold(holds));
                std::string where = "dice ";
                for (const int face : t->dice)
                    where += char('0' + face);
                where += ", lead " + std::to_string(lead) +
                         (their ? ", their rank " + std::to_string(their->rank) : "");
                const HoldReason expected =
                    reasonFromCounts(played[chosen], played[richest], chosen == richest, lead);
                const HoldReason reason = holdReason(holds, holds[chosen], lead);
                EXPECT_EQ(named(reason), named(expected)) << where;
                seen.insert(reason);
                for (std::size_t i = 0; i < holds.size(); ++i) {
                    const MatchCertainty certainty =
                        matchCertainty(t->dice, holds[i].round.held, position);
                    EXPECT_EQ(certainty, certaintyFromCounts(played[i]))
                        << where << ", hold " << heldText(holds[i].round.held);
                    const double settled = settledChance(holds[i].match, certainty);
                    if (certainty == MatchCertainty::Open) {
                        EXPECT_GT(settled, 0.0) << where;
                        EXPECT_LT(settled, 1.0) << where;
                    }
                }
            }
        }
    }
}

class LastRound : public ::testing::TestWithParam<Side> {};

TEST_P(LastRound, ReasonAndCertaintyAgreeWithPlayingItOut) {
    std::set<HoldReason> seen;
    checkLastRound(GetParam(), seen);
    // The sample is wide enough to call for a reason, and to leave some holds without one.
    EXPECT_TRUE(seen.count(HoldReason::None));
    EXPECT_GE(seen.size(), 3U);
}

INSTANTIATE_TEST_SUITE_P(Openers, LastRound, ::testing::Values(Side::First, Side::Second),
                         [](const auto& param) {
                             return std::string(param.param == Side::First ? "PlayerOpens"
                                                                           : "ComputerOpens");
                         });

// ---- Positions where a reason must, or must not, be given ----

struct ReasonCase {
    const char* name;
    Dice first;
    std::optional<Dice> theirs; // the computer's finished hand when it opened
    int roundsLeft;
    int lead;
    const char* held; // the dice the hint holds
    HoldReason reason;
    MatchCertainty certainty;
};

constexpr Dice kTwoPairs{2, 2, 4, 5, 4};      // Tens and Queens, a King
constexpr Dice kQueensAndTens{4, 4, 2, 2, 3}; // with a Jack: below the pairs with a King
constexpr Dice kQueensFull{4, 1, 1, 4, 4};    // Queens full of Nines
constexpr Dice kThreeNines{1, 1, 1, 3, 5};

const ReasonCase kReasons[] = {
    // Standing on the full house wins the round by 20 and loses the match by 5: the three
    // Queens go for four, which the round alone would never do. Behind, that is the chase.
    {"QueensFullBehindBy25ChasesFour", kQueensFull, kThreeNines, 1, -25, "145",
     HoldReason::ChasingFromBehind, MatchCertainty::Open},
    // Five behind, the full house is enough: the round's own choice, nothing to explain.
    {"QueensFullBehindBy5Stands", kQueensFull, kThreeNines, 1, -5, "12345", HoldReason::None,
     MatchCertainty::Won},
    // The sure win by 4 against the King thrown for a full house (a loss one time in six).
    {"SureWinProtectsALeadOf3", kTwoPairs, kQueensAndTens, 1, 3, "12345",
     HoldReason::ProtectingTheLead, MatchCertainty::Won},
    // Three behind the same sure win is what the match needs: not a lead to protect.
    {"SureWinIsEnoughWhenBehindBy3", kTwoPairs, kQueensAndTens, 1, -3, "12345",
     HoldReason::SaferForTheMatch, MatchCertainty::Won},
    // Thirty behind only five Queens win: one time in 216, under a point more than the full
    // house (which cannot win the match), so no reason.
    {"BehindBy30OnlyFiveQueensTooSmallAGain", kTwoPairs, kQueensAndTens, 1, -30, "35",
     HoldReason::None, MatchCertainty::Open},
    // Far ahead every hold wins the match: no reason, and the win is certain.
    {"AheadBy30EveryHoldWins", kTwoPairs, kQueensAndTens, 1, 30, "12345", HoldReason::None,
     MatchCertainty::Won},
    // Behind by more than any result of the round: lost, and no reason.
    {"BehindBy60Lost", kTwoPairs, kQueensAndTens, 1, -60, "12345", HoldReason::None,
     MatchCertainty::Lost},
    // A lead of 233 with five rounds left: not yet certain, and nothing worth a reason.
    {"LeadOf233FiveLeft",
     {6, 6, 1, 2, 3},
     std::nullopt,
     5,
     233,
     "12",
     HoldReason::None,
     MatchCertainty::Open},
    // With four left no result can take it away.
    {"LeadOf233FourLeft",
     {6, 6, 1, 2, 3},
     std::nullopt,
     4,
     233,
     "12",
     HoldReason::None,
     MatchCertainty::Won},
    // A lead of exactly two rounds' worth: losing both by fifty would draw the match.
    {"LeadOf100TwoLeftCanStillBeDrawn",
     {6, 6, 1, 2, 3},
     std::nullopt,
     2,
     100,
     "12",
     HoldReason::None,
     MatchCertainty::Open},
};

void PrintTo(const ReasonCase& c, std::ostream* os) {
    *os << c.name;
}

class HoldReasons : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(HoldReasons, AreGivenOnlyWhereThePositionCallsForThem) {
    const ReasonCase& c = GetParam();
    const std::optional<HandValue> final =
        c.theirs ? std::optional(handOf(*c.theirs)) : std::nullopt;
    const MatchPosition position{c.roundsLeft, c.lead, final};
    const std::vector<MatchHold> holds =
        matchHolds(c.first, position, builtMatchValues(position.opener()));
    const MatchHold best = bestMatchHold(holds);
    EXPECT_EQ(heldText(best.round.held), c.held);
    EXPECT_EQ(named(holdReason(holds, best, c.lead)), named(c.reason));
    EXPECT_EQ(matchCertainty(c.first, best.round.held, position), c.certainty);
}

INSTANTIATE_TEST_SUITE_P(Positions, HoldReasons, ::testing::ValuesIn(kReasons),
                         [](const auto& param) { return std::string(param.param.name); });

// In the first round, level, no hold gains a percentage point of the match over the round's
// own choice, whatever the throw and whoever opened: four Aces thrown at the fifth is the
// round's best, not a gamble for the match.
TEST(HoldReasons, NoneInTheFirstRound) {
    const std::vector<Ending>& openings = computerOpenings();
    for (const auto& [first, count] : sortedThrows()) {
        for (const std::optional<HandValue>& final :
             {std::optional<HandValue>{}, std::optional(handOf(throwOfRank(openings[0].rank))),
              std::optional(handOf(throwOfRank(openings[openings.size() / 2].rank))),
              std::optional(handOf(throwOfRank(openings.back().rank)))}) {
            const MatchPosition position{kMatchRounds, 0, final};
            const std::vector<MatchHold> holds =
                matchHolds(first, position, builtMatchValues(position.opener()));
            EXPECT_EQ(named(holdReason(holds, bestMatchHold(holds), 0)), "None")
                << heldText(bestMatchHold(holds).round.held);
        }
    }
}

// The chance is made to agree with what is certain, and is left alone otherwise.
TEST(SettledChance, IsExactOnlyWhenTheMatchIsDecided) {
    const double almost = 1.0 - 4e-16;
    EXPECT_EQ(settledChance(almost, MatchCertainty::Won), 1.0);
    EXPECT_EQ(settledChance(4e-16, MatchCertainty::Lost), 0.0);
    EXPECT_EQ(settledChance(almost, MatchCertainty::Open), almost);
    EXPECT_LT(settledChance(1.0, MatchCertainty::Open), 1.0);
    EXPECT_GT(settledChance(0.0, MatchCertainty::Open), 0.0);
    EXPECT_EQ(settledChance(0.58, MatchCertainty::Open), 0.58);
}

} // namespace
} // namespace quorvane
