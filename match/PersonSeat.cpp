// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/Durations.h"
#include "match/Match.h"
#include "match/MatchTexts.h"
#include "match/Seat.h"
#include "match/TableText.h"

namespace quorvane {

namespace {

// A person throws by clicking the cup (or its key) and holds by clicking the dice between the
// two throws of a turn.
class PersonSeat final : public Seat {
public:
    Task<> throwOffDie(MatchContext& m, Side side, int die) const override {
        // Against the computer nameOf gives none, and the table is told an empty name.
        m.table.setTurnOf(m.state.seats.nameOf(side).value_or(QString()));
        m.table.showInstructions(Instructions::ThrowOff);
        co_await throwOnCupClick(m, Awaiting::Cup, die);
    }

    Task<> playTurn(MatchContext& m, Side side) const override {
        TableControls& t = m.table;
        MatchState& s = m.state;
        t.setTurnOf(s.seats.nameOf(side).value_or(QString()));
        showLine(t, 2, turnBanner(s.seats, side));
        t.setMessage(3, QString());
        t.setMessage(4, QString());
        // Must come before the first throw, because throwDice leaves held dice where they lie.
        releaseAll(m);
        // Set before each throw, since throwDice chooses its caption by it: 1 gives FIRST DICE
        // ROLL, any other value SECOND DICE ROLL.
        s.rollNo = 1;
        t.showInstructions(Instructions::Throw);
        co_await throwOnCupClick(m, Awaiting::Cup);
        s.rollNo = 2;
        t.showInstructions(Instructions::HoldAndThrow);
        // Holds may change until the cup is clicked. With all five dice held, the click ends the
        // throw without a shake.
        co_await throwOnCupClick(m, Awaiting::CupOrHolds);
        releaseAll(m);
        // Has to precede showResults and the sounds below, which read the hand it stores in
        // lastHand.
        valueTheDice(s);
        showResults(m);
        if (s.lastHand.category == Category::FiveOfAKind)
            t.playSound(QStringLiteral("drum"));
        if (s.lastHand.category == Category::AceHigh)
            t.playSound(QStringLiteral("giddylaugh"));
        clearMessages(t, 2);
        co_await m.clock.sleep(durations::kAfterMyTurn);
    }
};

} // namespace

const Seat& personSeat() {
    static const PersonSeat seat;
    return seat;
}

} // namespace quorvane
