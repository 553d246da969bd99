// SPDX-License-Identifier: GPL-3.0-or-later
// The exact hint.
//
// Which faces lie on the table is all that matters to a hand, to the computer's rules (they
// hold every die of a face) and to a throw's chances, so the work is done on multisets of
// faces: 252 hands of five dice instead of 7776 throws, and at most 32 distinct holds. A hold
// of h dice ends in one of the hands its 5 - h thrown dice can make, each with the number of
// ordered throws that make it; those lists are made once for every possible hold.
//
// When the player opens, what each final hand of the player is worth depends on the
// computer's reply: for each of its 252 first throws, its rules pick a hold, and that hold's
// outcomes are compared with the player's hand. The computer's outcomes are summed up by rank
// once per hold, so one comparison is a lookup, and the worth of every final hand is worked
// out once, the first time a hint is asked for.

#include "rules/Hint.h"

#include "rules/Strategy.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <map>
#include <span>

namespace quorvane {

namespace {

constexpr int kThrows = 7776; // ordered throws of five dice
constexpr int kMaxCode = kThrows * 6;

// How many dice of each face: counts[f - 1] for face f.
using Counts = std::array<int, kFaceCount>;

// Counts packed as base-6 digits, face Nine lowest; every count is at most 5.
int packed(const Counts& counts) {
    int code = 0;
    for (int f = kFaceCount - 1; f >= 0; --f)
        code = code * 6 + counts[f];
    return code;
}

int total(const Counts& counts) {
    int n = 0;
    for (const int c : counts)
        n += c;
    return n;
}

Counts countsOf(const Dice& dice, const std::array<bool, 5>& take) {
    Counts counts{};
    for (std::size_t i = 0; i < dice.size(); ++i)
        if (take[i])
            ++counts[dice[i] - 1];
    return counts;
}

int power6(int n) {
    int p = 1;
    while (n-- > 0)
        p *= 6;
    return p;
}

// How many ordered throws show these counts: n! / (c1! ... c6!).
int orderings(const Counts& counts) {
    constexpr std::array<int, 6> factorial{1, 1, 2, 6, 24, 120};
    int ways = factorial[total(counts)];
    for (const int c : counts)
        ways /= factorial[c];
    return ways;
}

// Calls fn(counts) for every multiset of n faces.
template <typename Fn> void forEachMultiset(int n, Fn&& fn) {
    Counts counts{};
    const auto fill = [&](auto&& self, int face, int left) -> void {
        if (face == kFaceCount - 1) {
            counts[face] = left;
            fn(counts);
            return;
        }
        for (int c = 0; c <= left; ++c) {
            counts[face] = c;
            self(self, face + 1, left - c);
        }
    };
    fill(fill, 0, n);
}

Dice diceOf(const Counts& counts) {
    Dice dice{};
    std::size_t i = 0;
    for (int f = 0; f < kFaceCount; ++f)
        for (int c = 0; c < counts[f]; ++c)
            dice[i++] = f + 1;
    return dice;
}

// One final hand a hold can end in, and in how many of the ordered throws of the other dice.
struct Final {
    int hand;
    int ways;
};

// Everything about five-dice hands and holds that does not depend on the situation.
struct Tables {
    static constexpr int kHands = 252;   // multisets of five faces
    static constexpr int kHolds = 462;   // multisets of 0 to 5 faces
    static constexpr int kFinals = 4368; // (hold, final hand) pairs over all holds

    // The hands of five dice.
    std::array<Counts, kHands> hands{};
    std::array<HandValue, kHands> values{};
    std::array<int, kHands> weight{}; // ordered throws that show the hand, out of 7776
    std::array<int, kHands> rank{};   // equal values share a rank; a better hand has a higher one

    // For each hold, the hands it can end in: finals[firstFinal[hold] .. firstFinal[hold + 1]).
    std::array<Final, kFinals> finals{};
    std::array<int, kHolds + 1> firstFinal{};
    std::array<int, kHolds> holdScale{}; // 6^h: makes a hold's ways count out of 7776

    // Holds by their packed counts. The holds of all five dice come last, in the order of
    // `hands`, so a hand's number is its hold's number less kHolds - kHands.
    std::vector<std::int16_t> holdOf = std::vector<std::int16_t>(kMaxCode, -1);

