// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PaceOptions.h"

#include "shell/PaceSetting.h"
#include "widgets/Controls.h"
#include "widgets/RadioGroup.h"
#include "widgets/ScreenParts.h"

#include <QLabel>
#include <QRadioButton>

namespace quorvane {

namespace {

// One row under "Sounds On" (which ends at 233) and above OK (at 312).
constexpr int kTop = 256;
constexpr QRect kHeading{136, kTop, 88, 25};
// Eight pixels separate neighbours: 232 + 96 + 8 = 336, then 336 + 88 + 8 = 432. The order is that
// of kPaces.
constexpr std::array<QRect, 3> kPlaces{QRect(232, kTop, 96, 25), QRect(336, kTop, 88, 25),
                                       QRect(432, kTop, 80, 25)};

} // namespace

// The stored names ("Normal", "Brisk", "Fast") stay English; the player reads them translated.
QString PaceOptions::shownPace(Pace pace) {
    // Normal leaves the switch for the last return, which also serves a value outside the enum.
    switch (pace) {
    case Pace::Brisk:
        return tr("Brisk");
    case Pace::Fast:
        return tr("Fast");
    case Pace::Normal:
        break;
    }
    return tr("Normal");
}

QString PaceOptions::spokenPace(Pace pace) {
    switch (pace) {
    case Pace::Brisk:
        return tr("Brisk pace, twice as fast");
    case Pace::Fast:
        return tr("Fast pace, four times as fast");
    case Pace::Normal:
        break;
    }
    return tr("Normal pace");
}

// The screen owns this object, which in turn owns the group, so both go when the screen does. The
// pace setting is only referred to and must live longer.
PaceOptions::PaceOptions(QWidget* screen, Controls& controls, PaceSetting& pace)
    : QObject(screen), controls_(controls), pace_(pace), options_(new RadioGroup(this, controls)) {
    QLabel* heading =
        makeLabel(screen, "lblPace", kHeading, timesFont(18, Bold | Italic | SerifFallback),
                  {.color = kSystemText, .alignment = Qt::AlignRight | Qt::AlignTop});
    controls_.setText(heading, tr("Pace"));
    // One index ties together the button, its place and its entry in kPaces; the chosen handler
    // below relies on the same match.
    for (int i = 0; i < 3; ++i) {
        QRadioButton* option = options_->addButton(screen, indexed("PaceOption", i), kPlaces[i]);
        option->setFont(timesFont(12, Bold | SerifFallback));
        controls_.setText(option, shownPace(kPaces[i]));
        controls_.setAccessibleName(option, spokenPace(kPaces[i]));
        controls_.setAccessibleDescription(
            option, tr("How fast the dice roll and the game moves on; kept for the next start"));
        // Checked before chosen is connected, so marking the current pace does not choose it
        // again.
        if (kPaces[i] == pace_.pace())
            controls_.setChecked(option, true);
    }
    // The buddy has to wait until the loop has made the buttons.
    heading->setBuddy(options_->button(0));
    connect(options_, &RadioGroup::chosen, this,
            [this](int index) { pace_.choose(kPaces[index]); });
}

// OptionsScreen starts its Tab step to OK from this button. back() needs a non-empty list, which
// the constructor's three options provide.
QWidget* PaceOptions::last() const {
    return options_->buttons().back();
}

} // namespace quorvane
