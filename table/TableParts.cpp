// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/TableParts.h"

#include "widgets/PictureBox.h"

#include <algorithm>

namespace quorvane {

// The control picks the rule, then `awaiting` decides it. Controls are compared by address, so
// cups[1] to cups[4], the markers and the labels end at false.
bool TableParts::awaits(const QWidget* control, Awaiting awaiting) const {
    if (control == standingCup())
        return awaitsThrow(awaiting);
    if (std::find(dice.begin(), dice.end(), control) != dice.end())
        return awaitsHolds(awaiting);
    if (control == nextRound)
        return awaiting == Awaiting::NextRound;
    if (control == newGame)
        return awaiting == Awaiting::NewGame;
    return false;
}

} // namespace quorvane
