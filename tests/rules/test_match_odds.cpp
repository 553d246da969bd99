// SPDX-License-Identifier: GPL-3.0-or-later
// The chance of winning the match against an exact reference that plays the last rounds out
// throw by throw, and the hold the hint picks for the match.
#include "rules/Hint.h"
#include "rules/MatchOdds.h"
#include "rules/Round.h"
#include "rules/Strategy.h"
#include "tests/rules/RoundReference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace quorvane {
namespace {

using namespace test;

// The reference rounds, throw by throw, are in RoundReference.h.

// The value of a round's spread for a lead, from the values one round later (as counts).
using After = std::function<Big(const Results&, int lead)>;

// The last round: twice the chance of winning, 1 for a drawn match.
Big lastRound(const Results& results, int lead) {
    std::int64_t sum = 0; // at most 2 * 7776^3
    for (const auto& [points, ways] : results) {
        const int end = lead + points;
        sum += static_cast<std::int64_t>(ways) * (end > 0 ? 2 : end == 0 ? 1 : 0);
    }
    return sum;
}

// A round before another whose values are known for the leads it can reach.
After before(const std::map<int, Big>& next, Big nextWhole) {
    return [&next, nextWhole](const Results& results, int lead) {
        Big sum = 0;
        for (const auto& [points, ways] : results) {
            const int end = lead + points;
            const auto found = next.find(end);
            // Leads out of reach of the next round's results are settled.
            const Big value = found != next.end() ? found->second : end > 0 ? nextWhole : 0;
            sum += ways * value;
        }
        return sum;
    };
}

// One round played out for every lead: the chance of winning the match as a count, out of
// the next round's whole times 7776^4.
std::map<int, Big> playRound(Side opener, const std::vector<int>& leads, const After& after) {
    std::map<int, Big> total;
    for (const int lead : leads)
        total[lead] = 0;
    const auto addThrows = [&](const std::optional<Ending>& theirs, std::int64_t theirWays) {
        for (const ThrowHolds& t : allThrowHolds()) {
            std::vector<Results> spreads;
            for (const auto& ends : t.ends)
                spreads.push_back(resultsOf(spreadAgainst(ends, theirs)));
            // The known hand's ways make every spread count out of 7776^3.
            for (const int lead : leads) {
                Big best = 0;
                for (const Results& s : spreads)
                    best = std::max(best, after(s, lead));
                total[lead] += best * t.count * theirWays;
            }
        }
    };
    if (opener == Side::First) {
        addThrows(std::nullopt, 1);
    } else {
        for (const Ending& theirs : computerOpenings())
            addThrows(theirs, theirs.ways);
    }
    return total;
}

double chance(Big count, Big whole) {
    return double(static_cast<long double>(count) / static_cast<long double>(whole));
}

std::string named(Side opener) {
    return opener == Side::First ? "player opens" : "computer opens";
}

// The leads the last two rounds are checked on, and all those one round from them.
const std::vector<int> kTwoRoundLeads{-26, -1, 0, 3, 31};
std::vector<int> leadsOneRoundFrom(const std::vector<int>& leads) {
    constexpr std::array<int, 9> kWins{0, 1, 2, 4, 10, 15, 20, 25, 50};
    std::vector<int> all;
    for (const int lead : leads) {
        for (const int points : kWins) {
            all.push_back(lead + points);
            all.push_back(lead - points);
        }
    }
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

// The reference's last round and the round before it, worked out once for each opener.
struct Reference {
    std::map<int, Big> last;    // out of 2 * kRound
    std::map<int, Big> twoLeft; // out of 2 * kRound^2
};
const Reference& reference(Side opener) {
    static std::map<Side, Reference> made;
    if (const auto found = made.find(opener); found != made.end())
        return found->second;
    Reference r;
    r.last = playRound(opener, leadsOneRoundFrom(kTwoRoundLeads), lastRound);
    r.twoLeft = playRound(opener, kTwoRoundLeads, before(r.last, 2 * kRound));
    return made.emplace(opener, std::move(r)).first->second;
}

class MatchOddsByOpener : public ::testing::TestWithParam<Side> {};

TEST_P(MatchOddsByOpener, TheLastTwoRoundsAgreeWithPlayingThemOut) {
    const Side opener = GetParam();
    const MatchValues& built = builtMatchValues(opener);
    const Reference& ref = reference(opener);
    for (const auto& [lead, count] : ref.last)
        EXPECT_NEAR(built.at(1, lead), chance(count, 2 * kRound), 1e-13)
            << named(opener) << ", last round, lead " << lead;
    for (const auto& [lead, count] : ref.twoLeft)
        EXPECT_NEAR(built.at(2, lead), chance(count, 2 * kRound * kRound), 1e-13)
            << named(opener) << ", two rounds left, lead " << lead;
    // A lead the computer can no longer make up, and one the player cannot.
    EXPECT_EQ(built.at(1, 51), 1.0);
    EXPECT_EQ(built.at(2, -101), 0.0);
}

// Every hold of a few first throws, two rounds before the end: its chance against the
// reference's, and the hint's pick is one of the best.
TEST_P(MatchOddsByOpener, EveryHoldOfAPositionAgreesAndTheHintPicksABestOne) {
    const Side opener = GetParam();
    const Reference& ref = reference(opener);
    const After after = before(ref.last, 2 * kRound);
    const std::vector<Ending>& openings = computerOpenings();
    for (const Dice& first :
         {Dice{2, 2, 4, 5, 4}, Dice{6, 1, 3, 6, 2}, Dice{5, 5, 5, 1, 3}, Dice{1, 2, 3, 4, 6}}) {
        for (const int lead : kTwoRoundLeads) {
            // Against a strong and a weak opening of the computer's.
            for (const std::size_t which : {openings.size() * 3 / 4, openings.size() / 5}) {
                std::optional<Ending> theirs;
                MatchPosition position{2, lead, std::nullopt};
                if (opener == Side::Second) {
                    theirs = openings[which];
                    position.otherFinal = handOf(throwOfRank(theirs->rank));
                }
                const std::vector<MatchHold> holds =
                    matchHolds(first, position, builtMatchValues(opener));
                const ThrowHolds t = holdsOf(first, 1);
                ASSERT_EQ(holds.size(), t.held.size());
                const Big whole = 2 * kRound * (theirs ? Big(kThrows) : Big(kThrows) * kWays2);
                Big top = 0;
                std::vector<Big> exact;
                for (const auto& ends : t.ends) {
                    exact.push_back(after(resultsOf(spreadAgainst(ends, theirs)), lead));
                    top = std::max(top, exact.back());
                }
                for (std::size_t i = 0; i < holds.size(); ++i) {
                    EXPECT_EQ(facesHeld(first, holds[i].round.held), facesHeld(first, t.held[i]));
                    EXPECT_NEAR(holds[i].match, chance(exact[i], whole), 1e-13)
                        << named(opener) << " lead " << lead << " hold " << i;
                }
                const MatchHold best = bestMatchHold(holds);
                const auto at = std::find_if(holds.begin(), holds.end(), [&](const MatchHold& h) {
                    return h.round.held == best.round.held;
                });
                EXPECT_EQ(exact[at - holds.begin()], top) << named(opener) << " lead " << lead;
            }
        }
    }
}

// Further from the end the table is checked against itself: a row's value is the average,
// over the other side's hands and the player's first throws, of the best hold's chance, each
// hold taken one by one from the row after.
TEST_P(MatchOddsByOpener, AnEarlyRoundIsTheAverageOfTheBestHoldsOfTheNext) {
    const Side opener = GetParam();
    const MatchValues& built = builtMatchValues(opener);
    const std::vector<Ending>& openings = computerOpenings();
    // The computer's openings make its sum 250 times the player's: one position is enough.
    const std::vector<std::pair<int, int>> positions =
        opener == Side::First ? std::vector{std::pair{9, -7}, std::pair{20, 0}}
                              : std::vector{std::pair{9, -7}};
    for (const auto& [left, lead] : positions) {
        double sum = 0.0;
        const auto addThrows = [&](const std::optional<HandValue>& theirs, double theirChance) {
            for (const auto& [first, count] : sortedThrows()) {
                const std::vector<MatchHold> holds =
                    matchHolds(first, MatchPosition{left, lead, theirs}, built);
                sum += theirChance * double(count) / kThrows * bestMatchHold(holds).match;
            }
        };
        if (opener == Side::First) {
            addThrows(std::nullopt, 1.0);
        } else {
            for (const Ending& e : openings)
                addThrows(handOf(throwOfRank(e.rank)), double(e.ways) / kWays2);
        }
        EXPECT_NEAR(built.at(left, lead), sum, 1e-12) << named(opener) << ", " << left << " left";
    }
}

INSTANTIATE_TEST_SUITE_P(Openers, MatchOddsByOpener, ::testing::Values(Side::First, Side::Second),
                         [](const auto& param) {
                             return std::string(param.param == Side::First ? "PlayerOpens"
                                                                           : "ComputerOpens");
                         });

// ---- The hold the hint picks ----

struct PickCase {
    const char* name;
    int roundsLeft;
    int lead;
    const char* held; // the dice the hint holds
    double match;     // its chance of winning the match; < 0: not checked
};

// Ten, Ten, Queen, King, Queen against the computer's Queens and Tens with a Jack: holding all
// five wins the round for certain by 4; throwing the King again wins 2 times in 3, for 7.3
// points on average (a full house a third of the time), and loses 1 time in 6.
const Dice kTwoPairs{2, 2, 4, 5, 4};
const Dice kQueensAndTens{4, 4, 2, 2, 3};

const PickCase kPicks[] = {
    // In the last round a sure win is enough when behind by 3; the round's hint throws.
    {"LastRoundBehindBy3TheSureWin", 1, -3, "12345", 1.0},
    // Far ahead anything wins; the hint keeps the sure win.
    {"LastRoundAheadBy30TheSureWin", 1, 30, "12345", 1.0},
    // Behind by 10 only the full house wins the match.
    {"LastRoundBehindBy10TheFullHouse", 1, -10, "1235", 1.0 / 3},
    // Behind by 30 only five Queens do: a pair of Queens and three dice thrown.
    {"LastRoundBehindBy30FiveQueens", 1, -30, "35", 1.0 / 216},
    // With a round to come the full house is worth more than the sure 4, ahead or behind.
    {"TwoRoundsLeftAheadBy30TheFullHouse", 2, 30, "1235", -1},
    {"TwoRoundsLeftBehindBy30TheFullHouse", 2, -30, "1235", -1},
};

class MatchHint : public ::testing::TestWithParam<PickCase> {};

TEST_P(MatchHint, PicksTheHoldBestForTheMatch) {
    const PickCase& c = GetParam();
    const std::vector<MatchHold> holds =
        matchHolds(kTwoPairs, MatchPosition{c.roundsLeft, c.lead, handOf(kQueensAndTens)},
                   builtMatchValues(Side::Second));
    const MatchHold best = bestMatchHold(holds);
    EXPECT_EQ(heldText(best.round.held), c.held);
    if (c.match >= 0) {
        EXPECT_NEAR(best.match, c.match, 1e-12);
    }
    // The round's own hint is the same whatever the match.
    const MatchHold round = roundBestHold(holds);
    EXPECT_EQ(heldText(round.round.held), "1235");
    EXPECT_NEAR(round.round.winChance(), 2.0 / 3, 1e-12);
    EXPECT_NEAR(round.round.expectedPoints(), 44.0 / 6, 1e-12);
    EXPECT_EQ(heldText(mostWinningHold(holds).round.held), "12345");
}

INSTANTIATE_TEST_SUITE_P(TwoPairsAgainstQueensAndTens, MatchHint, ::testing::ValuesIn(kPicks),
                         [](const auto& param) { return std::string(param.param.name); });

// The round's odds the match hint shows are the round hint's own.
TEST(MatchHint, ShowsTheRoundHintsOddsForEveryHold) {
    for (const auto& [first, theirs] :
         {std::pair{Dice{6, 1, 3, 6, 2}, std::optional<Dice>{}},
          std::pair{Dice{3, 3, 5, 3, 3}, std::optional<Dice>{}},
          std::pair{Dice{1, 2, 3, 4, 6}, std::optional<Dice>{Dice{2, 2, 6, 5, 4}}}}) {
        const std::optional<HandValue> final =
            theirs ? std::optional(handOf(*theirs)) : std::nullopt;
        const std::vector<HoldOdds> round = allHolds(first, final);
        const std::vector<MatchHold> match =
            matchHolds(first, MatchPosition{7, 12, final},
                       builtMatchValues(final ? Side::Second : Side::First));
        ASSERT_EQ(round.size(), match.size());
        for (std::size_t i = 0; i < round.size(); ++i) {
            EXPECT_EQ(match[i].round.held, round[i].held);
            EXPECT_EQ(match[i].round.wins, round[i].wins);
            EXPECT_EQ(match[i].round.losses, round[i].losses);
            EXPECT_EQ(match[i].round.points, round[i].points);
        }
    }
}

// Over a table of throws, hands, rounds and leads the match hint is never worse for the match
// than the round's hint, and in some positions it is better.
TEST(MatchHint, IsNeverWorseForTheMatchThanTheRoundHint) {
    double gained = 0.0;
    for (const Dice& first : {Dice{2, 2, 4, 5, 4}, Dice{6, 6, 1, 2, 3}, Dice{1, 2, 3, 4, 6},
                              Dice{5, 5, 5, 2, 2}, Dice{3, 4, 6, 6, 1}}) {
        for (const std::optional<Dice>& theirs :
             {std::optional<Dice>{}, std::optional<Dice>{Dice{4, 4, 2, 2, 3}},
              std::optional<Dice>{Dice{6, 6, 6, 1, 2}}, std::optional<Dice>{Dice{1, 2, 3, 4, 5}}}) {
            const std::optional<HandValue> final =
                theirs ? std::optional(handOf(*theirs)) : std::nullopt;
            for (const int left : {1, 2, 6, 20}) {
                for (const int lead : {-40, -12, -1, 0, 3, 25}) {
                    if (left == kMatchRounds && lead != 0)
                        continue; // the first round starts level
                    const std::vector<MatchHold> holds =
                        matchHolds(first, MatchPosition{left, lead, final},
                                   builtMatchValues(final ? Side::Second : Side::First));
                    const MatchHold best = bestMatchHold(holds);
                    const MatchHold round = roundBestHold(holds);
                    EXPECT_GE(best.match, round.match - 1e-12)
                        << heldText(best.round.held) << " left " << left << " lead " << lead;
                    gained = std::max(gained, best.match - round.match);
                }
            }
        }
    }
    EXPECT_GT(gained, 0.1);
}

} // namespace
} // namespace quorvane
