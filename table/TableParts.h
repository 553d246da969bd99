// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/MatchState.h"

#include <array>

class QLabel;
class QWidget;

namespace quorvane {

class PictureBox;
class PictureButton;

// The controls of the dice table, as DiceTable builds them (children of the table, named as
// they are recorded). The table's helpers are handed what they work on from here rather than
// looking it up by name.
struct TableParts {
    std::array<PictureBox*, 5> dice{}; // index 0 is die 1
    std::array<QLabel*, 5> held{};     // the HELD markers over the dice
    std::array<PictureBox*, 5> cups{}; // in the order of Cup: cups[0] is the standing cup
    std::array<QLabel*, 4> messages{};
    std::array<QLabel*, 2> instructions{};
    std::array<QLabel*, 4> results{};
    std::array<std::array<PictureBox*, 5>, 2> resultDice{}; // the small dice of Result1, Result2

    // The scoreboard: "Round" over the round numbers, the heads of the two sides' columns
    // ("YOU" and "PC", or the two players' names), round 1..20's number at index round - 1,
    // "TOTAL", and each side's cells by at(side), index 0 the total.
    QLabel* roundHead = nullptr;
    std::array<QLabel*, 2> sideHeads{};
    std::array<QLabel*, 20> roundNumbers{};
    QLabel* totalHead = nullptr;
    std::array<std::array<QLabel*, 21>, 2> scores{};

    PictureButton* newGame = nullptr;
    PictureButton* nextRound = nullptr;

    PictureBox* standingCup() const { return cups[0]; }

    // Whether a click on `control` is what the table awaits: the standing cup while a throw is
    // awaited, the dice while holds are, each button while it is. Nothing else takes a click.
    bool awaits(const QWidget* control, Awaiting awaiting) const;
};

} // namespace quorvane
