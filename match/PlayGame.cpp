// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/Durations.h"
#include "match/Match.h"
#include "match/MatchTexts.h"
#include "match/TableText.h"

#include "rules/Round.h"

namespace quorvane {

namespace {

void hideResults(TableControls& t) {
    for (int line = 1; line <= 4; ++line)
        t.setResultVisible(line, false);
    for (int i = 1; i <= 5; ++i) {
        t.setResultDieVisible(1, i, false);
        t.setResultDieVisible(2, i, false);
    }
}

// The crowd cheers the player's win and laughs at a loss; a drawn match is blown a raspberry.
QString matchSound(std::optional<Side> winner) {
    if (!winner)
        return QStringLiteral("blowraspberry");
    return *winner == Side::Me ? QStringLiteral("crowdcheer") : QStringLiteral("peoplelaugh");
}

} // namespace

Task<> endOfRound(MatchContext& m) {
    TableControls& t = m.table;
    MatchState& s = m.state;
    const int round = s.roundNo;
    const RoundOutcome outcome = decideRound(s.me, s.pc);
    s.rounds[static_cast<std::size_t>(round)] = outcome;
    if (outcome.winner == Side::PC)
        s.pcTotal += outcome.points;
    else if (outcome.winner == Side::Me)
        s.myTotal += outcome.points;
    t.showRound(round, outcome);
    if (outcome.winner)
        t.showTotals(s.myTotal, s.pcTotal);
    else
        t.playSound(QStringLiteral("fart"));
    const RoundLines texts = roundLines(outcome);
    if (s.seats.twoPlayers() && outcome.winner)
        t.setNamedResultText(3, namedWinsRound(), playerName(s, *outcome.winner));
    else
        t.setResultText(3, texts.result3);
    t.setResultText(4, texts.result4);
    t.setResultVisible(3, true);
    t.setResultVisible(4, true);
    clearMessages(t, 2);
    if (round >= 20)
        co_return;
    m.nextRoundClicked.clear();
    t.setNextRoundVisible(true);
    await(m, Awaiting::NextRound);
    co_await m.nextRoundClicked;
}

Task<> playGame(MatchContext& m) {
    TableControls& t = m.table;
    MatchState& s = m.state;

    s.running = true;
    s.held = {};
    for (int i = 1; i <= 5; ++i) {
        t.hideHeldMarker(i);
        t.setResultDieVisible(1, i, false);
        t.setResultDieVisible(2, i, false);
    }
    s.rounds = {};
    s.myTotal = 0;
    s.pcTotal = 0;
    t.showTotals(0, 0);
    for (int round = 1; round <= 20; ++round)
        t.showRound(round, std::nullopt);
    m.totals = {};
    clearMessages(t, 1);
    t.seatPlayers(s.seats);
    m.totals.seats = s.seats;
    t.setNewGameVisible(false);
    for (int line = 1; line <= 4; ++line)
        t.setResultVisible(line, false);
    t.setInstructionVisible(1, false);
    t.setInstructionVisible(2, false);

    co_await whoGoesFirst(m);

    // The winner of the throw-off opens every round of the match.
    for (s.roundNo = 1; s.roundNo <= 20; ++s.roundNo) {
        t.setMessage(1, roundText(s.roundNo));
        hideResults(t);
        s.me = {};
        s.pc = {};
        if (s.firstPlayer == Side::Me) {
            co_await myTurn(m);
            co_await m.clock.sleep(durations::kAfterOpeningMyTurn);
        }
        co_await pcTurn(m);
        co_await m.clock.sleep(s.firstPlayer == Side::PC ? durations::kAfterComputerOpened
                                                         : durations::kAfterComputerReplied);
        if (s.firstPlayer == Side::PC)
            co_await myTurn(m);
        co_await endOfRound(m);
    }
    s.roundNo = 20;

    // A side that won no round is handed on as 0, so that the match is counted and a
    // qualifying total still reaches the high scores.
    m.totals.my = s.myTotal;
    m.totals.pc = s.pcTotal;
    const std::optional<Side> winner = matchWinner(s.myTotal, s.pcTotal);
    if (s.seats.twoPlayers() && winner) {
        t.setNamedMessage(1, namedWinsMatch(), playerName(s, *winner));
        // One of the two has won, whichever it is: the crowd cheers.
        t.playSound(matchSound(Side::Me));
    } else {
        t.setMessage(1, matchText(winner));
        t.playSound(matchSound(winner));
    }
    clearMessages(t, 2);
    co_await m.clock.sleep(durations::kMatchResult);
    t.setTurnOf(QString());
    if (m.showScores)
        co_await m.showScores();
    s.running = false;
    t.setNewGameVisible(true);
    await(m, Awaiting::NewGame);
}

} // namespace quorvane
