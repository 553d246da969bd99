// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/MatchContext.h"
#include "match/MatchState.h"
#include "match/TableControls.h"
#include "platform/Flag.h"
#include "platform/Task.h"
#include "table/TableParts.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace quorvane {

class Clock;
class Controls;
class HintView;
class HoldReview;
class PictureStore;
class Random;
class Sound;
class TableAccessibility;
class TableKeys;

// The dice table "frmGame": the five dice and their HELD markers, the dice cup, the message,
// instruction and result lines, the scoreboard and the two buttons. It owns the match state and
// the one running match; the match plays on it through TableControls, and every change goes
// through Controls so that the recording sees it.
class DiceTable : public QWidget, public TableControls {
    Q_OBJECT
public:
    DiceTable(QWidget* parent, Controls& controls, Sound& sound, const PictureStore& graphics,
              Clock& clock, Random& random, MatchTotals& totals,
              std::function<Task<>()> showScores);
    ~DiceTable() override;

    // Abandons the match under way, if any, puts the table back at rest and starts a new one,
    // played by `seats` (by default those of the last match).
    void startNewMatch();
    void startNewMatch(const Seats& seats);
    // Who plays the match that "Click for New Game" starts; no seats: it starts none. Unset,
    // the seats of the last match play again.
    void setSeatsChooser(std::function<std::optional<Seats>()> choose) {
        chooseSeats_ = std::move(choose);
    }
    // Abandons the match under way, if any (nothing of it runs afterwards), and puts the table
    // back at rest.
    void abandonMatch();
    // A match is under way from the moment it starts until "Click for New Game" is back or it
    // is abandoned.
    bool isMatchRunning() const { return state_.running; }

    // Whether a control looks ready for a click: on show and enabled. The recording says so of
    // each click; whether the click does anything goes by MatchState::awaiting, which those
    // states show.
    static bool takesClick(const QWidget* control);

    // The name of the label that shows round 1..20's number on the scoreboard.
    static QString roundNumberName(int round);

    // The hint: offered only while the player chooses what to hold, between the first throw
    // and the second. askForHint() is the key's way and is recorded as the menu item chosen;
    // showHint() shows it when it is offered and says whether it was.
    bool hintOffered() const;
    bool showHint();
    void askForHint();

    // The review of the player's holds, off unless asked for.
    void setReviewHolds(bool review);
    bool reviewHolds() const;

    MatchState& state() { return state_; }
    const MatchState& state() const { return state_; }

    // TableControls
    void setMessage(int line, const QString& text) override;
    void setNamedMessage(int line, const QString& text, const QString& name) override;
    void setInstructionVisible(int which, bool visible) override;
    void showInstructions(Instructions instructions) override;
    void setDieVisible(int die, bool visible) override;
    void setDieFrame(int die, int frame) override;
    void setDiceEnabled(bool enabled) override;
    void setHeld(int die, bool held) override;
    void hideHeldMarker(int die) override;
    void diceCameToRest() override;
    void setCupVisible(Cup cup, bool visible) override;
    void setCupEnabled(bool enabled) override;
    void setResultText(int line, const QString& text) override;
    void setNamedResultText(int line, const QString& text, const QString& name) override;
    void setResultVisible(int line, bool visible) override;
    void setResultDie(int row, int i, int face) override;
    void setResultDieVisible(int row, int i, bool visible) override;
    void showRound(int round, const std::optional<RoundOutcome>& outcome) override;
    void showTotals(const std::array<int, 2>& totals) override;
    void seatPlayers(const Seats& seats) override;
    void setTurnOf(const QString& player) override;
    void awaitingChanged(Awaiting awaiting) override;
    void setNewGameVisible(bool visible) override;
    void setNextRoundVisible(bool visible) override;
    void playSound(const QString& name) override;

private:
    void buildDice();
    void buildCup();
    void buildLines();
    void buildScoreboard();
    void buildButtons();
    void load();
    // The table at rest, and nothing awaited: the standing cup, the dice shown and disabled,
    // no hold, no button for the next round, no instructions. A new match starts from here.
    void putAtRest();
    void connectClicks();
    void setInstructionTop(int which, int top);
    void setScore(Side side, int row, const QString& text);

    Controls& controls_;
    Sound& sound_;
    const PictureStore& graphics_;

    TableParts parts_; // filled as the controls are built; the helpers below are handed them
    // Children of the table: the keys that stand for its clicks, and what a screen reader
    // is told of it.
    TableKeys* keys_ = nullptr;
    TableAccessibility* accessibility_ = nullptr;
    HintView* hint_ = nullptr;
    HoldReview* review_ = nullptr;

    MatchState state_;
    std::function<std::optional<Seats>()> chooseSeats_;
    Flag cupClicked_;
    Flag nextRoundClicked_;
    MatchContext context_;
    // Declared last so that it goes first: the match must be gone before what it waits on.
    Task<> match_;
};

} // namespace quorvane
