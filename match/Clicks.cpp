// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/Match.h"

namespace quorvane {

void await(MatchContext& m, Awaiting awaiting) {
    m.state.awaiting = awaiting;
    m.table.awaitingChanged(awaiting);
}

// The cup takes a click only while a throw is awaited. It stops taking clicks at once, so
// a second click during the roll is ignored; the match, woken by the flag, throws.
void onCupClicked(MatchContext& m) {
    if (!awaitsThrow(m.state.awaiting))
        return;
    TableControls& t = m.table;
    t.setCupEnabled(false);
    await(m, Awaiting::Nothing);
    t.setDiceEnabled(false);
    t.setInstructionVisible(1, false);
    t.setInstructionVisible(2, false);
    m.cupClicked.set();
}

void setHeld(MatchContext& m, int die, bool held) {
    m.state.held[die - 1] = held;
    m.table.setHeld(die, held);
}

void onDieClicked(MatchContext& m, int die) {
    if (!awaitsHolds(m.state.awaiting))
        return;
    setHeld(m, die, !m.state.held[die - 1]);
}

void onNextRoundClicked(MatchContext& m) {
    if (m.state.awaiting != Awaiting::NextRound)
        return;
    m.table.setNextRoundVisible(false);
    await(m, Awaiting::Nothing);
    m.nextRoundClicked.set();
}

} // namespace quorvane
