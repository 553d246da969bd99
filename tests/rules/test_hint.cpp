// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Hint.h"
#include "rules/Round.h"
#include "rules/Strategy.h"
#include "tests/rules/Throws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// ---- The reference: every ordered throw, nothing clever (tests/rules/Throws.h) ----

using namespace test;

struct Tally {
    std::int64_t wins = 0, losses = 0, points = 0;
    friend bool operator==(const Tally&, const Tally&) = default;
};

void add(Tally& tally, const HandValue& me, const HandValue& pc, std::int64_t ways) {
    const RoundOutcome outcome = decideRound(me, pc);
    if (outcome.winner == Side::First) {
        tally.wins += ways;
        tally.points += ways * me.points();
    } else if (outcome.winner == Side::Second) {
        tally.losses += ways;
        tally.points -= ways * pc.points();
    }
}

// The round for a player who finished with `mine` and opened it: every first throw of the
// computer, its rules applied, every outcome of its second throw. Out of 7776 * 7776.
// The rules hold every die of a face, so all orderings of one first throw get the same reply
// (checked below); each sorted first throw stands for its orderings.
Tally bruteReply(const Dice& mine) {
    static std::map<Dice, Tally> known;
    Dice key = mine;
    std::sort(key.begin(), key.end());
    if (const auto found = known.find(key); found != known.end())
        return found->second;

    const int myCode = codeOf(mine);
    const HandValue me = valueOfThrow()[myCode];
    const std::vector<int>& rank = rankOfThrow();
    Tally tally;
    for (const auto& [first, count] : sortedThrows()) {
        const HoldDecision decision =
            computerHolds(Side::First, me, valueOfThrow()[codeOf(first)], first);
        const int thrown =
            static_cast<int>(std::count(decision.held.begin(), decision.held.end(), false));
        EXPECT_TRUE(!decision.stands || thrown == 0);
        const std::int64_t ways = count * power6(5 - thrown);
        forEachOutcome(first, decision.held, [&](int final) {
            if (rank[myCode] > rank[final]) {
                tally.wins += ways;
                tally.points += ways * me.points();
            } else if (rank[final] > rank[myCode]) {
                tally.losses += ways;
                tally.points -= ways * valueOfThrow()[final].points();
            }
        });
    }
    known.emplace(key, tally);
    return tally;
}

// Holding `held` of `first`: every outcome of the other dice, out of kHintWays.
Tally bruteHold(const Dice& first, const std::array<bool, 5>& held,
                const std::optional<HandValue>& computerFinal) {
    const int thrown = static_cast<int>(std::count(held.begin(), held.end(), false));
    const std::int64_t ways = kHintWays / power6(thrown);
    Tally tally;
    forEachOutcome(first, held, [&](int final) {
        if (computerFinal) {
            add(tally, valueOfThrow()[final], *computerFinal, ways);
            return;
        }
        const Tally reply = bruteReply(diceOfCode(final));
        const std::int64_t each = ways / (kThrows * kThrows);
        tally.wins += each * reply.wins;
        tally.losses += each * reply.losses;
        tally.points += each * reply.points;
    });
    return tally;
}

std::string shown(const std::array<bool, 5>& held) {
    std::string text;
    for (const bool h : held)
        text += h ? 'H' : '.';
    return text;
}

// ---- The cases ----

struct Case {
    const char* name;
    Dice first;
    std::optional<Dice> computerFinal; // none: the player opens
};

