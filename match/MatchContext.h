// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/MatchState.h"
#include "match/TableControls.h"
#include "platform/Clock.h"
#include "platform/Flag.h"
#include "platform/Random.h"
#include "platform/Task.h"

#include <functional>

namespace quorvane {

// Everything a match runs on: the clock it waits on, the chance it throws with, the table
// it plays on, the state it shares, the two flags the table's clicks set, and the way to
// open the high-score screen at the end (which returns once any name entry is done).
struct MatchContext {
    Clock& clock;
    Random& random;
    TableControls& table;
    MatchState& state;
    MatchTotals& totals;
    Flag& cupClicked;
    Flag& nextRoundClicked;
    std::function<Task<>()> showScores;
};

} // namespace quorvane
