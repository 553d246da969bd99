// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/Durations.h"
#include "match/Match.h"
#include "match/MatchTexts.h"
#include "match/Seat.h"
#include "match/TableText.h"
#include "match/Throw.h"

#include "rules/Faces.h"

#include <array>
#include <optional>

namespace quorvane {

namespace {

// Runs the throw-off and the single turns, and holds the steps a seat builds its turn from:
// releasing dice, throwing on a cup click, valuing the hand and showing it. A side is reached
// through its Seat, which leaves its results in MatchState. Order matters: whoGoesFirst sets the
// opener and playTurn the current player before valueTheDice and showResults use them.
const Seat& seatOf(const MatchState& s, Side side) {
    return seatFor(s.seats.players[at(side)]);
}

// The die each side throws in the throw-off: the first seat die 1, the second die 3.
constexpr std::array<int, 2> kThrowOffDice{1, 3};

} // namespace

void releaseAll(MatchContext& m) {
    m.state.held = {};
    for (int die = 1; die <= 5; ++die)
        m.table.hideHeldMarker(die);
}

// The full hand stays in lastHand for showResults; its value is filed under the current player,
// where endOfRound compares both sides.
void valueTheDice(MatchState& s) {
    s.lastHand = evaluateHand(s.diceValues());
    s.hands[at(s.currentPlayer)] = valueOf(s.lastHand);
}

Task<> throwOnCupClick(MatchContext& m, Awaiting awaiting, std::optional<int> singleDie) {
    // Cleared before the cup is enabled, so that a click made once it is live is not wiped out.
    m.cupClicked.clear();
    m.table.setCupEnabled(true);
    await(m, awaiting);
    co_await m.cupClicked;
    if (singleDie)
        co_await rollOneDie(m, *singleDie);
    else
        co_await throwDice(m);
}

void showResults(MatchContext& m) {
    const MatchState& s = m.state;
    // The opener's hand always goes on the upper row.
    const int row = s.currentPlayer == s.opener ? 1 : 2;
    showResultLine(m.table, row, threwLine(s.seats, s.currentPlayer, s.lastHand.category));
    m.table.setResultVisible(row, true);
    for (int i = 1; i <= 5; ++i) {
        // showOrder counts from 0, the small dice from 1.
        m.table.setResultDie(row, i, s.lastHand.showOrder[i - 1]);
        m.table.setResultDieVisible(row, i, true);
    }
    // Removes the roll caption that throwDice wrote.
    m.table.setMessage(3, QString());
}

// Each side throws one die, the first seat's first; the higher face opens every round of the
// match, and equal faces throw again.
Task<> whoGoesFirst(MatchContext& m) {
    TableControls& t = m.table;
    MatchState& s = m.state;
    // Leaves only dice 1 and 3, the two thrown here; all five return at the end.
    for (const int die : {2, 4, 5})
        t.setDieVisible(die, false);
    // An opener left from the match before would skip the loop.
    s.opener.reset();
    while (!s.opener) {
        t.setMessage(1, MatchText::tr("LET'S SEE WHO GOES FIRST"));
        clearMessages(t, 2);
        co_await seatOf(s, Side::First).throwOffDie(m, Side::First, kThrowOffDice[at(Side::First)]);
        // Read only after the seat's throw has finished, as the throw changes the die.
        const int first = s.diceValue(kThrowOffDice[at(Side::First)]);
        showLine(t, 2, rolledLine(s.seats, Side::First, first));
        showLine(t, 3, throwOffTurnLine(s.seats, Side::Second));
        t.setMessage(4, QString());
        co_await m.clock.sleep(durations::kThrowOffComputerDelay);
        co_await seatOf(s, Side::Second)
            .throwOffDie(m, Side::Second, kThrowOffDice[at(Side::Second)]);
        const int second = s.diceValue(kThrowOffDice[at(Side::Second)]);
        showLine(t, 3, rolledLine(s.seats, Side::Second, second));
        // Equal faces leave the opener empty, which repeats the loop.
        if (first != second)
            s.opener = second > first ? Side::Second : Side::First;
        if (s.opener) {
            showLine(t, 4, goesFirstLine(s.seats, *s.opener));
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

Task<> playTurn(MatchContext& m, Side side) {
    // Set before the seat plays, because its hand is stored and shown by current player.
    m.state.currentPlayer = side;
    co_await seatOf(m.state, side).playTurn(m, side);
}

} // namespace quorvane
