// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/Durations.h"
#include "match/Match.h"
#include "match/MatchTexts.h"
#include "match/TableText.h"

#include "rules/Round.h"

namespace quorvane {

namespace {

std::string str(const QString& s) {
    return s.toStdString();
}

void hideResults(TableControls& t) {
    for (int line = 1; line <= 4; ++line)
        t.setResultVisible(line, false);
    for (int i = 1; i <= 5; ++i) {
        t.setResultDieVisible(1, i, false);
        t.setResultDieVisible(2, i, false);
    }
}

// A side that won no round has an empty TOTAL; it counts as 0, and is handed on as "0"
// so that the match is counted and a qualifying total still reaches the high scores.
QString finalTotal(const QString& caption) {
    return caption.isEmpty() ? QStringLiteral("0") : caption;
}

} // namespace

Task<> endOfRound(MatchContext& m) {
    TableControls& t = m.table;
    MatchState& s = m.state;
    const Winner winner = decideRound(s.me, s.pc);
    const int round = s.roundNo;
    int points = 0;
    switch (winner) {
    case Winner::PC:
        points = s.pc.points;
        s.pcTotal += points;
        t.setPCScore(round, QString::number(points));
        t.setPCScore(0, text(addToTotal(str(t.pcScore(0)), points)));
        break;
    case Winner::Me:
        points = s.me.points;
        s.myTotal += points;
        t.setUserScore(round, QString::number(points));
        t.setUserScore(0, text(addToTotal(str(t.userScore(0)), points)));
        break;
    case Winner::None:
        t.setUserScore(round, MatchText::tr("Drawn", "the player's cell of a drawn round"));
        t.setPCScore(round, MatchText::tr("Round", "the computer's cell of a drawn round"));
        t.playSound(QStringLiteral("fart"));
        break;
    }
    const RoundLines texts = roundLines(winner, points);
    t.setResultText(3, texts.result3);
    t.setResultText(4, texts.result4);
    t.setResultVisible(3, true);
    t.setResultVisible(4, true);
    clearMessages(t, 2);
    if (round >= 20)
        co_return;
    m.nextRoundClicked.clear();
    t.setNextRoundVisible(true);
    co_await m.nextRoundClicked;
}

Task<> playGame(MatchContext& m) {
    TableControls& t = m.table;
    MatchState& s = m.state;

    for (int i = 1; i <= 5; ++i) {
        t.setHeld(i, false);
        t.setResultDieVisible(1, i, false);
        t.setResultDieVisible(2, i, false);
    }
    for (int row = 0; row <= 20; ++row) {
        t.setUserScore(row, QString());
        t.setPCScore(row, QString());
    }
    m.totals.my = t.userScore(0);
    m.totals.pc = t.pcScore(0);
    s.myTotal = 0;
    s.pcTotal = 0;
    clearMessages(t, 1);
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
        if (s.firstPlayer == Player::Me) {
            co_await myTurn(m);
            co_await m.clock.sleep(durations::kAfterOpeningMyTurn);
        }
        co_await pcTurn(m);
        co_await m.clock.sleep(s.firstPlayer == Player::PC ? durations::kAfterComputerOpened
                                                           : durations::kAfterComputerReplied);
        if (s.firstPlayer == Player::PC)
            co_await myTurn(m);
        co_await endOfRound(m);
    }
    s.roundNo = 20;

    m.totals.my = finalTotal(t.userScore(0));
    m.totals.pc = finalTotal(t.pcScore(0));
    const MatchOutcome outcome = matchOutcome(str(m.totals.my), str(m.totals.pc));
    t.setMessage(1, matchText(outcome));
    t.playSound(text(matchSound(outcome)));
    clearMessages(t, 2);
    co_await m.clock.sleep(durations::kMatchResult);
    if (m.showScores)
        co_await m.showScores();
    t.setNewGameVisible(true);
}

} // namespace quorvane
