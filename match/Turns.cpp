// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/Durations.h"
#include "match/Match.h"
#include "match/MatchTexts.h"
#include "match/TableText.h"
#include "match/Throw.h"

#include "rules/Faces.h"
#include "rules/Strategy.h"

#include <optional>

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

// Waits for the cup to be clicked (and, with `awaiting` CupOrHolds, for the dice to be held
// before), then throws: all dice not held in a turn, or in the throw-off the one die of the
// player whose throw it is.
Task<> throwOnCupClick(MatchContext& m, Awaiting awaiting,
                       std::optional<int> singleDie = std::nullopt) {
    m.cupClicked.clear();
    m.table.setCupEnabled(true);
    await(m, awaiting);
    co_await m.cupClicked;
    if (singleDie)
        co_await rollOneDie(m, *singleDie);
    else
        co_await throwDice(m);
}

// The throw-off when two play: each throws a die with the cup, the first player die 1, the
// second die 3, a second after the first player's die has stopped, like the computer.
Task<> twoPlayerThrowOff(MatchContext& m) {
    TableControls& t = m.table;
    MatchState& s = m.state;
    const QString first = playerName(s, Side::Me);
    const QString second = playerName(s, Side::PC);
    while (!s.firstPlayer) {
        t.setTurnOf(s.seats.names[0]);
        t.setMessage(1, MatchText::tr("LET'S SEE WHO GOES FIRST"));
        clearMessages(t, 2);
        t.showInstructions(Instructions::ThrowOff);
        co_await throwOnCupClick(m, Awaiting::Cup, 1);

        const int firsts = s.diceValue(1);
        t.setNamedMessage(2, namedRolled(firsts), first);
        t.setNamedMessage(3, namedThrowOffTurn(), second);
        t.setMessage(4, QString());
        co_await m.clock.sleep(durations::kThrowOffComputerDelay);
        t.setTurnOf(s.seats.names[1]);
        t.showInstructions(Instructions::ThrowOff);
        co_await throwOnCupClick(m, Awaiting::Cup, 3);

        const int seconds = s.diceValue(3);
        t.setNamedMessage(3, namedRolled(seconds), second);
        if (seconds != firsts) {
            s.firstPlayer = seconds > firsts ? Side::PC : Side::Me;
            t.setNamedMessage(4, namedGoesFirst(), playerName(s, *s.firstPlayer));
        } else {
            t.setMessage(4, MatchText::tr("THE SAME - LET'S TRY AGAIN"));
            co_await m.clock.sleep(durations::kThrowOffTie);
            clearMessages(t, 2);
        }
    }
}

} // namespace

QString playerName(const MatchState& s, Side side) {
    return tableName(s.seats.names[side == Side::PC ? 1 : 0]);
}

void showResults(MatchContext& m) {
    const MatchState& s = m.state;
    // The opener's hand always goes on the upper row.
    const int row = s.currentPlayer == s.firstPlayer ? 1 : 2;
    if (s.seats.twoPlayers()) {
        m.table.setNamedResultText(row, namedThrew(s.lastHand.category),
                                   playerName(s, s.currentPlayer));
    } else {
        m.table.setResultText(row, (s.currentPlayer == Side::Me ? MatchText::tr("YOU THREW %1")
                                                                : MatchText::tr("PC THREW %1"))
                                       .arg(handText(s.lastHand.category)));
    }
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
    if (s.seats.twoPlayers())
        co_await twoPlayerThrowOff(m);
    while (!s.firstPlayer) {
        t.setMessage(1, MatchText::tr("LET'S SEE WHO GOES FIRST"));
        clearMessages(t, 2);
        t.showInstructions(Instructions::ThrowOff);
        co_await throwOnCupClick(m, Awaiting::Cup, 1);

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
    co_await playersTurn(m, Side::Me);
}

Task<> playersTurn(MatchContext& m, Side side) {
    TableControls& t = m.table;
    MatchState& s = m.state;
    s.currentPlayer = side;
    if (s.seats.twoPlayers()) {
        t.setTurnOf(s.seats.names[side == Side::PC ? 1 : 0]);
        t.setNamedMessage(2, namedTurnBanner(), playerName(s, side));
    } else {
        t.setMessage(2, MatchText::tr("*****    YOUR  TURN    *****"));
    }
    t.setMessage(3, QString());
    t.setMessage(4, QString());
    releaseAll(m);
    s.rollNo = 1;
    t.showInstructions(Instructions::Throw);
    co_await throwOnCupClick(m, Awaiting::Cup);
    s.rollNo = 2;
    t.showInstructions(Instructions::HoldAndThrow);
    co_await throwOnCupClick(m, Awaiting::CupOrHolds);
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
    // A second player takes the computer's place and throws as the first does.
    if (s.seats.twoPlayers()) {
        co_await playersTurn(m, Side::PC);
        co_return;
    }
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
