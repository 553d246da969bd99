// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/Durations.h"
#include "match/Match.h"
#include "match/MatchTexts.h"
#include "match/TableText.h"

#include "rules/Round.h"

#include <array>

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

// The crowd cheers a person's win and laughs at the computer's; a drawn match is blown a
// raspberry.
QString matchSound(const Seats& seats, std::optional<Side> winner) {
    if (!winner)
        return QStringLiteral("blowraspberry");
    return seats.players[at(*winner)] == Player::Person ? QStringLiteral("crowdcheer")
                                                        : QStringLiteral("peoplelaugh");
}

// The pause after a turn, before the next turn or the round's outcome. The first seat's turn
// ends with a pause of its own; after its reply the outcome follows at once.
Millis pauseAfterTurn(Side side, bool opened) {
    using namespace durations;
    if (side == Side::First)
        return opened ? kAfterOpeningMyTurn : 0;
    return opened ? kAfterComputerOpened : kAfterComputerReplied;
}

} // namespace

Task<> endOfRound(MatchContext& m) {
    TableControls& t = m.table;
    MatchState& s = m.state;
    const int round = s.roundNo;
    const RoundOutcome outcome = decideRound(s.hands);
    s.rounds[static_cast<std::size_t>(round)] = outcome;
    if (outcome.winner)
        s.totals[at(*outcome.winner)] += outcome.points;
    t.showRound(round, outcome);
    if (outcome.winner)
        t.showTotals(s.totals);
    else
        t.playSound(QStringLiteral("fart"));
    showResultLine(t, 3, roundWinnerLine(s.seats, outcome));
    t.setResultText(4, roundLines(outcome).result4);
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

    // The table is at rest (DiceTable::startNewMatch puts it there first: cup, dice, holds,
    // buttons, instructions); what is left is the board of the match before.
    s.running = true;
    for (int i = 1; i <= 5; ++i) {
        t.setResultDieVisible(1, i, false);
        t.setResultDieVisible(2, i, false);
    }
    s.rounds = {};
    s.totals = {};
    t.showTotals(s.totals);
    for (int round = 1; round <= 20; ++round)
        t.showRound(round, std::nullopt);
    m.totals = {};
    clearMessages(t, 1);
    t.seatPlayers(s.seats);
    m.totals.seats = s.seats;
    t.setNewGameVisible(false);
    for (int line = 1; line <= 4; ++line)
        t.setResultVisible(line, false);

    co_await whoGoesFirst(m);

    // The winner of the throw-off opens every round of the match.
    for (int round = 1; round <= 20; ++round) {
        s.roundNo = round;
        t.setMessage(1, roundText(round));
        hideResults(t);
        s.hands = {};
        const std::array<Side, 2> turns{*s.opener, otherSide(*s.opener)};
        for (const Side side : turns) {
            co_await playTurn(m, side);
            if (const Millis pause = pauseAfterTurn(side, side == turns[0]); pause > 0)
                co_await m.clock.sleep(pause);
        }
        co_await endOfRound(m);
    }

    // A side that won no round is handed on as 0, so that the match is counted and a
    // qualifying total still reaches the high scores.
    m.totals.my = s.totals[at(Side::First)];
    m.totals.pc = s.totals[at(Side::Second)];
    const std::optional<Side> winner = matchWinner(s.totals);
    showLine(t, 1, matchLine(s.seats, winner));
    t.playSound(matchSound(s.seats, winner));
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
