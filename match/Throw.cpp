// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/Throw.h"

#include "match/Durations.h"
#include "match/MatchTexts.h"

namespace quorvane {

namespace {
void showFrame(MatchContext& m, int die) {
    m.table.setDieFrame(die, m.state.dice[die - 1].frame);
}
} // namespace

Task<> cupShake(MatchContext& m) {
    using namespace durations;
    TableControls& t = m.table;
    t.setCupVisible(Cup::Standing, false);
    t.setCupVisible(Cup::Centre, true);
    t.playSound(QStringLiteral("shakedice"));
    co_await m.clock.sleep(kCupLifted);
    t.setCupVisible(Cup::Centre, false);
    for (int swing = 0; swing < kCupSwings; ++swing) {
        t.setCupVisible(Cup::Left, true);
        co_await m.clock.sleep(kCupSwing);
        t.setCupVisible(Cup::Left, false);
        t.setCupVisible(Cup::Right, true);
        co_await m.clock.sleep(kCupSwing);
        t.setCupVisible(Cup::Right, false);
    }
    t.setCupVisible(Cup::Throw, true);
    co_await m.clock.sleep(kCupTipped);
    t.setCupVisible(Cup::Throw, false);
    // The standing cup comes back as it went: still not clickable.
    t.setCupVisible(Cup::Standing, true);
}

Task<> throwDice(MatchContext& m) {
    TableControls& t = m.table;
    MatchState& s = m.state;
    t.setMessage(3, s.rollNo == 1 ? MatchText::tr("FIRST DICE ROLL")
                                  : MatchText::tr("SECOND DICE ROLL"));

    const ThrowPlan plan = planThrow(s.dice, s.held, m.random);
    // Each thrown die disappears into the cup on its fresh random rest frame.
    for (int die = 1; die <= 5; ++die) {
        if (plan.tumbleSteps[die - 1] == 0)
            continue;
        t.setDieVisible(die, false);
        showFrame(m, die);
    }
    if (plan.lastStep == 0)
        co_return; // all five held: the turn ends with the hand as it lies

    co_await cupShake(m);
    t.playSound(QStringLiteral("RollDice"));
    // The dice leave the cup one after another, a frame apart, each tumbling 4 or 8 frames.
    for (int step = plan.firstStep; step <= plan.lastStep; ++step) {
        for (int die = 1; die <= 5; ++die) {
            if (!tumblesAt(plan, die, step))
                continue;
            t.setDieVisible(die, true);
            advanceDie(s.dice[die - 1], die);
            showFrame(m, die);
        }
        if (step == plan.lastStep) {
            t.playSound(QStringLiteral("RollDiceEnd"));
            t.diceCameToRest();
        }
        co_await m.clock.sleep(durations::kTumbleStep);
    }
}

Task<> rollOneDie(MatchContext& m, int die) {
    TableControls& t = m.table;
    randomDice(m.state.dice, m.random, die);
    showFrame(m, die);
    const int steps = rollOneDieSteps(m.random);
    t.setDieVisible(die, false);
    co_await cupShake(m);
    t.setDieVisible(die, true);
    t.playSound(QStringLiteral("rolldice"));
    // The single die always rolls forward, whichever die it is.
    for (int step = 1; step <= steps; ++step) {
        turnDie(m.state.dice[die - 1], true);
        showFrame(m, die);
        if (step == steps)
            t.playSound(QStringLiteral("rolldiceend"));
        co_await m.clock.sleep(durations::kTumbleStep);
    }
}

} // namespace quorvane
