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
struct TableParts;

// A click on a control of the table that comes from a key or from assistive technology: the
// same click handler as the mouse's runs, after the same check that the control takes the
// click, and the recording reads the same.
void clickLikeAKey(Controls& controls, QWidget* control);

// Whether another screen of the frame lies over `screen` (the one last raised is on top).
bool isScreenCovered(const QWidget* screen);

// The dice table played from the keyboard. Each key stands for a click on one control and
// does exactly what that click would do, when that click would be taken; at any other moment
// it does nothing, like a click on a hidden or disabled control, and is recorded as such a
// click on the control it was meant for:
//
//   Space         the dice cup (throw)
//   1 to 5        die 1 to 5 (hold or release)
//   N             "Click for Next Round", or "Click for New Game" when that is on show
//   H             the hint, as Help > Hint (it stands for no control of the table)
//   Enter/Return  the cup when it waits for a throw, else whichever of the two buttons is
//                 on show. The match never shows a button while it waits for a throw, so the
//                 cup coming first only matters if that ever changes.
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
    // stand for clicks on the standing cup, the dice and the two buttons of `parts`.
    TableKeys(QWidget* table, Controls& controls, const TableParts& parts);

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

    QWidget* table_;
    Controls& controls_;
    PictureBox* cup_;
    std::array<PictureBox*, 5> dice_;
    QAbstractButton* nextRound_;
    QAbstractButton* newGame_;
    std::function<void()> askHint_;
    QWidget* mark_ = nullptr;
};

} // namespace quorvane
