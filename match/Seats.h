// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

namespace quorvane {

// Who plays the other side of the table: the computer, by its holding rules, or a second
// person at the same screen who throws and holds as the first does.
enum class Opponent { Computer, Human };

// Who sits at the table for a match. Against the computer the player is "YOU" and the other
// side "PC"; with two players each side is called by its player's name, the first player on
// the player's side of the board (the left column, die 1 in the throw-off), the second on the
// computer's.
struct Seats {
    Opponent opponent = Opponent::Computer;
    std::array<QString, 2> names; // the first and the second player; unused against the computer

    bool twoPlayers() const { return opponent == Opponent::Human; }
    bool operator==(const Seats&) const = default;
};

} // namespace quorvane
