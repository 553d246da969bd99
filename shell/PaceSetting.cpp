// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PaceSetting.h"

#include "shell/SettingNames.h"

#include <QSettings>

#include <array>
#include <utility>

namespace quorvane {

// Reads the player's pace from the settings store and hands the clock its starting speed; on a
// later choice the member changes first, then the store, then the clock.
double paceFactor(Pace pace) {
    switch (pace) {
    case Pace::Brisk:
        return 2.0;
    case Pace::Fast:
        return 4.0;
    case Pace::Normal:
        break;
    }
    return 1.0;
}

QString paceName(Pace pace) {
    switch (pace) {
    case Pace::Brisk:
        return QStringLiteral("Brisk");
    case Pace::Fast:
        return QStringLiteral("Fast");
    case Pace::Normal:
        break;
    }
    return QStringLiteral("Normal");
}

PaceSetting::PaceSetting(QSettings& settings, std::function<void(double)> setClockSpeed,
                         std::optional<double> commandLineSpeed)
    : settings_(settings), setClockSpeed_(std::move(setClockSpeed)),
      commandLineSpeed_(commandLineSpeed) {
    settings_.beginGroup(settingNames::kGroup);
    const QString stored = settings_.value(settingNames::kPace).toString().trimmed();
    settings_.endGroup();
    // Case is ignored: a stored "fast" sets Fast, whose factor is 4.0, while an empty or unmatched
    // word leaves the Normal that pace_ starts with.
    for (const Pace pace : kPaces) {
        if (stored.compare(paceName(pace), Qt::CaseInsensitive) == 0)
            pace_ = pace;
    }
    if (setClockSpeed_)
        setClockSpeed_(speed());
}

double PaceSetting::speed() const {
    return commandLineSpeed_.value_or(paceFactor(pace_));
}

void PaceSetting::choose(Pace pace) {
    pace_ = pace;
    settings_.beginGroup(settingNames::kGroup);
    settings_.setValue(settingNames::kPace, paceName(pace));
    settings_.endGroup();
    settings_.sync();
    // A command-line speed reached the clock in the constructor and no choice alters it, so there
    // is nothing to pass on.
    if (setClockSpeed_ && !commandLineSpeed_)
        setClockSpeed_(speed());
}

} // namespace quorvane
