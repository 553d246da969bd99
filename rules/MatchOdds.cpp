// SPDX-License-Identifier: GPL-3.0-or-later
// The chance of winning the match, worked out backwards from its end.
//
// With no rounds left the match is won, drawn (a half) or lost on the lead. With n rounds
// left, the value of a lead is the average, over the round's throws, of the value with n - 1
// rounds left after the round's result, the player taking at each first throw the hold whose
// average is highest. A round's results are few (17 of them), and what the player's final
// hand leads to depends only on its rank against the other side's hand, so the sums run over
// the 252 hands and 462 holds of rules/HandTables.h, for all leads of a row at once.
//
// When the other side opens, the player knows its finished hand c before holding. A final
// hand of the player then loses below c, draws on c, wins c's points above c in c's category
// and its own points in a better category. As a bigger lead is never worse, a hold that ends
// at least as high as another on every one of those steps, as often, is never the better of
// the two, and is left out of the search for that first throw and that c.

#include "rules/MatchOdds.h"

#include "rules/HandTables.h"
#include "rules/Round.h"
#include "rules/Strategy.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <map>

namespace quorvane {

int resultIndex(int points) {
    const auto at = std::find(kRoundResults.begin(), kRoundResults.end(), points);
    assert(at != kRoundResults.end());
    return static_cast<int>(at - kRoundResults.begin());
}

int roundResult(const HandValue& mine, const HandValue& theirs) {
    const RoundOutcome outcome = decideRound(mine, theirs);
    return outcome.winner == Side::Second ? -outcome.points : outcome.points;
}

namespace {

constexpr std::int64_t kTwoThrows = std::int64_t(kThrows) * kThrows;

RoundModel makeComputerModel() {
    const Tables& t = tables();
    RoundModel model;
    model.ways = kTwoThrows;
    // Replying to the player's final hand.
    const std::span<const ReplyOdds> replies = repliesByHand();
    model.replies.resize(Tables::kHands);
    for (int hand = 0; hand < Tables::kHands; ++hand) {
        const ReplyOdds& reply = replies[hand];
        auto& results = model.replies[hand];
        results[resultIndex(t.values[hand].points())] += reply.wins;
        results[resultIndex(0)] += kTwoThrows - reply.wins - reply.losses;
        for (int k = 0; k < kCategories; ++k)
            results[resultIndex(-kCategoryPoints[k])] += reply.lossesBy[k];
    }
    // Opening: its rules look at its own first throw only.
    model.openings.assign(Tables::kHands, 0);
    for (int first = 0; first < Tables::kHands; ++first) {
        const Dice dice = diceOf(t.hands[first]);
        const HoldDecision decision =
            computerHolds(Side::Second, HandValue{}, t.values[first], dice);
        const int hold = t.holdIndex(countsOf(dice, decision.held));
        for (const Final& f : t.finalsOf(hold))
            model.openings[f.hand] += std::int64_t(t.weight[first]) * f.ways * t.holdScale[hold];
    }
    return model;
}

// The distinct holds of each hand's first throw.
const std::vector<std::vector<int>>& holdsOfHands() {
    static const std::vector<std::vector<int>> made = [] {
        const Tables& t = tables();
        std::vector<std::vector<int>> all(Tables::kHands);
        for (int hand = 0; hand < Tables::kHands; ++hand)
            for (const ThrowHold& h : distinctHolds(diceOf(t.hands[hand])))
                all[hand].push_back(h.hold);
        return all;
    }();
    return made;
}

// Per hold, out of 7776: how often it ends below each rank (waysBelow[r], r = 0..ranks) and
// in each category.
struct HoldSpread {
    std::vector<std::array<int, Tables::kHands + 1>> waysBelow;
    std::vector<std::array<int, kCategories>> inCategory;
};

const HoldSpread& holdSpread() {
    static const HoldSpread made = [] {
        const Tables& t = tables();
        HoldSpread s;
        s.waysBelow.resize(Tables::kHolds);
        s.inCategory.resize(Tables::kHolds);
        for (int hold = 0; hold < Tables::kHolds; ++hold) {
            auto& below = s.waysBelow[hold];
            below.fill(0);
            s.inCategory[hold].fill(0);
            for (const Final& f : t.finalsOf(hold)) {
                const int w = f.ways * t.holdScale[hold];
                below[t.rank[f.hand] + 1] += w;
                s.inCategory[hold][t.category[f.hand]] += w;
            }
            for (int r = 1; r <= Tables::kHands; ++r)
                below[r] += below[r - 1];
        }
        return s;
    }();
    return made;
}

// For each hand the other side may open with, the holds worth trying from each first throw of
// the player. First throws with the same holds to try are taken together, as one group
// weighted by how often any of them is thrown.
struct Candidates {
    struct Group {
        int first = 0; // into holds
        int count = 0;
        double chance = 0.0; // of a first throw of the group
    };
    std::vector<std::int16_t> holds;
    std::vector<Group> groups;
    std::vector<int> firstGroup; // groups of hand c: firstGroup[c] .. firstGroup[c + 1]
};

// The holds of a first throw that no other of its holds beats, against the other side's hand.
std::vector<std::int16_t> holdsWorthTrying(const std::vector<int>& holds, int theirs) {
    const Tables& t = tables();
    const HoldSpread& s = holdSpread();
    const int rank = t.rank[theirs];
    const int category = t.category[theirs];
    constexpr int kSteps = 2 + kCategories; // at least a draw, a win, each better category
    // How often each hold ends at each step or higher.
    std::vector<std::array<int, kSteps>> atLeast(holds.size());
    for (std::size_t i = 0; i < holds.size(); ++i) {
        const int h = holds[i];
        auto& steps = atLeast[i];
        steps.fill(0);
        steps[0] = kThrows - s.waysBelow[h][rank];
        steps[1] = kThrows - s.waysBelow[h][rank + 1];
        int better = 0;
        for (int k = kCategories - 1; k > category; --k) {
            better += s.inCategory[h][k];
            steps[1 + k - category] = better;
        }
    }
    std::vector<std::int16_t> kept;
    for (std::size_t i = 0; i < holds.size(); ++i) {
        bool beaten = false;
        for (std::size_t j = 0; j < holds.size() && !beaten; ++j) {
            if (j == i)
                continue;
            bool noWorse = true, same = true;
            for (int k = 0; k < kSteps; ++k) {
                noWorse = noWorse && atLeast[j][k] >= atLeast[i][k];
                same = same && atLeast[j][k] == atLeast[i][k];
            }
            // Of two holds that end alike, the first is kept.
            beaten = noWorse && (!same || j < i);
        }
        if (!beaten)
            kept.push_back(static_cast<std::int16_t>(holds[i]));
    }
    return kept;
}

const Candidates& candidates() {
    static const Candidates made = [] {
        const Tables& t = tables();
        Candidates c;
        for (int theirs = 0; theirs < Tables::kHands; ++theirs) {
            c.firstGroup.push_back(static_cast<int>(c.groups.size()));
            std::map<std::vector<std::int16_t>, double> groups;
            for (int hand = 0; hand < Tables::kHands; ++hand)
                groups[holdsWorthTrying(holdsOfHands()[hand], theirs)] +=
                    double(t.weight[hand]) / kThrows;
            for (const auto& [holds, chance] : groups) {
                c.groups.push_back(
                    {static_cast<int>(c.holds.size()), static_cast<int>(holds.size()), chance});
                c.holds.insert(c.holds.end(), holds.begin(), holds.end());
            }
        }
        c.firstGroup.push_back(static_cast<int>(c.groups.size()));
        return c;
    }();
    return made;
}

using Row = std::vector<double>;

// The next row seen from this one: for each result, the value after it, for every lead.
std::array<Row, kResultCount> afterResults(const MatchValues& values, int left) {
    const int reach = values.reach(left);
    std::array<Row, kResultCount> after;
    for (int x = 0; x < kResultCount; ++x) {
        after[x].resize(2 * reach + 1);
        for (int i = 0; i <= 2 * reach; ++i)
            after[x][i] = values.at(left - 1, i - reach + kRoundResults[x]);
    }
    return after;
}

void playerOpensRow(const RoundModel& model, const std::array<Row, kResultCount>& after,
                    std::span<double> row) {
    const Tables& t = tables();
    const std::size_t n = row.size();
    // What each final hand of the player is worth, then each hold.
    std::vector<Row> ofHand(Tables::kHands, Row(n, 0.0));
    for (int hand = 0; hand < Tables::kHands; ++hand) {
        for (int x = 0; x < kResultCount; ++x) {
            const std::int64_t count = model.replies[hand][x];
            if (count == 0)
                continue;
            const double p = double(count) / double(model.ways);
            for (std::size_t i = 0; i < n; ++i)
                ofHand[hand][i] += p * after[x][i];
        }
    }
    std::vector<Row> ofHold(Tables::kHolds, Row(n, 0.0));
    for (int hold = 0; hold < Tables::kHolds; ++hold) {
        for (const Final& f : t.finalsOf(hold)) {
            const double p = double(f.ways) * t.holdScale[hold] / kThrows;
            for (std::size_t i = 0; i < n; ++i)
                ofHold[hold][i] += p * ofHand[f.hand][i];
        }
    }
    std::fill(row.begin(), row.end(), 0.0);
    Row best(n);
    for (int hand = 0; hand < Tables::kHands; ++hand) {
        std::fill(best.begin(), best.end(), 0.0);
        for (const int hold : holdsOfHands()[hand])
            for (std::size_t i = 0; i < n; ++i)
                best[i] = std::max(best[i], ofHold[hold][i]);
        const double p = double(t.weight[hand]) / kThrows;
        for (std::size_t i = 0; i < n; ++i)
            row[i] += p * best[i];
    }
}

void otherOpensRow(const RoundModel& model, const std::array<Row, kResultCount>& after,
                   std::span<double> row) {
    const Tables& t = tables();
    const HoldSpread& s = holdSpread();
    const Candidates& c = candidates();
    const std::size_t n = row.size();
    std::fill(row.begin(), row.end(), 0.0);
    std::vector<Row> base(Tables::kHolds, Row(n));
    Row belowStep(n), drawStep(n), best(n), value(n);
    std::vector<double> alone(Tables::kHolds);
    for (int category = 0; category < kCategories; ++category) {
        const int points = kCategoryPoints[category];
        const Row& win = after[resultIndex(points)];
        // Against a hand of this category: a final hand wins its own points in a better
        // category and this one's otherwise; below the other hand and on it, the steps down
        // to a loss and a draw are taken off.
        for (int hold = 0; hold < Tables::kHolds; ++hold) {
            Row& b = base[hold];
            int upTo = 0;
            for (int k = 0; k <= category; ++k)
                upTo += s.inCategory[hold][k];
            const double pWin = double(upTo) / kThrows;
            for (std::size_t i = 0; i < n; ++i)
                b[i] = pWin * win[i];
            for (int k = category + 1; k < kCategories; ++k) {
                if (s.inCategory[hold][k] == 0)
                    continue;
                const double p = double(s.inCategory[hold][k]) / kThrows;
                const Row& up = after[resultIndex(kCategoryPoints[k])];
                for (std::size_t i = 0; i < n; ++i)
                    b[i] += p * up[i];
            }
        }
        const Row& loss = after[resultIndex(-points)];
        const Row& draw = after[resultIndex(0)];
        for (std::size_t i = 0; i < n; ++i) {
            belowStep[i] = loss[i] - win[i];
            drawStep[i] = draw[i] - win[i];
        }
        for (int theirs = 0; theirs < Tables::kHands; ++theirs) {
            if (t.category[theirs] != category || model.openings[theirs] == 0)
                continue;
            const int rank = t.rank[theirs];
            const double pTheirs = double(model.openings[theirs]) / double(model.ways);
            // What a hold is worth against this hand.
            const auto valueOf = [&](int hold, std::span<double> out) {
                const double below = double(s.waysBelow[hold][rank]) / kThrows;
                const double same =
                    double(s.waysBelow[hold][rank + 1] - s.waysBelow[hold][rank]) / kThrows;
                const Row& b = base[hold];
                for (std::size_t i = 0; i < n; ++i)
                    out[i] = b[i] + below * belowStep[i] + same * drawStep[i];
            };
            // Throws with one hold worth trying add up their chances first.
            std::fill(alone.begin(), alone.end(), 0.0);
            for (int g = c.firstGroup[theirs]; g < c.firstGroup[theirs + 1]; ++g) {
                const Candidates::Group& group = c.groups[g];
                if (group.count == 1) {
                    alone[c.holds[group.first]] += group.chance;
                    continue;
                }
                std::fill(best.begin(), best.end(), 0.0);
                for (int k = group.first; k < group.first + group.count; ++k) {
                    valueOf(c.holds[k], value);
                    for (std::size_t i = 0; i < n; ++i)
                        best[i] = std::max(best[i], value[i]);
                }
                const double p = pTheirs * group.chance;
                for (std::size_t i = 0; i < n; ++i)
                    row[i] += p * best[i];
            }
            for (int hold = 0; hold < Tables::kHolds; ++hold) {
                if (alone[hold] == 0.0)
                    continue;
                valueOf(hold, value);
                const double p = pTheirs * alone[hold];
                for (std::size_t i = 0; i < n; ++i)
                    row[i] += p * value[i];
            }
        }
    }
}

} // namespace

const RoundModel& computerModel() {
    static const RoundModel made = makeComputerModel();
    return made;
}

MatchValues::MatchValues(int rounds, int leadAtStart) : rounds_(rounds), leadAtStart_(leadAtStart) {
    int size = 0;
    for (int left = 0; left <= rounds_; ++left) {
        firstOfRow_.push_back(size);
        size += 2 * reach(left) + 1;
    }
    firstOfRow_.push_back(size);
    owned_.assign(size, 0.0);
    owned_[0] = 0.5; // no rounds left, level: a drawn match
    values_ = owned_;
}

MatchValues::MatchValues(int rounds, int leadAtStart, std::span<const double> values)
    : MatchValues(rounds, leadAtStart) {
    assert(values.size() == owned_.size());
    owned_.clear();
    owned_.shrink_to_fit();
    values_ = values;
}

int MatchValues::reach(int left) const {
    return std::min(kMostPoints * left, leadAtStart_ + kMostPoints * (rounds_ - left));
}

std::span<const double> MatchValues::row(int left) const {
    return values_.subspan(firstOfRow_[left], firstOfRow_[left + 1] - firstOfRow_[left]);
}

std::span<double> MatchValues::row(int left) {
    assert(!owned_.empty());
    return std::span(owned_).subspan(firstOfRow_[left], firstOfRow_[left + 1] - firstOfRow_[left]);
}

double MatchValues::at(int left, int lead) const {
    if (lead > kMostPoints * left)
        return 1.0;
    if (lead < -kMostPoints * left)
        return 0.0;
    const int reach = this->reach(left);
    assert(std::abs(lead) <= reach);
    // A lead no match can reach by then counts as the nearest one kept.
    return row(left)[std::clamp(lead, -reach, reach) + reach];
}

void workOutRow(const RoundModel& model, Side opener, MatchValues& values, int left) {
    const std::array<Row, kResultCount> after = afterResults(values, left);
    if (opener == Side::First)
        playerOpensRow(model, after, values.row(left));
    else
        otherOpensRow(model, after, values.row(left));
}

MatchValues workOutMatchValues(const RoundModel& model, Side opener, int rounds, int leadAtStart) {
    MatchValues values(rounds, leadAtStart);
    for (int left = 1; left <= rounds; ++left)
        workOutRow(model, opener, values, left);
    return values;
}

std::vector<MatchHold> matchHolds(const Dice& firstThrow, const MatchPosition& position,
                                  const MatchValues& values) {
    return matchHolds(firstThrow, position, values, computerModel());
}

std::vector<MatchHold> matchHolds(const Dice& firstThrow, const MatchPosition& position,
                                  const MatchValues& values, const RoundModel& model) {
    const Tables& t = tables();
    const int next = position.roundsLeft - 1;
    // The chance of winning after each result of the round: a hint asks for a handful of leads
    // only, whatever the hands.
    std::array<double, kResultCount> after{};
    for (int x = 0; x < kResultCount; ++x)
        after[x] = values.at(next, position.lead + kRoundResults[x]);
    // What ending the round with each hand is worth, once for all the holds of the throw: the
    // chance of winning the match, and the round's results out of the other side's 7776^2 ways.
    struct Worth {
        double match = 0.0;
        std::int64_t wins = 0;
        std::int64_t losses = 0;
        std::int64_t points = 0;
    };
    std::array<Worth, Tables::kHands> worth{};
    for (int hand = 0; hand < Tables::kHands; ++hand) {
        Worth& w = worth[hand];
        if (position.otherFinal) {
            const int points = roundResult(t.values[hand], *position.otherFinal);
            w.match = after[resultIndex(points)];
            w.wins = points > 0 ? kTwoThrows : 0;
            w.losses = points < 0 ? kTwoThrows : 0;
            w.points = kTwoThrows * points;
            continue;
        }
        const auto& results = model.replies[hand];
        for (int x = 0; x < kResultCount; ++x) {
            if (results[x] == 0)
                continue;
            const int points = kRoundResults[x];
            w.match += double(results[x]) / double(model.ways) * after[x];
            const std::int64_t ways = results[x] * (kTwoThrows / model.ways);
            w.wins += points > 0 ? ways : 0;
            w.losses += points < 0 ? ways : 0;
            w.points += ways * points;
        }
    }
    std::vector<MatchHold> holds;
    for (const ThrowHold& h : distinctHolds(firstThrow)) {
        MatchHold m;
        m.round.held = h.held;
        const std::int64_t scale = t.holdScale[h.hold];
        for (const Final& f : t.finalsOf(h.hold)) {
            const std::int64_t ways = f.ways * scale; // out of 7776
            const Worth& w = worth[f.hand];
            m.match += double(ways) / kThrows * w.match;
            m.round.wins += ways * w.wins;
            m.round.losses += ways * w.losses;
            m.round.points += ways * w.points;
        }
        holds.push_back(m);
    }
    return holds;
}

bool sameChance(double a, double b) {
    return std::abs(a - b) <= 1e-12;
}

MatchHold roundBestHold(std::span<const MatchHold> holds) {
    MatchHold best = holds.front();
    for (const MatchHold& h : holds.subspan(1))
        if (betterForTheRound(h.round, best.round))
            best = h;
    return best;
}

MatchHold mostWinningHold(std::span<const MatchHold> holds) {
    MatchHold best = holds.front();
    for (const MatchHold& h : holds.subspan(1))
        if (h.round.wins > best.round.wins ||
            (h.round.wins == best.round.wins && betterForTheRound(h.round, best.round)))
            best = h;
    return best;
}

MatchHold bestMatchHold(std::span<const MatchHold> holds) {
    double top = 0.0;
    for (const MatchHold& h : holds)
        top = std::max(top, h.match);
    std::vector<MatchHold> asGood;
    for (const MatchHold& h : holds)
        if (sameChance(h.match, top))
            asGood.push_back(h);
    return mostWinningHold(asGood);
}

} // namespace quorvane
