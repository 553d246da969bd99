// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Random.h"

#include <array>

namespace quorvane {

// A die is drawn as one of 24 frames. Frames 4g-3..4g form group g (1..6); the first frame of a
// group is where a die comes to rest, the other three are passed through while it tumbles. The
// cycle is closed: after frame 24 comes frame 1.
inline constexpr int kFrameCount = 24;
inline constexpr int kGroupCount = 6;
inline constexpr int kFramesPerGroup = 4;

// The face each group of frames shows, group 1 first: ACE, TEN, JACK, NINE, KING, QUEEN.
inline constexpr std::array<int, kGroupCount> kFaceOfGroup{6, 2, 3, 1, 5, 4};

constexpr int groupOfFrame(int frame) {
    return (frame + 3) / kFramesPerGroup;
}
constexpr int faceOfFrame(int frame) {
    return kFaceOfGroup[groupOfFrame(frame) - 1];
}
constexpr int restFrame(int group) {
    return kFramesPerGroup * group - 3;
}
constexpr bool isRestFrame(int frame) {
    return frame >= 1 && frame <= kFrameCount && (frame - 1) % kFramesPerGroup == 0;
}
constexpr int stepForward(int frame) {
    return frame == kFrameCount ? 1 : frame + 1;
}
constexpr int stepBackward(int frame) {
    return frame == 1 ? kFrameCount : frame - 1;
}

// Dice 1, 3 and 5 tumble forward, dice 2 and 4 backward, so neighbours roll against each other.
constexpr bool tumblesForward(int die) {
    return die % 2 == 1;
}

// One die on the table: the frame it shows and that frame's face.
struct DieState {
    int frame = 1;
    int value = 6;
};
using DiceStates = std::array<DieState, 5>; // index 0 is die 1

// Puts die `which` (1..5), or all five in rising order for any other number, on the rest frame
// of a random group: one draw per die.
void randomDice(DiceStates& dice, Random& random, int which = 0);

// Moves a die one frame in the given direction; its value follows the frame.
void turnDie(DieState& die, bool forward);
// Moves die number `die` (1..5) one frame in its own direction.
void advanceDie(DieState& state, int die);

// How a throw of the unheld dice runs. Die d tumbles during steps d to d + tumbleSteps - 1, so
// the dice set off one after another; a held die keeps its place in that stagger without
// moving. All held: firstStep and lastStep are 0 and nothing runs.
struct ThrowPlan {
    std::array<int, 5> tumbleSteps{}; // 0 for a held die, else 4 or 8
    int firstStep = 0;
    int lastStep = 0;
};

// Puts every unheld die on a random rest frame and gives it 4 or 8 tumbling steps: two draws
// per unheld die, dice in rising order.
ThrowPlan planThrow(DiceStates& dice, const std::array<bool, 5>& held, Random& random);

// Whether die `die` (1..5) moves at step `step` of the plan.
constexpr bool tumblesAt(const ThrowPlan& plan, int die, int step) {
    const int steps = plan.tumbleSteps[die - 1];
    return steps > 0 && die <= step && step <= die + steps - 1;
}

// The throw-off's single die runs 4, 8 or 12 steps: one draw.
int rollOneDieSteps(Random& random);

} // namespace quorvane
