// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Flag.h"
#include "platform/Task.h"
#include "platform/TestClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

// A journal of what the coroutines did, and when.
struct Journal {
    // Entries from note() are the virtual time, a space and the text, such as "1200 got 7".
    // Guard's entries have no time, since it holds no clock.
    std::vector<std::string> lines;
    void note(const TestClock& clock, const std::string& what) {
        lines.push_back(std::to_string(clock.now()) + " " + what);
    }
};

// Its destructor writes both when a coroutine finishes and when its suspended frame is destroyed,
// so cancellation shows in the journal. The journal is held by reference and must outlive the
// coroutine.
struct Guard {
    Journal& journal;
    std::string name;
    ~Guard() { journal.lines.push_back("destroyed " + name); }
};

Task<int> pause(TestClock& clock, Journal& journal, Millis ms, int result) {
    Guard guard{journal, "pause"};
    journal.note(clock, "pause " + std::to_string(ms));
    co_await clock.sleep(ms);
    journal.note(clock, "paused");
    co_return result;
}

Task<> scene(TestClock& clock, Flag& flag, Journal& journal) {
    Guard guard{journal, "scene"};
    const int a = co_await pause(clock, journal, 1200, 7);
    journal.note(clock, "got " + std::to_string(a));
    // Clearing first makes the wait below need a new set(), because awaiting a flag that is
    // already set does not suspend.
    flag.clear();
    co_await flag;
    journal.note(clock, "flag");
    co_await pause(clock, journal, 50, 0);
    journal.note(clock, "end");
}

TEST(Coroutines, TimedWaitsRunInVirtualTimeWithExactDurations) {
    TestClock clock;
    Flag flag(clock);
    Journal journal;
    Task<> task = scene(clock, flag, journal);
    task.start();
    // One millisecond short of the 1200 ms wait, so only the entry written before the sleep may
    // exist.
    clock.advance(1199);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"0 pause 1200"}));
    clock.advance(1);
    EXPECT_EQ(journal.lines.back(), "1200 got 7");
    clock.advance(10000);
    EXPECT_FALSE(task.done()) << "a flag wait has no time limit";
    EXPECT_TRUE(flag.isAwaited());
    flag.set();
    EXPECT_EQ(journal.lines.back(), "1200 got 7") << "the waiter never resumes inside set()";
    // set() only posts the resume; settle() runs it without moving time, so the next entry is
    // stamped 1200 + 10000 = 11200.
    clock.settle();
    EXPECT_EQ(journal.lines.back(), "11200 pause 50");
    clock.advance(50);
    EXPECT_TRUE(task.done());
    EXPECT_EQ(journal.lines.back(), "destroyed scene");
    EXPECT_EQ(clock.pending(), 0u);
}

TEST(Coroutines, DestroyingAWaitingTaskCancelsEverythingBelowIt) {
    struct Case {
        const char* where;
        Millis runFor;
        bool setFlag;
    };
    for (const Case c : {Case{"inside the nested timed wait", 600, false},
                         Case{"inside the flag wait", 5000, false},
                         Case{"with the flag's resume already posted", 5000, true}}) {
        SCOPED_TRACE(c.where);
        TestClock clock;
        Flag flag(clock);
        Journal journal;
        {
            // The inner block destroys the task while the clock, flag and journal are still alive,
            // since the guards write to the journal as the frames go.
            Task<> task = scene(clock, flag, journal);
            task.start();
            // 600 ms stops inside the 1200 ms pause; 5000 ms is past it, so the scene is waiting
            // on the flag.
            clock.advance(c.runFor);
            if (c.setFlag)
                flag.set();
        }
        const auto linesAtCancel = journal.lines;
        EXPECT_EQ(clock.pending(), 0u) << "no timer or resume of the dead task is left";
        EXPECT_FALSE(flag.isAwaited());
        clock.advance(100000);
        flag.set();
        clock.settle();
        EXPECT_EQ(journal.lines, linesAtCancel) << "nothing ran after cancellation";
        // The scene's guard is the first local in its frame, so it goes last, after any nested
        // pause.
        EXPECT_EQ(journal.lines.back(), "destroyed scene");
    }
}

TEST(Coroutines, AFlagSetBeforeTheWaitDoesNotSuspend) {
    TestClock clock;
    Flag flag(clock);
    bool passed = false;
    // The coroutine reads its captures through the lambda object, so the lambda is a named local
    // declared before the task and outlives it.
    auto waiter = [&]() -> Task<> {
        co_await flag;
        passed = true;
    };
    flag.set();
    Task<> task = waiter();
    task.start();
    EXPECT_TRUE(passed);
}

// Destroying a match's coroutine while it runs (a question box inside it, say, whose answer
// starts a new match) would pull its frame from under the running code: debug builds stop
// there and then, whether the destroyed Task runs itself or a Task it awaits does.
TEST(CoroutinesDeathTest, DestroyingATaskWhileItRunsStops) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are off in this build";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const bool fromBelow : {false, true}) {
        SCOPED_TRACE(fromBelow ? "a Task it awaits runs" : "the Task itself runs");
        // The block runs in a child process, which must die with this text in its error output.
        EXPECT_DEATH(
            {
                TestClock clock;
                Task<> root;
                auto abandon = [&]() -> Task<> {
                    root.reset();
                    co_return;
                };
                auto match = [&]() -> Task<> {
                    // The sleep moves the reset out of start() and into the resume made by
                    // advance(10). With fromBelow, the root is then suspended awaiting abandon(),
                    // which destroys it from below.
                    co_await clock.sleep(10);
                    if (fromBelow)
                        co_await abandon();
                    else
                        root.reset();
                };
                root = match();
                root.start();
                clock.advance(10);
            },
            "destroyed while it runs");
    }
}

TEST(TestClockOrder, CallsDueTogetherRunInTheOrderAsked) {
    TestClock clock;
    std::string order;
    clock.callAt(10, [&] { order += "b"; });
    // Asked second but due first, so it runs before "b". The calls due at 10 keep their asking
    // order, giving "abc" once "x" is cancelled.
    clock.callAt(5, [&] { order += "a"; });
    const auto dropped = clock.callAt(10, [&] { order += "x"; });
    clock.callAt(10, [&] { order += "c"; });
    clock.cancel(dropped);
    clock.advance(9);
    EXPECT_EQ(order, "a");
    clock.advance(1);
    EXPECT_EQ(order, "abc");
}

} // namespace
} // namespace quorvane
