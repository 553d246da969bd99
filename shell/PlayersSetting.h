// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/Seats.h"

class QSettings;

namespace quorvane {

// Who plays the next match, kept in the settings store beside the pace (keys "Opponent",
// "FirstPlayer" and "SecondPlayer" of "Settings") so that it lasts from one start to the
// next. A missing or unknown opponent is the computer: a player who never chose plays
// against it, as always.
class PlayersSetting {
public:
    explicit PlayersSetting(QSettings& settings);

    Seats seats() const { return seats_; }
    void choose(const Seats& seats);

private:
    QSettings& settings_;
    Seats seats_;
};

} // namespace quorvane
