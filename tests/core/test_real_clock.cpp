// SPDX-License-Identifier: GPL-3.0-or-later
// The real clock, on the wall clock: its calls never come early, come in order, and a
// cancelled one never comes. Nothing here asserts how late a call may be: that is
// measured by the benchmark, not tested.
#include "platform/RealClock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <vector>

namespace quorvane {
namespace {

struct Fired {
    Millis deadline;
    Millis seenAt;
};

void runUntil(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

// Speed 1 for waits that take more than one lap of the timer; fast for the long ones.
class RealClockAtSpeed : public ::testing::TestWithParam<double> {};

TEST_P(RealClockAtSpeed, CallsComeInDeadlineOrderAndNeverBeforeTheirDeadline) {
    RealClock clock(GetParam());
    const Millis start = clock.now();
    std::vector<Fired> fired;
    // asked out of order, with short and long waits and two due together
    for (const Millis wait : {1200, 0, 10, 3, 40, 1200, 25}) {
        const Millis deadline = start + wait;
        clock.callAt(deadline, [&clock, &fired, deadline] {
            fired.push_back({deadline, clock.now()});
        });
    }
    runUntil([&fired] { return fired.size() == 7; });

    ASSERT_EQ(fired.size(), 7u);
    for (std::size_t i = 0; i < fired.size(); ++i) {
        EXPECT_GE(fired[i].seenAt, fired[i].deadline) << "call " << i << " came early";
        if (i > 0) {
            EXPECT_GE(fired[i].deadline, fired[i - 1].deadline) << "call " << i << " out of order";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, RealClockAtSpeed, ::testing::Values(1.0, 7.5, 1000.0));

TEST(RealClock, ACancelledCallNeverComesAndTheOthersStillDo) {
    RealClock clock;
    bool cancelledRan = false;
    bool laterRan = false;
    const Clock::TimerId doomed = clock.callAt(clock.now() + 5, [&] { cancelledRan = true; });
    clock.callAt(clock.now() + 30, [&] { laterRan = true; });
    clock.cancel(doomed);
    clock.cancel(doomed); // twice is harmless
    runUntil([&] { return laterRan; });
    EXPECT_TRUE(laterRan);
    EXPECT_FALSE(cancelledRan);
}

TEST(RealClock, ACallCanCancelOneDueInTheSameMoment) {
    RealClock clock;
    const Millis due = clock.now() + 2;
    Clock::TimerId second = 0;
    bool secondRan = false;
    bool thirdRan = false;
    clock.callAt(due, [&] { clock.cancel(second); });
    second = clock.callAt(due, [&] { secondRan = true; });
    clock.callAt(due, [&] { thirdRan = true; });
    runUntil([&] { return thirdRan; });
    EXPECT_TRUE(thirdRan);
    EXPECT_FALSE(secondRan);
}

TEST(RealClock, ACallIsNeverMadeFromInsideCallAt) {
    RealClock clock;
    bool ran = false;
    clock.post([&] { ran = true; });
    EXPECT_FALSE(ran);
    runUntil([&] { return ran; });
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace quorvane
