// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/Durations.h"
#include "match/Match.h"
#include "match/MatchTexts.h"
#include "match/Seat.h"
#include "match/TableText.h"
#include "match/Throw.h"

#include "rules/Strategy.h"

namespace quorvane {

namespace {

// The computer throws when its turn comes, looks at its first throw, holds by its rules
// (against the other side's hand when that side opened the round) and throws the rest again
// unless it stands.
class ComputerSeat final : public Seat {
public:
    Task<> throwOffDie(MatchContext& m, Side, int die) const override {
        co_await rollOneDie(m, die);
    }

    Task<> playTurn(MatchContext& m, Side side) const override {
        TableControls& t = m.table;
        MatchState& s = m.state;
        showLine(t, 2, turnBanner(s.seats, side));
        t.setMessage(3, MatchText::tr("FIRST DICE ROLL"));
        t.setMessage(4, QString());
        releaseAll(m);

        s.rollNo = 1;
        co_await throwDice(m);
        valueTheDice(s);
        co_await m.clock.sleep(durations::kComputerThinks);

        // The rules see the computer in the second seat, the other side in the first.
        const Side other = otherSide(side);
        const HoldDecision decision =
            computerHolds(*s.opener == other ? Side::First : Side::Second, s.hands[at(other)],
                          s.hands[at(side)], s.diceValues());
        bool holdsAny = false;
        for (int die = 1; die <= 5; ++die) {
            if (decision.held[die - 1])
                setHeld(m, die, true);
            holdsAny = holdsAny || decision.held[die - 1];
        }
        // Says "HOLDING NONE" exactly when all five are about to be thrown again.
        t.setMessage(4, holdsAny ? QString() : MatchText::tr("HOLDING NONE"));
        co_await m.clock.sleep(durations::kComputerShowsHolds);

        if (!decision.stands) {
            s.rollNo = 2;
            t.setMessage(3, MatchText::tr("SECOND DICE ROLL"));
            co_await throwDice(m);
            valueTheDice(s);
        }
        releaseAll(m);
        t.setMessage(4, QString());
        if (s.lastHand.category == Category::FiveOfAKind)
            t.playSound(QStringLiteral("drum"));
        if (s.lastHand.category == Category::AceHigh)
            t.playSound(QStringLiteral("manwah"));
        showResults(m);
        clearMessages(t, 2);
    }
};

} // namespace

const Seat& computerSeat() {
    static const ComputerSeat seat;
    return seat;
}

} // namespace quorvane
