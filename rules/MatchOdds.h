// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chance of winning the match, for the hint that plays for the match.
//
// A match is won on the totals after the last round, a drawn match counting half. The chance
// depends on the rounds left, the player's lead in points and who opens (the same side opens
// every round), with the player taking the hold that is best for the match in every round
// left and the other side replying as its round model says. It is worked out backwards from
// the end of the match, one round at a time, on the exact distribution of a round's result.

#include "rules/Faces.h"
#include "rules/Hand.h"
#include "rules/Hint.h"
#include "rules/Round.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quorvane {

inline constexpr int kMatchRounds = 20;
// The most a round can change the lead by: five of a kind.
inline constexpr int kMostPoints = 50;

// The sums seat the player the hint is for first and the other side second, whichever seats
// they have at the table: `opener`, the side that throws first in every round of the match, is
// Side::First when the player opens.

// What a round can give the player, in points: a loss, a draw or a win, each by the points of
// the winning hand's category.
inline constexpr std::array<int, 17> kRoundResults{-50, -25, -20, -15, -10, -4, -2, -1, 0,
                                                   1,   2,   4,   10,  15,  20, 25, 50};
inline constexpr int kResultCount = static_cast<int>(kRoundResults.size());
int resultIndex(int points);
// The round's result for the player whose final hand is `mine` against the other side's
// `theirs`: the winner's points, negative when the other side wins, 0 for a draw.
int roundResult(const HandValue& mine, const HandValue& theirs);

// How the other side plays a round, as exact counts out of `ways`.
struct RoundModel {
    std::int64_t ways = 0;
    // The player opens: for each final hand of the player (in the order of the hands of
    // rules/HandTables.h), the round's results the other side's reply leads to.
    std::vector<std::array<std::int64_t, kResultCount>> replies;
    // The other side opens: how often it ends with each hand, before the player throws.
    std::vector<std::int64_t> openings;
};

// The computer, by its holding rules.
const RoundModel& computerModel();

// The chance of winning the match for every lead that can still matter: with `left` rounds to
// play, leads beyond kMostPoints * left are settled, and no lead is larger than the first
// round's lead and what the rounds played since can have added.
class MatchValues {
public:
    // The values for a match of `rounds` rounds whose first round starts with a lead of at
    // most `leadAtStart` either way, all unknown (zero) but those of the match's end.
    MatchValues(int rounds, int leadAtStart);
    // The same, taking the values in the order of rows(): row 0 first, each lowest lead first.
    MatchValues(int rounds, int leadAtStart, std::span<const double> values);
    MatchValues(MatchValues&&) = default;
    MatchValues& operator=(MatchValues&&) = default;
    MatchValues(const MatchValues&) = delete;
    MatchValues& operator=(const MatchValues&) = delete;

    int rounds() const { return rounds_; }
    // The largest lead kept with `left` rounds to play.
    int reach(int left) const;
    // The chance of winning with `left` rounds to play (0 at the end of the match), `lead`
    // points ahead (behind when negative).
    double at(int left, int lead) const;
    // The values with `left` rounds to play, from a lead of -reach(left) to reach(left).
    std::span<const double> row(int left) const;
    std::span<double> row(int left);
    // Every value, row 0 first.
    std::span<const double> all() const { return values_; }

private:
    int rounds_;
    int leadAtStart_;
    std::vector<int> firstOfRow_;
    std::vector<double> owned_;
    std::span<const double> values_;
};

// Works out the whole table, from the end of the match back to its first round.
MatchValues workOutMatchValues(const RoundModel& model, Side opener, int rounds = kMatchRounds,
                               int leadAtStart = 0);
// Works out one row from the row of one round fewer, already in `values`.
void workOutRow(const RoundModel& model, Side opener, MatchValues& values, int left);

// The tables made when the program was built, for a whole match against the computer.
const MatchValues& builtMatchValues(Side opener);

// Where the match stands as the player holds.
struct MatchPosition {
    int roundsLeft = kMatchRounds; // this round included
    int lead = 0;                  // the player's total less the other side's
    // The other side's finished hand when it opened the round.
    std::optional<HandValue> otherFinal;
    Side opener() const { return otherFinal ? Side::Second : Side::First; }
};

// One hold, with what it does for the round and for the match.
struct MatchHold {
    HoldOdds round;
    double match = 0.0; // the chance of winning the match with this hold
};

// Every distinct hold of the player's first throw, as allHolds() lists them, each with its
// chance of winning the match, against the computer's rules.
std::vector<MatchHold> matchHolds(const Dice& firstThrow, const MatchPosition& position,
                                  const MatchValues& values);
std::vector<MatchHold> matchHolds(const Dice& firstThrow, const MatchPosition& position,
                                  const MatchValues& values, const RoundModel& model);

// The hold with the best chance of winning the match; among holds that are as good for the
// match, the one that wins the round most often, then the round's best as bestHold() says.
MatchHold bestMatchHold(std::span<const MatchHold> holds);
// The hold that wins the round most often; among equals the round's best.
MatchHold mostWinningHold(std::span<const MatchHold> holds);
// The round's best, as bestHold() picks it.
MatchHold roundBestHold(std::span<const MatchHold> holds);

// Two chances of winning the match that differ by no more than the sums' rounding.
bool sameChance(double a, double b);

} // namespace quorvane