    Tables() {
        int hold = 0;
        for (int h = 0; h <= 5; ++h) {
            forEachMultiset(h, [&](const Counts& held) {
                holdOf[packed(held)] = static_cast<std::int16_t>(hold++);
            });
        }
        assert(hold == kHolds);
        forEachMultiset(5, [&](const Counts& counts) {
            const int hand = handIndex(counts);
            hands[hand] = counts;
            values[hand] = valueOf(evaluateHand(diceOf(counts)));
            weight[hand] = orderings(counts);
        });
        rankHands();
        int final = 0;
        for (int h = 0; h <= 5; ++h) {
            forEachMultiset(h, [&](const Counts& held) {
                const int index = holdIndex(held);
                firstFinal[index] = final;
                holdScale[index] = power6(h);
                forEachMultiset(5 - h, [&](const Counts& rolled) {
                    Counts made = held;
                    for (int f = 0; f < kFaceCount; ++f)
                        made[f] += rolled[f];
                    finals[final++] = {handIndex(made), orderings(rolled)};
                });
            });
        }
        firstFinal[kHolds] = final;
        assert(final == kFinals);
    }

    void rankHands() {
        std::array<int, kHands> order{};
        for (int i = 0; i < kHands; ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(),
                  [this](int a, int b) { return values[a] < values[b]; });
        int r = 0;
        for (int i = 0; i < kHands; ++i) {
            if (i > 0 && values[order[i]] != values[order[i - 1]])
                ++r;
            rank[order[i]] = r;
        }
    }

    int holdIndex(const Counts& held) const {
        const int hold = holdOf[packed(held)];
        assert(hold >= 0);
        return hold;
    }
    int handIndex(const Counts& hand) const { return holdIndex(hand) - (kHolds - kHands); }

    std::span<const Final> finalsOf(int hold) const {
        return std::span(finals).subspan(firstFinal[hold], firstFinal[hold + 1] - firstFinal[hold]);
    }
};

const Tables& tables() {
    static const Tables made;
    return made;
}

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
        const HoldDecision decision = computerHolds(true, mine, t.values[first], dice);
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

// A is the better hint than B.
bool better(const HoldOdds& a, const HoldOdds& b) {
    if (a.points != b.points)
        return a.points > b.points;
    if (a.wins != b.wins)
        return a.wins > b.wins;
    return a.heldCount() > b.heldCount();
}

} // namespace

int HoldOdds::heldCount() const {
    return static_cast<int>(std::count(held.begin(), held.end(), true));
}

std::vector<HoldOdds> allHolds(const Dice& firstThrow,
                               const std::optional<HandValue>& computerFinal) {
    const Tables& t = tables();
    std::vector<HoldOdds> holds;
    std::vector<int> seen;
    // Listed by their dice as bits, die 1 lowest: the first mask to keep some faces keeps
    // the first dice that show them.
    for (unsigned mask = 0; mask < 32; ++mask) {
        std::array<bool, 5> held{};
        for (std::size_t i = 0; i < held.size(); ++i)
            held[i] = (mask >> i) & 1U;
        const Counts counts = countsOf(firstThrow, held);
        const int code = packed(counts);
        if (std::find(seen.begin(), seen.end(), code) != seen.end())
            continue;
        seen.push_back(code);
        HoldOdds odds = oddsOf(t, counts, computerFinal);
        odds.held = held;
        holds.push_back(odds);
    }
    return holds;
}

HoldOdds bestHold(const Dice& firstThrow, const std::optional<HandValue>& computerFinal) {
    const std::vector<HoldOdds> holds = allHolds(firstThrow, computerFinal);
    HoldOdds best = holds.front();
    for (const HoldOdds& hold : std::span(holds).subspan(1))
        if (better(hold, best))
            best = hold;
    return best;
}

void prepareHints() {
    replies();
}

ReplyOdds replyOdds(const Dice& finalHand) {
    const Tables& t = tables();
    return replies()[t.handIndex(countsOf(finalHand, {true, true, true, true, true}))];
}

} // namespace quorvane