const Case kCases[] = {
    {"FiveAcesShowingAgainstFiveKings", {6, 6, 6, 6, 6}, Dice{5, 5, 5, 5, 5}},
    {"FiveNinesShowingAgainstFourAces", {1, 1, 1, 1, 1}, Dice{6, 6, 6, 6, 2}},
    {"TwoPairsAgainstAFullHouse", {5, 3, 5, 3, 1}, Dice{4, 4, 4, 2, 2}},
    {"AceHighAgainstNothing", {6, 4, 3, 2, 1}, Dice{6, 5, 3, 2, 1}},
    {"StraightDrawAgainstOnePair", {1, 2, 3, 4, 6}, Dice{2, 2, 6, 5, 4}},
    {"ThreeOfAKindAgainstTwoPairs", {4, 4, 6, 1, 4}, Dice{6, 6, 1, 1, 3}},
    {"OpeningWithFiveOfAKind", {2, 2, 2, 2, 2}, std::nullopt},
    {"OpeningWithTwoPairs", {6, 1, 6, 1, 3}, std::nullopt},
    {"OpeningWithAceHigh", {6, 4, 3, 2, 1}, std::nullopt},
    {"OpeningWithFourOfAKind", {3, 3, 5, 3, 3}, std::nullopt},
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class HintAgainstBruteForce : public ::testing::TestWithParam<Case> {};

// Every hold of the throw, worked out by the fast code and by going through every throw.
TEST_P(HintAgainstBruteForce, EveryHoldAgreesAndTheHintIsNeverWorse) {
    const Case& c = GetParam();
    const std::optional<HandValue> computer =
        c.computerFinal ? std::optional(handOf(*c.computerFinal)) : std::nullopt;
    const std::vector<HoldOdds> holds = allHolds(c.first, computer);
    const HoldOdds best = bestHold(c.first, computer);

    for (unsigned mask = 0; mask < 32; ++mask) {
        const std::array<bool, 5> held = maskDice(mask);
        const Tally brute = bruteHold(c.first, held, computer);
        // The fast code lists each set of faces once.
        const auto same = std::find_if(holds.begin(), holds.end(), [&](const HoldOdds& h) {
            return facesHeld(c.first, h.held) == facesHeld(c.first, held);
        });
        ASSERT_NE(same, holds.end()) << shown(held);
        EXPECT_EQ((Tally{same->wins, same->losses, same->points}), brute) << shown(held);
        EXPECT_GE(best.points, brute.points)
            << "holding " << shown(held) << " is better than " << shown(best.held);
        EXPECT_LE(brute.wins + brute.losses, kHintWays);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HintAgainstBruteForce, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Hint, ListsEachSetOfFacesOnceOnTheFirstDiceShowingThem) {
    // Kings on dice 1, 3 and 5: 4 ways to keep Kings, times 2 for the Ten, times 2 for the Jack.
    const Dice dice{5, 2, 5, 3, 5};
    const std::vector<HoldOdds> holds = allHolds(dice, handOf({1, 1, 2, 3, 4}));
    EXPECT_EQ(holds.size(), 16U);
    const auto twoKings = std::find_if(holds.begin(), holds.end(), [&](const HoldOdds& h) {
        return facesHeld(dice, h.held) == std::vector<int>{5, 5};
    });
    ASSERT_NE(twoKings, holds.end());
    EXPECT_EQ(shown(twoKings->held), "H.H..");
}

// Some answers a player can check by hand.
TEST(Hint, KeepsAHandThatCannotLoseAndSaysItWinsForCertain) {
    const HoldOdds best = bestHold({6, 6, 6, 6, 6}, handOf({5, 5, 5, 5, 5}));
    EXPECT_EQ(shown(best.held), "HHHHH");
    EXPECT_EQ(best.wins, kHintWays);
    EXPECT_DOUBLE_EQ(best.winChance(), 1.0);
    EXPECT_DOUBLE_EQ(best.expectedPoints(), 50.0);
}

TEST(Hint, AgainstFiveAcesOnlyFiveAcesDrawsAndNothingWins) {
    const HoldOdds best = bestHold({6, 6, 6, 6, 1}, handOf({6, 6, 6, 6, 6}));
    EXPECT_EQ(best.wins, 0);
    // Keeping the four Aces draws one time in six; anything else loses more often.
    EXPECT_EQ(shown(best.held), "HHHH.");
    EXPECT_EQ(best.losses, kHintWays / 6 * 5);
    EXPECT_DOUBLE_EQ(best.expectedPoints(), -50.0 * 5 / 6);
}

// The reference takes one first throw for all its orderings; that holds only if the rules
// hold by face and not by place.
TEST(Hint, TheComputerHoldsTheSameFacesWhateverTheOrderOfItsThrow) {
    for (const Dice& mine : {Dice{6, 6, 6, 6, 6}, Dice{1, 1, 1, 1, 4}, Dice{4, 4, 4, 4, 1},
                             Dice{6, 6, 6, 1, 1}, Dice{2, 3, 4, 5, 6}, Dice{2, 2, 6, 5, 4}}) {
        const HandValue me = handOf(mine);
        for (int code = 0; code < kThrows; ++code) {
            const Dice first = diceOfCode(code);
            Dice sorted = first;
            std::sort(sorted.begin(), sorted.end());
            const HandValue pc = handOf(first);
            const HoldDecision asThrown = computerHolds(Side::First, me, pc, first);
            const HoldDecision asSorted = computerHolds(Side::First, me, pc, sorted);
            ASSERT_EQ(facesHeld(first, asThrown.held), facesHeld(sorted, asSorted.held));
            ASSERT_EQ(asThrown.stands, asSorted.stands);
        }
    }
}

// What an opening hand is worth against the reply, for hands that take each of the
// computer's rules down its other path.
TEST(Hint, ReplyToAnOpeningHandAgreesWithBruteForce) {
    for (const Dice& mine :
         {Dice{6, 6, 6, 6, 6}, Dice{1, 1, 1, 1, 1}, Dice{6, 6, 6, 6, 2}, Dice{4, 4, 4, 4, 1},
          Dice{6, 6, 6, 1, 1}, Dice{3, 3, 3, 1, 1}, Dice{2, 3, 4, 5, 6}, Dice{1, 2, 3, 4, 5},
          Dice{5, 5, 5, 6, 3}, Dice{6, 6, 1, 1, 3}, Dice{2, 2, 6, 5, 4}, Dice{6, 4, 3, 2, 1}}) {
        const ReplyOdds fast = replyOdds(mine);
        EXPECT_EQ((Tally{fast.wins, fast.losses, fast.points}), bruteReply(mine))
            << mine[0] << mine[1] << mine[2] << mine[3] << mine[4];
    }
}

} // namespace
} // namespace quorvane
