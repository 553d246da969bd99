// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/DieFrames.h"
#include "rules/Faces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace quorvane {
namespace {

TEST(DieFrames, GroupsRestFramesAndFaces) {
    struct Group {
        int group, restFrame, face;
    };
    // Groups are four frames long: group g rests on frame 4 * (g - 1) + 1, so group 6 rests on 21
    // and ends on 24.
    const std::array<Group, 6> groups{{{1, 1, kAce},
                                       {2, 5, kTen},
                                       {3, 9, kJack},
                                       {4, 13, kNine},
                                       {5, 17, kKing},
                                       {6, 21, kQueen}}};
    for (const Group& g : groups) {
        EXPECT_EQ(restFrame(g.group), g.restFrame);
        for (int frame = g.restFrame; frame < g.restFrame + 4; ++frame) {
            EXPECT_EQ(groupOfFrame(frame), g.group) << frame;
            EXPECT_EQ(faceOfFrame(frame), g.face) << frame;
            EXPECT_EQ(isRestFrame(frame), frame == g.restFrame) << frame;
        }
    }
    EXPECT_FALSE(isRestFrame(0));
    // 25 fits the pattern of every fourth frame from 1 on, yet lies past the last frame, 24, so a
    // remainder alone cannot decide.
    EXPECT_FALSE(isRestFrame(25));
}

TEST(DieFrames, EveryFaceHasOneGroup) {
    // Sorting a copy turns a table with each face once into 1 to 6; a repeated face would leave a
    // gap.
    std::array<int, 6> faces = kFaceOfGroup;
    std::ranges::sort(faces);
    EXPECT_EQ(faces, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
}

TEST(DieFrames, StepsGoRoundTheClosedCycle) {
    EXPECT_EQ(stepForward(24), 1);
    EXPECT_EQ(stepBackward(1), 24);
    EXPECT_EQ(stepForward(4), 5);
    EXPECT_EQ(stepBackward(5), 4);
    for (int frame = 1; frame <= 24; ++frame) {
        EXPECT_EQ(stepBackward(stepForward(frame)), frame);
        int around = frame;
        for (int i = 0; i < 24; ++i)
            around = stepForward(around);
        EXPECT_EQ(around, frame);
    }
}

TEST(DieFrames, OddDiceTumbleForwardEvenBackward) {
    const std::array<bool, 5> forward{true, false, true, false, true};
    for (int die = 1; die <= 5; ++die) {
        EXPECT_EQ(tumblesForward(die), forward[die - 1]) << die;
        DieState state{restFrame(3), faceOfFrame(restFrame(3))};
        advanceDie(state, die);
        // From frame 9, forward leads to 10, still a Jack, and backward to 8, already in group 2,
        // a Ten. The value therefore has to change with the frame at each step and not just at
        // rest.
        EXPECT_EQ(state.frame, forward[die - 1] ? 10 : 8) << die;
        EXPECT_EQ(state.value, faceOfFrame(state.frame)) << die;
    }
}

// Frame and value are stored separately, so both are checked: the die stands on the first frame of
// a group and shows that group's face.
void expectAtRest(const DiceStates& dice) {
    for (const DieState& die : dice) {
        EXPECT_TRUE(isRestFrame(die.frame)) << die.frame;
        EXPECT_EQ(die.value, faceOfFrame(die.frame)) << die.frame;
    }
}

// Draws that put the five dice on groups 2, 4, 6, 1, 3.
ScriptedRandom fiveGroupDraws() {
    // A group is drawn as an index from 0, one less than its number: index 5 is group 6, frame 21.
    return {drawFor(1, 6), drawFor(3, 6), drawFor(5, 6), drawFor(0, 6), drawFor(2, 6)};
}

TEST(RandomDice, SetsAllFiveInRisingOrderForAnyNumberButADie) {
    for (const int which : {0, 6, -1}) {
        DiceStates dice{};
        ScriptedRandom random = fiveGroupDraws();
        randomDice(dice, random, which);
        EXPECT_EQ(random.drawn(), 5u) << which;
        const std::array<int, 5> frames{5, 13, 21, 1, 9};
        for (int d = 0; d < 5; ++d)
            EXPECT_EQ(dice[d].frame, frames[d]) << "die " << d + 1 << ", which " << which;
        expectAtRest(dice);
    }
    DiceStates dice{};
    ScriptedRandom random = fiveGroupDraws();
    randomDice(dice, random);
    EXPECT_EQ(dice[4].frame, 9);
}

TEST(RandomDice, SetsOneDieWithOneDraw) {
    DiceStates dice{};
    ScriptedRandom random{drawFor(4, 6)};
    randomDice(dice, random, 3);
    EXPECT_EQ(random.drawn(), 1u);
    EXPECT_EQ(dice[2].frame, 17);
    EXPECT_EQ(dice[2].value, kKing);
    // The dice not named keep the state they had.
    for (int d : {0, 1, 3, 4})
        EXPECT_EQ(dice[d].frame, DieState{}.frame);
}

TEST(RandomDice, EachGroupDrawGivesItsFace) {
    for (int k = 0; k < 6; ++k) {
        DiceStates dice{};
        ScriptedRandom random{drawFor(k, 6)};
        randomDice(dice, random, 1);
        EXPECT_EQ(dice[0].frame, 4 * k + 1);
        EXPECT_EQ(dice[0].value, kFaceOfGroup[k]);
    }
}

// Draws for one thrown die: its start group, then its tumble length.
void pushThrow(ScriptedRandom& random, int group, int steps) {
    // Pushed in the order planThrow draws them, group before length for each die in turn. A length
    // of 4 becomes index 0 of 2 and 8 becomes index 1; other lengths have no draw.
    random.push(drawFor(group - 1, 6));
    random.push(drawFor(steps / 4 - 1, 2));
}

// Both markers lie outside frames 1 to 24, so a row can mix them with frame numbers.
constexpr int kHidden = -1; // not yet set off, hidden since the throw was prepared
constexpr int kResting = 0; // finished tumbling, or never thrown
using Row = std::array<int, 5>;

// Runs a planned throw step by step as the table does and records what each die shows after
// each step: the frame it moved to, kHidden or kResting.
std::vector<Row> runThrow(DiceStates& dice, const ThrowPlan& plan,
                          const std::array<bool, 5>& held) {
    std::vector<Row> rows;
    // A plan with nothing thrown has both steps at 0; without the test of lastStep the loop would
    // still run once, for step 0, and give one row.
    for (int step = plan.firstStep; plan.lastStep > 0 && step <= plan.lastStep; ++step) {
        Row row{};
        for (int die = 1; die <= 5; ++die) {
            if (tumblesAt(plan, die, step)) {
                advanceDie(dice[die - 1], die);
                row[die - 1] = dice[die - 1].frame;
            } else {
                // A die sets off at the step of its own number. One that does not move is hidden
                // before that step, and at rest afterwards or when held.
                row[die - 1] = !held[die - 1] && step < die ? kHidden : kResting;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(ThrowDice, FirstThrowWorkedExampleFrameByFrame) {
    ScriptedRandom random;
    const std::array<int, 5> groups{3, 1, 6, 2, 4};
    const std::array<int, 5> steps{4, 8, 4, 4, 8};
    for (int d = 0; d < 5; ++d)
        pushThrow(random, groups[d], steps[d]);
    DiceStates dice{};
    const std::array<bool, 5> held{};

    const ThrowPlan plan = planThrow(dice, held, random);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(plan.tumbleSteps, steps);
    EXPECT_EQ(plan.firstStep, 1);
    // Die d moves from step d to d + length - 1. Die 5 with 8 steps runs from 5 to 12 and ends
    // last; die 2, just as long, is done after 9.
    EXPECT_EQ(plan.lastStep, 12);
    // planThrow itself puts the dice on their start frames, before a step is run.
    const std::array<int, 5> startFrames{9, 1, 21, 5, 13};
    for (int d = 0; d < 5; ++d)
        EXPECT_EQ(dice[d].frame, startFrames[d]);

    constexpr int h = kHidden, r = kResting;
    // One row for each step, one column for each die. Die 3 in the third column stays hidden for
    // two rows, then goes from 21 through 22, 23 and 24 to 1.
    const std::vector<Row> expected{{10, h, h, h, h},   {11, 24, h, h, h},  {12, 23, 22, h, h},
                                    {13, 22, 23, 4, h}, {r, 21, 24, 3, 14}, {r, 20, 1, 2, 15},
                                    {r, 19, r, 1, 16},  {r, 18, r, r, 17},  {r, 17, r, r, 18},
                                    {r, r, r, r, 19},   {r, r, r, r, 20},   {r, r, r, r, 21}};
    EXPECT_EQ(runThrow(dice, plan, held), expected);

    // Four steps carry a die one group on, eight two: die 2 goes back from group 1 by two to group
    // 5, frame 17.
    const std::array<int, 5> restFrames{13, 17, 1, 1, 21};
    const std::array<int, 5> faces{kNine, kKing, kAce, kAce, kQueen};
    for (int d = 0; d < 5; ++d) {
        EXPECT_EQ(dice[d].frame, restFrames[d]);
        EXPECT_EQ(dice[d].value, faces[d]);
    }
}

TEST(ThrowDice, ForwardWrapPastFrame24) {
    ScriptedRandom random;
    pushThrow(random, 6, 4); // die 1 starts on frame 21, a QUEEN
    DiceStates dice{};
    const std::array<bool, 5> held{false, true, true, true, true};
    const ThrowPlan plan = planThrow(dice, held, random);
    EXPECT_EQ(dice[0].frame, 21);
    std::vector<int> shown;
    for (const Row& row : runThrow(dice, plan, held))
        shown.push_back(row[0]);
    EXPECT_EQ(shown, (std::vector<int>{22, 23, 24, 1}));
    EXPECT_EQ(dice[0].value, kAce);
}

TEST(ThrowDice, BackwardWrapPastFrame1) {
    struct Case {
        int steps;
        std::vector<int> shown;
        int face;
    };
    const std::vector<Case> cases{{4, {24, 23, 22, 21}, kQueen},
                                  {8, {24, 23, 22, 21, 20, 19, 18, 17}, kKing}};
    for (const Case& c : cases) {
        ScriptedRandom random;
        pushThrow(random, 1, c.steps); // die 2 starts on frame 1, an ACE
        DiceStates dice{};
        const std::array<bool, 5> held{true, false, true, true, true};
        const ThrowPlan plan = planThrow(dice, held, random);
        std::vector<int> shown;
        // Die 2 alone is thrown, so the run begins at step 2 and its first row already shows a
        // move, not kHidden.
        for (const Row& row : runThrow(dice, plan, held))
            shown.push_back(row[1]);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(dice[1].value, c.face);
    }
}

TEST(ThrowDice, HeldDiceKeepTheirPlaceInTheStagger) {
    struct Case {
        const char* what;
        std::array<bool, 5> held;
        std::vector<int> steps; // tumble steps of the thrown dice, in die order
        int firstStep, lastStep;
    };
    // The last step need not belong to the highest die: with dice 1 to 3 held, die 4 runs 8 steps
    // from 4 to 11 while die 5 is done at 8.
    const std::vector<Case> cases{
        {"only die 5 thrown", {true, true, true, true, false}, {4}, 5, 8},
        {"dice 1 and 2 held", {true, true, false, false, false}, {4, 4, 4}, 3, 8},
        {"dice 1 to 3 held", {true, true, true, false, false}, {8, 4}, 4, 11},
        {"only die 1 thrown", {false, true, true, true, true}, {8}, 1, 8},
        {"middle die held", {false, false, true, false, false}, {4, 4, 4, 8}, 1, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRandom random;
        for (int s : c.steps)
            pushThrow(random, 2, s);
        DiceStates dice{};
        // Each die starts on a group of its own, so a held die that was moved or swapped would
        // show.
        for (int d = 0; d < 5; ++d)
            dice[d] = {restFrame(d + 1), faceOfFrame(restFrame(d + 1))};
        const DiceStates before = dice;

        const ThrowPlan plan = planThrow(dice, c.held, random);
        EXPECT_EQ(random.remaining(), 0u);
        // Two draws for each thrown die and none for a held one; a held die that used up draws
        // would shift those of the dice after it.
        EXPECT_EQ(random.drawn(), 2 * c.steps.size());
        EXPECT_EQ(plan.firstStep, c.firstStep);
        EXPECT_EQ(plan.lastStep, c.lastStep);
        runThrow(dice, plan, c.held);
        for (int d = 0; d < 5; ++d) {
            if (c.held[d]) {
                EXPECT_EQ(plan.tumbleSteps[d], 0);
                EXPECT_EQ(dice[d].frame, before[d].frame) << "held die " << d + 1;
                EXPECT_EQ(dice[d].value, before[d].value) << "held die " << d + 1;
                // Steps 0 to 13 enclose the longest possible run, 1 to 12.
                for (int step = 0; step <= 13; ++step)
                    EXPECT_FALSE(tumblesAt(plan, d + 1, step));
            }
        }
        expectAtRest(dice);
    }
}

TEST(ThrowDice, AllHeldThrowsNothing) {
    ScriptedRandom random;
    DiceStates dice{};
    dice[2] = {17, kKing};
    const DiceStates before = dice;
    const ThrowPlan plan = planThrow(dice, {true, true, true, true, true}, random);
    EXPECT_EQ(random.drawn(), 0u);
    EXPECT_EQ(plan.firstStep, 0);
    EXPECT_EQ(plan.lastStep, 0);
    EXPECT_EQ(plan.tumbleSteps, (std::array<int, 5>{}));
    for (int d = 0; d < 5; ++d)
        EXPECT_EQ(dice[d].frame, before[d].frame);
}

// Over every choice of held dice, start group and tumble length: no step between the first
// and the last is empty, and every thrown die lands one or two groups on in its direction.
TEST(ThrowDice, EveryThrowIsGaplessAndLandsOnARestFrame) {
    for (int mask = 0; mask < 31; ++mask) { // 31: all five held, nothing to run
        std::array<bool, 5> held{};
        for (int d = 0; d < 5; ++d)
            held[d] = (mask >> d & 1) != 0;
        // Bit d picks 8 steps instead of 4 for die d + 1. Bits of held dice have no effect, so
        // some throws repeat.
        for (int lengths = 0; lengths < 32; ++lengths) {
            for (int group = 1; group <= 6; ++group) {
                ScriptedRandom random;
                for (int d = 0; d < 5; ++d)
                    if (!held[d])
                        pushThrow(random, group, (lengths >> d & 1) != 0 ? 8 : 4);
                DiceStates dice{};
                const ThrowPlan plan = planThrow(dice, held, random);
                ASSERT_EQ(random.remaining(), 0u);
                // The tightest case is dice 1 and 5 thrown alone: die 1 with 4 steps ends at step
                // 4 and die 5 sets off at 5. A tumble shorter than four steps would leave a gap.
                for (int step = plan.firstStep; step <= plan.lastStep; ++step) {
                    bool anyMoves = false;
                    for (int die = 1; die <= 5; ++die)
                        anyMoves = anyMoves || tumblesAt(plan, die, step);
                    ASSERT_TRUE(anyMoves) << "mask " << mask << " step " << step;
                }
                runThrow(dice, plan, held);
                for (int die = 1; die <= 5; ++die) {
                    if (held[die - 1])
                        continue;
                    const int groupsOn = plan.tumbleSteps[die - 1] / 4;
                    // Counts groups from 0 for the remainder, then adds 1 back. The + 6 keeps the
                    // backward case from going negative: group 1 two groups back gives 0 - 2 + 6 =
                    // 4, so group 5.
                    const int landed =
                        (tumblesForward(die) ? group - 1 + groupsOn : group - 1 - groupsOn + 6) %
                            6 +
                        1;
                    ASSERT_EQ(dice[die - 1].frame, restFrame(landed)) << "die " << die;
                    ASSERT_EQ(dice[die - 1].value, faceOfFrame(restFrame(landed)));
                }
            }
        }
    }
}

TEST(RollOneDie, RunsFourEightOrTwelveStepsForward) {
    for (int k = 0; k < 3; ++k) {
        ScriptedRandom random{drawFor(k, 3)};
        EXPECT_EQ(rollOneDieSteps(random), 4 * (k + 1));
        EXPECT_EQ(random.drawn(), 1u);
    }
    // The throw-off turns its die forward whatever its number, even die 2.
    DieState die{restFrame(6), faceOfFrame(restFrame(6))};
    // Twelve steps are three groups on: from frame 21 over 1 and 5 to 9, through groups 1, 2 and
    // 3.
    for (int i = 0; i < 12; ++i)
        turnDie(die, true);
    EXPECT_EQ(die.frame, restFrame(3));
    EXPECT_EQ(die.value, kJack);
}

} // namespace
} // namespace quorvane
