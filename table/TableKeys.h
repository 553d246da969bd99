// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <array>
#include <functional>
#include <utility>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace quorvane {

class Controls;
class PictureBox;
struct MatchState;
struct TableParts;

// A click on a control of the table that comes from a key or from assistive technology: the
// recording reads as the mouse's would, and when the table awaits the click (`awaited`) the
// same click handler runs.
void clickLikeAKey(Controls& controls, QWidget* control, bool awaited);

// Whether another screen of the frame lies over `screen` (the one last raised is on top).
bool isScreenCovered(const QWidget* screen);

// The dice table played from the keyboard. Each key stands for a click on one control and
// does exactly what that click would do, when the table awaits that click
// (MatchState::awaiting); at any other moment it does nothing, like a click on a hidden or
// disabled control, and is recorded as such a click on the control it was meant for:
//
//   Space         the dice cup (throw)
//   1 to 5        die 1 to 5 (hold or release)
//   N             "Click for Next Round", or "Click for New Game" when that is awaited
//   H             the hint, as Help > Hint (it stands for no control of the table)
//   Enter/Return  whichever of the cup and the two buttons is awaited; the cup when none is
//
// A key held down acts once. Keys with Ctrl, Alt or Meta are left to the menu.
//
// The table holds the keyboard while a match is played on it: it takes the focus when it is
// first shown, when a match starts and whenever the cup waits for a throw, unless another
// screen lies over it or has the focus (the player is reading the instructions, typing a
// name for the high scores).
class TableKeys : public QObject {
public:
    // Watches the keys that reach `table` (its own and those its buttons pass on); they
    // stand for clicks on the standing cup, the dice and the two buttons of `parts`, taken
    // when `state` awaits them.
    TableKeys(QWidget* table, Controls& controls, const TableParts& parts, const MatchState& state);

    void takeFocus();

    // H asks for the hint (Help > Hint); whoever gives it decides whether it is offered.
    void setHintKey(std::function<void()> ask) { askHint_ = std::move(ask); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The control a key stands for at this moment, or nullptr for a key that is not the
    // table's.
    QWidget* meantFor(const QKeyEvent& key) const;
    bool isCovered() const;
    void showMark();
    bool anotherScreenHasFocus() const;

    bool awaits(const QWidget* control) const;

    QWidget* table_;
    Controls& controls_;
    const TableParts& parts_;
    const MatchState& state_;
    PictureBox* cup_;
    std::array<PictureBox*, 5> dice_;
    QAbstractButton* nextRound_;
    QAbstractButton* newGame_;
    std::function<void()> askHint_;
    QWidget* mark_ = nullptr;
};

} // namespace quorvane
