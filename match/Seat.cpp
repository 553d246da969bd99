// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/Seat.h"

namespace quorvane {

// Maps a kind of player to its shared seat, with the person's as fallback.
const Seat& seatFor(Player player) {
    switch (player) {
    case Player::Person:
        break;
    case Player::Computer:
        return computerSeat();
    }
    return personSeat();
}

} // namespace quorvane
