// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/Durations.h"
#include "match/Match.h"
#include "match/MatchTexts.h"
#include "match/TableText.h"
#include "match/Throw.h"

#include "rules/Faces.h"
#include "rules/Strategy.h"

namespace quorvane {

namespace {

void releaseAll(MatchContext& m) {
    m.state.held = {};
    for (int die = 1; die <= 5; ++die)
        m.table.hideHeldMarker(die);
}

// Values the dice on the table for the player whose turn it is.
void valueTheDice(MatchState& s) {
    s.lastHand = evaluateHand(s.diceValues());
    if (s.currentPlayer == Side::Me)
        s.me = valueOf(s.lastHand);
    else
        s.pc = valueOf(s.lastHand);
}

// Waits for the cup to be clicked, then throws: all dice not held in a turn, or the
// player's single die in the throw-off (when only dice 1 and 3 are on the table).
Task<> throwOnCupClick(MatchContext& m) {
    m.cupClicked.clear();
    m.table.setCupEnabled(true);
    co_await m.cupClicked;
    // Until someone has won the throw-off, only the single die is on the table.
    if (m.state.firstPlayer)
        co_await throwDice(m);
    else
        co_await rollOneDie(m, 1);
}

} // namespace

void showResults(MatchContext& m) {
    const MatchState& s = m.state;
    const QString caption =
        (s.currentPlayer == Side::Me ? MatchText::tr("YOU THREW %1") : MatchText::tr("PC THREW %1"))
            .arg(handText(s.lastHand.category));
    // The opener's hand always goes on the upper row.
    const int row = s.currentPlayer == s.firstPlayer ? 1 : 2;
    m.table.setResultText(row, caption);
    m.table.setResultVisible(row, true);
    for (int i = 1; i <= 5; ++i) {
        m.table.setResultDie(row, i, s.lastHand.showOrder[i - 1]);
        m.table.setResultDieVisible(row, i, true);
    }
    m.table.setMessage(3, QString());
}

Task<> whoGoesFirst(MatchContext& m) {
    TableControls& t = m.table;
    MatchState& s = m.state;
    for (const int die : {2, 4, 5})
        t.setDieVisible(die, false);
    s.firstPlayer.reset();
    while (!s.firstPlayer) {
        t.setMessage(1, MatchText::tr("LET'S SEE WHO GOES FIRST"));
        clearMessages(t, 2);
        t.showInstructions(Instructions::ThrowOff);
        co_await throwOnCupClick(m);

        const int mine = s.diceValue(1);
        t.setMessage(2, MatchText::tr("YOU ROLLED %1").arg(faceWithArticle(mine)));
        t.setMessage(3, MatchText::tr("PC'S TURN"));
        t.setMessage(4, QString());
        co_await m.clock.sleep(durations::kThrowOffComputerDelay);
        co_await rollOneDie(m, 3);

        const int its = s.diceValue(3);
        t.setMessage(3, MatchText::tr("PC ROLLED %1").arg(faceWithArticle(its)));
        if (its > mine) {
            s.firstPlayer = Side::PC;
            t.setMessage(4, MatchText::tr("PC WILL GO FIRST"));
        } else if (mine > its) {
            s.firstPlayer = Side::Me;
            t.setMessage(4, MatchText::tr("YOU MAY GO FIRST"));
        } else {
            t.setMessage(4, MatchText::tr("THE SAME - LET'S TRY AGAIN"));
            co_await m.clock.sleep(durations::kThrowOffTie);
            clearMessages(t, 2);
        }
    }
    co_await m.clock.sleep(durations::kThrowOffVerdict);
    for (int die = 1; die <= 5; ++die)
        t.setDieVisible(die, true);
}

Task<> myTurn(MatchContext& m) {
    TableControls& t = m.table;
    MatchState& s = m.state;
    s.currentPlayer = Side::Me;
    t.setMessage(2, MatchText::tr("*****    YOUR  TURN    *****"));
    t.setMessage(3, QString());
    t.setMessage(4, QString());
    releaseAll(m);
    for (s.rollNo = 1; s.rollNo <= 2; ++s.rollNo) {
        t.showInstructions(s.rollNo == 1 ? Instructions::Throw : Instructions::HoldAndThrow);
        co_await throwOnCupClick(m);
    }
    s.rollNo = 2;
    releaseAll(m);
    valueTheDice(s);
    showResults(m);
    if (s.lastHand.category == Category::FiveOfAKind)
        t.playSound(QStringLiteral("drum"));
    if (s.lastHand.category == Category::AceHigh)
        t.playSound(QStringLiteral("giddylaugh"));
    clearMessages(t, 2);
    co_await m.clock.sleep(durations::kAfterMyTurn);
}

Task<> pcTurn(MatchContext& m) {
    TableControls& t = m.table;
    MatchState& s = m.state;
    s.currentPlayer = Side::PC;
    t.setMessage(2, MatchText::tr("*****    PC's  TURN    *****"));
    t.setMessage(3, MatchText::tr("FIRST DICE ROLL"));
    t.setMessage(4, QString());
    releaseAll(m);

    s.rollNo = 1;
    co_await throwDice(m);
    valueTheDice(s);
    co_await m.clock.sleep(durations::kComputerThinks);

    const HoldDecision decision =
        computerHolds(s.firstPlayer == Side::Me, s.me, s.pc, s.diceValues());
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

} // namespace quorvane
