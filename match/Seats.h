// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt first: moc, which reads this header for the screens that include it, stops at the
// standard library's concepts (through rules/Hand.h's <compare>) unless Qt's headers came
// before them.
#include <QString>

#include "rules/Round.h"

#include <array>
#include <optional>

namespace quorvane {

// Who plays a side of the table: a person at the screen, by clicks and keys, or the computer,
// by its holding rules.
enum class Player { Person, Computer };

// Who sits at the table for a match, by side (at()). The first seat is a person's; the second
// is the computer's, or a second person's at the same screen who throws and holds as the first
// does. Against the computer the person is "YOU" and the computer "PC"; with two players each
// side is called by its player's name, the first player on the left column of the board and
// with die 1 in the throw-off.
struct Seats {
    std::array<Player, 2> players{Player::Person, Player::Computer};
    std::array<QString, 2> names; // the two players' names; unused against the computer

    bool twoPlayers() const { return players[at(Side::Second)] == Player::Person; }
    // The name a side is called by: its player's when two people play; none against the
    // computer, where the lines say "YOU" and "PC".
    std::optional<QString> nameOf(Side side) const {
        if (!twoPlayers())
            return std::nullopt;
        return names[at(side)];
    }
    bool operator==(const Seats&) const = default;
};

} // namespace quorvane
