// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Random.h"
#include "rules/DiceRecord.h"
#include "rules/Hand.h"
#include "rules/Hint.h"
#include "rules/Luck.h"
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

// One throw as the table hands it to the dice's record.
struct TableThrow {
    Side side;
    std::array<bool, 5> held;
    Dice after;
};

// A match of fair dice in which both sides hold by the computer's rules: up to 80 throws.
std::vector<TableThrow> fairMatch(Random& random) {
    std::vector<TableThrow> throws;
    for (int round = 0; round < 20; ++round) {
        for (const Side side : kSides) {
            Dice dice{};
            for (int& face : dice)
                face = random.below(6) + 1;
            throws.push_back({side, {}, dice});
            const HoldDecision decision =
                computerHolds(Side::Second, {}, valueOf(evaluateHand(dice)), dice);
            if (decision.stands)
                continue;
            for (std::size_t i = 0; i < dice.size(); ++i)
                if (!decision.held[i])
                    dice[i] = random.below(6) + 1;
            throws.push_back({side, decision.held, dice});
        }
    }
    return throws;
}

// What a finished match costs the record: its throws counted, and the match added to the
// season's record.
void diceRecordOneMatch(benchmark::State& state) {
    SeededRandom random(1);
    const std::vector<TableThrow> match = fairMatch(random);
    DiceRecord season;
    for (auto _ : state) {
        DiceRecord record;
        for (const TableThrow& t : match)
            record.addThrow(t.side, t.held, t.after);
        season += record;
        benchmark::DoNotOptimize(season);
    }
    DiceRecord record;
    for (const TableThrow& t : match)
        record.addThrow(t.side, t.held, t.after);
    state.counters["throws"] = static_cast<double>(match.size());
    state.counters["bytes"] = static_cast<double>(record.toText().size());
}
BENCHMARK(diceRecordOneMatch)->Unit(benchmark::kMicrosecond);

std::vector<DiceRecord> fairSeason(int matches) {
    SeededRandom random(2);
    std::vector<DiceRecord> season;
    for (int m = 0; m < matches; ++m) {
        DiceRecord record;
        for (const TableThrow& t : fairMatch(random))
            record.addThrow(t.side, t.held, t.after);
        season.push_back(record);
    }
    return season;
}

// The verdict on a season of matches kept one record a match: the records added up, then
// the luck and every category judged for both sides.
void luckOfStoredMatches(benchmark::State& state) {
    const std::vector<DiceRecord> season = fairSeason(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        DiceRecord all;
        for (const DiceRecord& match : season)
            all += match;
        for (const Side side : kSides) {
            benchmark::DoNotOptimize(luckVerdict(all, side));
            benchmark::DoNotOptimize(categoryVerdicts(all, side));
        }
    }
}
BENCHMARK(luckOfStoredMatches)
    ->Arg(1)
    ->Arg(3)
    ->Arg(10)
    ->Arg(100)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond);

// The season's record written as text and read back; its size is reported.
void diceRecordText(benchmark::State& state) {
    DiceRecord all;
    for (const DiceRecord& match : fairSeason(10'000))
        all += match;
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string text = all.toText();
        size = text.size();
        benchmark::DoNotOptimize(DiceRecord::fromText(text));
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(diceRecordText)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quorvane

BENCHMARK_MAIN();
