// SPDX-License-Identifier: GPL-3.0-or-later
// The exact hint, worked out on the multisets of rules/HandTables.h.
//
// When the player opens, what each final hand of the player is worth depends on the
// computer's reply: for each of its 252 first throws, its rules pick a hold, and that hold's
// outcomes are compared with the player's hand. The computer's outcomes are summed up by rank
// once per hold, so one comparison is a lookup, and the worth of every final hand is worked
// out once, the first time a hint is asked for.

#include "rules/Hint.h"

#include "rules/HandTables.h"
#include "rules/Strategy.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <map>
#include <span>

namespace quorvane {

namespace {

// What the computer ends with from one hold, summed up by rank so that comparing it with a
// hand is two lookups: out of 7776, the ways its final hand ranks below r, and those ways
// weighted by the hand's points. Made for the holds the computer's rules ever pick.
class ComputerOutcomes {
public:
    explicit ComputerOutcomes(const Tables& t) : t_(t) {}

    struct Row {
        std::array<std::int32_t, Tables::kHands + 1> waysBelow{};
        std::array<std::int32_t, Tables::kHands + 1> pointsBelow{};
    };

    const Row& of(int hold) {
        std::int16_t& at = rowOf_[hold];
        if (at < 0) {
            at = static_cast<std::int16_t>(rows_.size());
            rows_.push_back(sum(hold));
        }
        return rows_[at];
    }

private:
    Row sum(int hold) const {
        Row row;
        for (const Final& f : t_.finalsOf(hold)) {
            const int w = f.ways * t_.holdScale[hold];
            row.waysBelow[t_.rank[f.hand] + 1] += w;
            row.pointsBelow[t_.rank[f.hand] + 1] += w * t_.values[f.hand].points();
        }
        for (int r = 1; r <= Tables::kHands; ++r) {
            row.waysBelow[r] += row.waysBelow[r - 1];
            row.pointsBelow[r] += row.pointsBelow[r - 1];
        }
        return row;
    }

