// SPDX-License-Identifier: GPL-3.0-or-later
// A high-score table for the tests of the score file to write, read and compare.
#pragma once

#include "rules/ScoreTable.h"

namespace quorvane::testing {

// Three rows and both counters, with what a careless writer would spoil: a comma inside a
// name, letters beyond ASCII and a character beyond the Basic Multilingual Plane.
inline ScoreTable sampleTable() {
    ScoreTable table;
    table.meGamesWon = "4";
    table.pcGamesWon = "11";
    table.rows[0] = {"Zoë, the Great 🎲", "03.12.2024", "250"};
    table.rows[1] = {"PC", "03.12.2024", "180"};
    table.rows[2] = {"Ann", "04.12.2024", "90"};
    return table;
}

} // namespace quorvane::testing
