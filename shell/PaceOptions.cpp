// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PaceOptions.h"

#include "shell/PaceSetting.h"
#include "widgets/Controls.h"
#include "widgets/ScreenParts.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

namespace quorvane {

namespace {

// One row under "Sounds On" (which ends at 233) and above OK (at 312).
constexpr int kTop = 256;
constexpr QRect kHeading{136, kTop, 88, 25};
constexpr std::array<QRect, 3> kPlaces{QRect(232, kTop, 96, 25), QRect(336, kTop, 88, 25),
                                       QRect(432, kTop, 80, 25)};

// Its checked state is left to the group, so that every change goes through Controls.
class PaceButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override {}
};

} // namespace

// The stored names ("Normal", "Brisk", "Fast") stay English; the player reads them translated.
QString PaceOptions::shownPace(Pace pace) {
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

PaceOptions::PaceOptions(QWidget* screen, Controls& controls, PaceSetting& pace)
    : QObject(screen), controls_(controls), pace_(pace), group_(new QButtonGroup(this)) {
    QLabel* heading =
        makeLabel(screen, "lblPace", kHeading, timesFont(18, Bold | Italic | SerifFallback),
                  {.color = kSystemText, .alignment = Qt::AlignRight | Qt::AlignTop});
    controls_.setText(heading, tr("Pace"));
    for (int i = 0; i < 3; ++i) {
        auto* option = new PaceButton(screen);
        option->setObjectName(indexed("PaceOption", i));
        option->setGeometry(kPlaces[i]);
        option->setFont(timesFont(12, Bold | SerifFallback));
        // It stands on the screen's green, like the sound buttons.
        option->setBackgroundRole(QPalette::Window);
        option->setAutoFillBackground(true);
        group_->addButton(option, i);
        options_[i] = option;
        controls_.setText(option, shownPace(kPaces[i]));
        controls_.setAccessibleName(option, spokenPace(kPaces[i]));
        controls_.setAccessibleDescription(
            option, tr("How fast the dice roll and the game moves on; kept for the next start"));
        if (kPaces[i] == pace_.pace())
            controls_.setChecked(option, true);
    }
    heading->setBuddy(options_[0]);
    connect(group_, &QButtonGroup::idClicked, this, &PaceOptions::choose);
}

QWidget* PaceOptions::last() const {
    return options_.back();
}

void PaceOptions::choose(int index) {
    QRadioButton* chosen = options_[index];
    if (chosen->isChecked())
        return;
    // The group lets go of its checked button only while it is not exclusive.
    group_->setExclusive(false);
    for (QRadioButton* option : options_) {
        if (option != chosen)
            controls_.setChecked(option, false);
    }
    controls_.setChecked(chosen, true);
    group_->setExclusive(true);
    pace_.choose(kPaces[index]);
}

} // namespace quorvane