    const Tables& t_;
    std::array<std::int16_t, Tables::kHolds> rowOf_ = [] {
        std::array<std::int16_t, Tables::kHolds> none{};
        none.fill(-1);
        return none;
    }();
    std::vector<Row> rows_;
};

// The holds the computer's rules pick from each of its first throws. Against the player's
// hand they look only at its points and first two faces, so hands alike in those share them.
using ComputerHolds = std::array<std::int16_t, Tables::kHands>;

ComputerHolds computerHoldsAgainst(const Tables& t, const HandValue& mine) {
    ComputerHolds holds{};
    for (int first = 0; first < Tables::kHands; ++first) {
        const Dice dice = diceOf(t.hands[first]);
        const HoldDecision decision = computerHolds(Side::First, mine, t.values[first], dice);
        // Standing is holding all five: the one outcome is the first throw itself.
        holds[first] = static_cast<std::int16_t>(t.holdIndex(countsOf(dice, decision.held)));
    }
    return holds;
}

// The computer's reply to the player's final hand, out of 7776 * 7776 ways.
ReplyOdds replyTo(const Tables& t, ComputerOutcomes& outcomes, const ComputerHolds& holds,
                  int finalHand) {
    const int points = t.values[finalHand].points();
    const int myRank = t.rank[finalHand];
    ReplyOdds odds;
    for (int first = 0; first < Tables::kHands; ++first) {
        const ComputerOutcomes::Row& row = outcomes.of(holds[first]);
        const std::int64_t weight = t.weight[first];
        const std::int64_t below = row.waysBelow[myRank];
        const std::int64_t above = kThrows - row.waysBelow[myRank + 1];
        const std::int64_t abovePoints =
            row.pointsBelow[Tables::kHands] - row.pointsBelow[myRank + 1];
        odds.wins += weight * below;
        odds.losses += weight * above;
        odds.points += weight * (below * points - abovePoints);
        // The computer's better hands, by category: those of the player's own category
        // only above the player's hand.
        const int mine = t.category[finalHand];
        for (int k = mine; k < kCategories; ++k) {
            const int from = k == mine ? myRank + 1 : t.categoryRank[k];
            odds.lossesBy[k] +=
                weight * (row.waysBelow[t.categoryRank[k + 1]] - row.waysBelow[from]);
        }
    }
    return odds;
}

} // namespace

std::vector<ReplyOdds> workOutReplies() {
    const Tables& t = tables();
    ComputerOutcomes outcomes(t);
    std::map<std::array<int, 3>, ComputerHolds> holdsByLook;
    std::vector<ReplyOdds> all;
    all.reserve(Tables::kHands);
    for (int hand = 0; hand < Tables::kHands; ++hand) {
        const HandValue& mine = t.values[hand];
        const std::array<int, 3> look{static_cast<int>(mine.category), mine.faces[0],
                                      mine.faces[1]};
        auto seen = holdsByLook.find(look);
        if (seen == holdsByLook.end())
            seen = holdsByLook.emplace(look, computerHoldsAgainst(t, mine)).first;
        all.push_back(replyTo(t, outcomes, seen->second, hand));
    }
    return all;
}

namespace {

const std::vector<ReplyOdds>& replies() {
    static const std::vector<ReplyOdds> made = workOutReplies();
    return made;
}

HoldOdds oddsOf(const Tables& t, const Counts& held,
                const std::optional<HandValue>& computerFinal) {
    const int hold = t.holdIndex(held);
    const std::int64_t scale = t.holdScale[hold];
    HoldOdds odds;
    if (computerFinal) {
        // Out of 7776: the computer's hand is known, so every further factor is 7776 * 7776.
        const HandValue& theirs = *computerFinal;
        for (const Final& f : t.finalsOf(hold)) {
            const std::int64_t w = f.ways * scale;
            const HandValue& mine = t.values[f.hand];
            if (mine > theirs) {
                odds.wins += w;
                odds.points += w * mine.points();
            } else if (theirs > mine) {
                odds.losses += w;
                odds.points -= w * theirs.points();
            }
        }
        constexpr std::int64_t rest = std::int64_t(kThrows) * kThrows;
        odds.wins *= rest;
        odds.losses *= rest;
        odds.points *= rest;
        return odds;
    }
    const std::vector<ReplyOdds>& reply = replies();
    for (const Final& f : t.finalsOf(hold)) {
        const std::int64_t w = f.ways * scale;
        odds.wins += w * reply[f.hand].wins;
        odds.losses += w * reply[f.hand].losses;
        odds.points += w * reply[f.hand].points;
    }
    return odds;
}

} // namespace

bool betterForTheRound(const HoldOdds& a, const HoldOdds& b) {
    if (a.points != b.points)
        return a.points > b.points;
    if (a.wins != b.wins)
        return a.wins > b.wins;
    return a.heldCount() > b.heldCount();
}

int HoldOdds::heldCount() const {
    return static_cast<int>(std::count(held.begin(), held.end(), true));
}

std::vector<HoldOdds> allHolds(const Dice& firstThrow,
                               const std::optional<HandValue>& computerFinal) {
    const Tables& t = tables();
    std::vector<HoldOdds> holds;
    for (const ThrowHold& h : distinctHolds(firstThrow)) {
        HoldOdds odds = oddsOf(t, countsOf(firstThrow, h.held), computerFinal);
        odds.held = h.held;
        holds.push_back(odds);
    }
    return holds;
}

HoldOdds bestHold(const Dice& firstThrow, const std::optional<HandValue>& computerFinal) {
    const std::vector<HoldOdds> holds = allHolds(firstThrow, computerFinal);
    HoldOdds best = holds.front();
    for (const HoldOdds& hold : std::span(holds).subspan(1))
        if (betterForTheRound(hold, best))
            best = hold;
    return best;
}

void prepareHints() {
    replies();
}

std::span<const ReplyOdds> repliesByHand() {
    return replies();
}

ReplyOdds replyOdds(const Dice& finalHand) {
    const Tables& t = tables();
    return replies()[t.handIndex(finalHand)];
}

} // namespace quorvane
