// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reference whole rounds are checked against: played out throw by throw, in exact
// integers, from the computer's holding rules and nothing of the hint's tables.

#include "rules/MatchOdds.h"
#include "rules/Round.h"
#include "rules/Strategy.h"
#include "tests/rules/Throws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>

namespace quorvane::test {

__extension__ typedef __int128 Big;

inline constexpr std::int64_t kWays2 = kThrows * kThrows;
// One round's odds are counted out of 7776^4 ways: the other side's two throws, the player's
// two. A chance of winning the match is kept as a count out of twice that per round left, so
// that a drawn match, a half, is a whole number too.
inline constexpr Big kRound = Big(kWays2) * kWays2;

// A round's results for the player by points, from -50 (index 0) to 50, as ways.
using Spread = std::array<Big, 101>;
// The same, only the results that happen: points and ways.
using Results = std::vector<std::pair<int, Big>>;

inline Results resultsOf(const Spread& spread) {
    Results results;
    for (int r = 0; r < 101; ++r)
        if (spread[r] != 0)
            results.emplace_back(r - 50, spread[r]);
    return results;
}

// One final hand: its place among all hands, its points, and in how many ways out of 7776.
struct Ending {
    int rank;
    int points;
    std::int64_t ways;
};

// Every outcome of the dice not held, gathered by the hand they make.
inline std::vector<Ending> endings(const Dice& dice, const std::array<bool, 5>& held) {
    const int thrown = static_cast<int>(std::count(held.begin(), held.end(), false));
    std::map<int, Ending> byRank;
    forEachOutcome(dice, held, [&](int final) {
        const int rank = rankOfThrow()[final];
        Ending& e =
            byRank.try_emplace(rank, Ending{rank, valueOfThrow()[final].points(), 0}).first->second;
        e.ways += power6(5 - thrown);
    });
    std::vector<Ending> all;
    for (const auto& [rank, e] : byRank)
        all.push_back(e);
    return all;
}

// The masks of a throw that keep different faces, and the endings of each.
struct ThrowHolds {
    Dice dice;
    std::int64_t count; // orderings of the throw
    std::vector<std::array<bool, 5>> held;
    std::vector<std::vector<Ending>> ends;
};

inline ThrowHolds holdsOf(const Dice& dice, std::int64_t count) {
    ThrowHolds t{dice, count, {}, {}};
    std::vector<std::vector<int>> seen;
    for (unsigned mask = 0; mask < 32; ++mask) {
        const std::array<bool, 5> held = maskDice(mask);
        const std::vector<int> faces = facesHeld(dice, held);
        if (std::find(seen.begin(), seen.end(), faces) != seen.end())
            continue;
        seen.push_back(faces);
        t.held.push_back(held);
        t.ends.push_back(endings(dice, held));
    }
    return t;
}

inline const std::vector<ThrowHolds>& allThrowHolds() {
    static const std::vector<ThrowHolds> all = [] {
        std::vector<ThrowHolds> made;
        for (const auto& [dice, count] : sortedThrows())
            made.push_back(holdsOf(dice, count));
        return made;
    }();
    return all;
}

// The computer opening: its final hands by rank, out of 7776^2, with their points.
inline const std::vector<Ending>& computerOpenings() {
    static const std::vector<Ending> all = [] {
        std::map<int, Ending> byRank;
        for (const auto& [first, count] : sortedThrows()) {
            const HoldDecision d = computerHolds(Side::Second, HandValue{}, handOf(first), first);
            for (const Ending& e : endings(first, d.held)) {
                Ending& sum = byRank.try_emplace(e.rank, Ending{e.rank, e.points, 0}).first->second;
                sum.ways += count * e.ways;
            }
        }
        std::vector<Ending> made;
        for (const auto& [rank, e] : byRank)
            made.push_back(e);
        return made;
    }();
    return all;
}

// A final hand of the player's that makes this rank.
inline Dice throwOfRank(int rank) {
    for (int code = 0; code < kThrows; ++code)
        if (rankOfThrow()[code] == rank)
            return diceOfCode(code);
    ADD_FAILURE() << "no throw of rank " << rank;
    return {};
}

// The computer replying to the player's final hand (any throw making it): results out of
// 7776^2, by the rank of the player's hand.
inline const Spread& computerReply(int rank) {
    static std::map<int, Spread> known;
    if (const auto found = known.find(rank); found != known.end())
        return found->second;
    const HandValue me = handOf(throwOfRank(rank));
    Spread spread{};
    for (const auto& [first, count] : sortedThrows()) {
        const HoldDecision d = computerHolds(Side::First, me, handOf(first), first);
        for (const Ending& e : endings(first, d.held)) {
            const int result = e.rank < rank ? me.points() : e.rank > rank ? -e.points : 0;
            spread[result + 50] += count * e.ways;
        }
    }
    return known.emplace(rank, spread).first->second;
}

// What a hold leads to, out of 7776^3 (player opens) or 7776 (the other side's hand known).
inline Spread spreadAgainst(const std::vector<Ending>& ends, const std::optional<Ending>& theirs) {
    Spread spread{};
    for (const Ending& e : ends) {
        if (theirs) {
            const int result = e.rank > theirs->rank   ? e.points
                               : e.rank < theirs->rank ? -theirs->points
                                                       : 0;
            spread[result + 50] += e.ways;
            continue;
        }
        const Spread& reply = computerReply(e.rank);
        for (int r = 0; r < 101; ++r)
            spread[r] += e.ways * reply[r];
    }
    return spread;
}

} // namespace quorvane::test
