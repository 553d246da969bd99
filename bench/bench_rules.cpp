// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Hand.h"
#include "rules/Hint.h"
#include "rules/MatchOdds.h"
#include "rules/Strategy.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace quorvane {
namespace {

std::vector<Dice> allThrows() {
    std::vector<Dice> throws;
    for (int i = 0; i < 6 * 6 * 6 * 6 * 6; ++i) {
        Dice dice{};
        for (int d = 0, rest = i; d < 5; ++d, rest /= 6)
            dice[d] = rest % 6 + 1;
        throws.push_back(dice);
    }
    return throws;
}

// Values every possible throw of five dice once per iteration.
void evaluateHandAllThrows(benchmark::State& state) {
    const std::vector<Dice> throws = allThrows();
    for (auto _ : state) {
        for (const Dice& dice : throws)
            benchmark::DoNotOptimize(evaluateHand(dice));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(throws.size()));
}
BENCHMARK(evaluateHandAllThrows);

struct Situation {
    Side opener;
    HandValue user;
    HandValue pc;
    Dice dice;
};

Situation situation(Side opener, const Dice& user, const Dice& pc) {
    return {opener, opener == Side::First ? valueOf(evaluateHand(user)) : HandValue{},
            valueOf(evaluateHand(pc)), pc};
}

// The computer's decision over every first throw, once opening the round and once against
// user hands of every category, so that each rule and each hand-on is exercised.
void computerHoldsRepresentative(benchmark::State& state) {
    const std::vector<Dice> userHands{{5, 5, 5, 5, 5}, {4, 4, 4, 4, 1}, {6, 6, 6, 1, 1},
                                      {2, 3, 4, 5, 6}, {3, 3, 3, 6, 1}, {6, 6, 1, 1, 3},
                                      {2, 2, 6, 5, 4}, {6, 4, 3, 2, 1}};
    std::vector<Situation> situations;
    for (const Dice& pc : allThrows()) {
        situations.push_back(situation(Side::Second, {}, pc));
        for (const Dice& user : userHands)
            situations.push_back(situation(Side::First, user, pc));
    }
    for (auto _ : state) {
        for (const Situation& s : situations)
            benchmark::DoNotOptimize(computerHolds(s.opener, s.user, s.pc, s.dice));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(situations.size()));
}
BENCHMARK(computerHoldsRepresentative);

// The first throws a hint is asked for: holds that matter, a pair, nothing at all.
const std::vector<Dice> kHintThrows{{6, 6, 3, 2, 1}, {5, 5, 3, 3, 1}, {1, 2, 3, 4, 6},
                                    {4, 4, 6, 1, 4}, {2, 2, 2, 2, 2}, {6, 4, 3, 2, 1}};

// The hint when the computer opened: its final hand is known.
void hintAgainstKnownHand(benchmark::State& state) {
    const HandValue computer = valueOf(evaluateHand({4, 4, 4, 2, 2}));
    prepareHints();
    for (auto _ : state) {
        for (const Dice& dice : kHintThrows)
            benchmark::DoNotOptimize(bestHold(dice, computer));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kHintThrows.size()));
}
BENCHMARK(hintAgainstKnownHand)->Unit(benchmark::kMicrosecond);

// The hint when the player opens, against the computer's reply; its tables are ready.
void hintAgainstReply(benchmark::State& state) {
    prepareHints();
    for (auto _ : state) {
        for (const Dice& dice : kHintThrows)
            benchmark::DoNotOptimize(bestHold(dice, std::nullopt));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kHintThrows.size()));
}
BENCHMARK(hintAgainstReply)->Unit(benchmark::kMicrosecond);

// What the first hint for an opening player costs once: the worth of every final hand
// against the computer's reply, worked out afresh.
void hintReplyTable(benchmark::State& state) {
    prepareHints();
    for (auto _ : state)
        benchmark::DoNotOptimize(workOutReplies());
}
BENCHMARK(hintReplyTable)->Unit(benchmark::kMillisecond);

// The hint for the match when the computer opened, in the middle of a match: every hold's
// chance of winning it, looked up in the table made while the program was built.
void matchHintAgainstKnownHand(benchmark::State& state) {
    const HandValue computer = valueOf(evaluateHand({4, 4, 4, 2, 2}));
    const MatchPosition position{11, -14, computer};
    const MatchValues& table = builtMatchValues(Side::Second);
    for (auto _ : state) {
        for (const Dice& dice : kHintThrows)
            benchmark::DoNotOptimize(bestMatchHold(matchHolds(dice, position, table)));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kHintThrows.size()));
}
BENCHMARK(matchHintAgainstKnownHand)->Unit(benchmark::kMicrosecond);

// The same when the player opens, against the computer's reply.
void matchHintAgainstReply(benchmark::State& state) {
    const MatchPosition position{11, -14, std::nullopt};
    const MatchValues& table = builtMatchValues(Side::First);
    computerModel();
    for (auto _ : state) {
        for (const Dice& dice : kHintThrows)
            benchmark::DoNotOptimize(bestMatchHold(matchHolds(dice, position, table)));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kHintThrows.size()));
}
BENCHMARK(matchHintAgainstReply)->Unit(benchmark::kMicrosecond);

// What the build does once: the chance of winning the match for every round and lead, for a
// match the player opens and one the computer opens.
void matchTableWholeMatch(benchmark::State& state) {
    computerModel();
    for (auto _ : state) {
        benchmark::DoNotOptimize(workOutMatchValues(computerModel(), Side::First));
        benchmark::DoNotOptimize(workOutMatchValues(computerModel(), Side::Second));
    }
}
BENCHMARK(matchTableWholeMatch)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
} // namespace quorvane

BENCHMARK_MAIN();
