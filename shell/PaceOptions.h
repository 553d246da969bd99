// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

namespace quorvane {

class Controls;
class PaceSetting;
class RadioGroup;
enum class Pace;

// The "Pace" group of the options screen, in the room between the sound buttons and OK:
// "Normal", "Brisk" and "Fast", the player's pace chosen at once. Its buttons are
// "PaceOption(0)" to "PaceOption(2)" under the heading "lblPace".
class PaceOptions : public QObject {
    Q_OBJECT

public:
    PaceOptions(QWidget* screen, Controls& controls, PaceSetting& pace);

    // The group's last button, for the screen's tab order.
    QWidget* last() const;

private:
    static QString shownPace(Pace pace);
    static QString spokenPace(Pace pace);

    Controls& controls_;
    PaceSetting& pace_;
    RadioGroup* options_;
};

} // namespace quorvane
