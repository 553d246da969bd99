// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Random.h"
#include "rules/DiceRecord.h"
#include "rules/Hand.h"
#include "rules/Hint.h"
#include "rules/Luck.h"

#include "rules/HoldReason.h"
#include "rules/MatchCertainty.h"
#include "rules/MatchOdds.h"
#include "rules/Strategy.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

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

// Everything the player's hint works out in the rules: every hold's chance of winning the
// match, the best of them, whether the match is decided and the reason for the hold.
struct HintAnswer {
    MatchHold best;
    MatchCertainty certainty;
    HoldReason reason;
};

HintAnswer wholeHint(const Dice& dice, const MatchPosition& position) {
    const std::vector<MatchHold> holds =
        matchHolds(dice, position, builtMatchValues(position.opener()));
    const MatchHold best = bestMatchHold(holds);
    return {best, matchCertainty(dice, best.round.held, position),
            holdReason(holds, best, position.lead)};
}

const std::vector<MatchPosition>& hintPositions() {
    static const std::vector<MatchPosition> positions{
        {20, 0, std::nullopt},
        {11, -14, std::nullopt},
        {1, 25, std::nullopt},
        {11, -14, valueOf(evaluateHand({4, 4, 4, 2, 2}))},
        {1, -25, valueOf(evaluateHand({1, 1, 1, 3, 5}))},
        {4, 233, valueOf(evaluateHand({6, 6, 5, 5, 1}))}};
    return positions;
}

// A warm hint, as the player asks for it in the middle of a match: per hint, over the first
// throws and positions above, both openers.
void matchHintWarm(benchmark::State& state) {
    wholeHint(kHintThrows.front(), hintPositions().front());
    wholeHint(kHintThrows.front(), hintPositions().back());
    for (auto _ : state) {
        for (const MatchPosition& position : hintPositions())
            for (const Dice& dice : kHintThrows)
                benchmark::DoNotOptimize(wholeHint(dice, position));
    }
    state.SetItemsProcessed(state.iterations() *
                            static_cast<std::int64_t>(hintPositions().size() * kHintThrows.size()));
}
BENCHMARK(matchHintWarm)->Unit(benchmark::kMicrosecond);

// The program's first hint of a match, in a process that has worked out nothing before: this
// program started again with kFirstHint and 0 (the player opens) or 1 (the computer opened),
// which times that one hint and prints its microseconds.
constexpr const char* kFirstHint = "--first-hint-once";

int firstHintOnce(const char* computerOpened) {
    const bool known = std::strcmp(computerOpened, "1") == 0;
    const MatchPosition position{
        20, 0, known ? std::optional(valueOf(evaluateHand({4, 4, 4, 2, 2}))) : std::nullopt};
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(wholeHint({6, 6, 3, 2, 1}, position));
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    std::printf("%.1f\n", took.count());
    return 0;
}

// Runs this program again for one first hint; its time in microseconds, or a negative number.
double timeFirstHint(bool computerOpened) {
    int out[2];
    if (pipe(out) != 0)
        return -1.0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string self = "/proc/self/exe";
    std::string flag = kFirstHint;
    std::string which = computerOpened ? "1" : "0";
    char* argv[] = {self.data(), flag.data(), which.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    close(out[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return -1.0;
    return text.empty() ? -1.0 : std::atof(text.c_str());
}

// The first hint when the player opens the round, and when the computer opened it, each the
// first hint in a fresh process: what a player waits the first time the hint is asked for.
void matchHintFirst(benchmark::State& state) {
    double worst = 0.0;
    for (auto _ : state) {
        const double first = timeFirstHint(state.range(0) == 1);
        if (first < 0.0) {
            state.SkipWithError("the program could not be run again for its first hint");
            return;
        }
        worst = std::max(worst, first);
        state.SetIterationTime(first / 1e6);
    }
    state.counters["worst_ms"] = worst / 1e3;
}
BENCHMARK(matchHintFirst)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("computer_opened")
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorvane

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], quorvane::kFirstHint) == 0)
        return quorvane::firstHintOnce(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
