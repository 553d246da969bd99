// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/DieFrames.h"

#include <algorithm>

namespace quorvane {

namespace {

void putAtRest(DieState& die, Random& random) {
    const int group = random.below(kGroupCount) + 1;
    die.frame = restFrame(group);
    die.value = kFaceOfGroup[group - 1];
}

} // namespace

void randomDice(DiceStates& dice, Random& random, int which) {
    if (which >= 1 && which <= static_cast<int>(dice.size())) {
        putAtRest(dice[which - 1], random);
        return;
    }
    for (DieState& die : dice)
        putAtRest(die, random);
}

void turnDie(DieState& die, bool forward) {
    die.frame = forward ? stepForward(die.frame) : stepBackward(die.frame);
    die.value = faceOfFrame(die.frame);
}

void advanceDie(DieState& state, int die) {
    turnDie(state, tumblesForward(die));
}

ThrowPlan planThrow(DiceStates& dice, const std::array<bool, 5>& held, Random& random) {
    ThrowPlan plan;
    for (int die = 1; die <= static_cast<int>(dice.size()); ++die) {
        if (held[die - 1])
            continue;
        randomDice(dice, random, die);
        // Every die runs at least four steps and the next starts at most four steps later, so
        // once the first unheld die is off no step of the throw is empty.
        const int steps = (random.below(2) + 1) * kFramesPerGroup;
        plan.tumbleSteps[die - 1] = steps;
        plan.lastStep = std::max(plan.lastStep, die + steps - 1);
        if (plan.firstStep == 0)
            plan.firstStep = die;
    }
    return plan;
}

int rollOneDieSteps(Random& random) {
    return (random.below(3) + 1) * kFramesPerGroup;
}

} // namespace quorvane
