// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace quorvane {

class MainWindow;

// The keyboard belongs to the screen in front: a screen takes the focus when it is shown or
// brought to the front, and hands it back to the screen behind when it goes; Tab and
// Shift+Tab go round the controls of the screen in front only, and a control of a screen
// behind that takes the focus (by a click where the about box leaves the screen under it
// uncovered) gives it back.
class FocusKeeper : public QObject {
    Q_OBJECT
public:
    // The screens loaded in the frame's client area, null for one that is not.
    using Screens = std::function<std::vector<QWidget*>()>;

    FocusKeeper(MainWindow& frame, Screens screens);

    // The loaded screen on top, or null.
    QWidget* front() const;
    // Gives the keyboard to the screen in front, unless it has it already.
    void giveToFront();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* screenHolding(const QWidget* control) const;
    void focusScreen(QWidget* screen);
    bool moveFocusWithin(QWidget* screen, bool forward);

    MainWindow& frame_;
    Screens screens_;
};

} // namespace quorvane
