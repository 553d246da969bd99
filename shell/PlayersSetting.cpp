// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PlayersSetting.h"

#include "shell/SettingNames.h"

#include <QSettings>

namespace quorvane {

namespace {

// The opponents by their word in the store.
const QString kComputer = QStringLiteral("Computer");
const QString kTwoPlayers = QStringLiteral("TwoPlayers");

} // namespace

PlayersSetting::PlayersSetting(QSettings& settings) : settings_(settings) {
    settings_.beginGroup(settingNames::kGroup);
    const QString opponent = settings_.value(settingNames::kOpponent).toString().trimmed();
    seats_.names = {settings_.value(settingNames::kFirstPlayer).toString(),
                    settings_.value(settingNames::kSecondPlayer).toString()};
    settings_.endGroup();
    // Two players need two names; a store edited by hand may have lost one.
    const bool named = !seats_.names[0].trimmed().isEmpty() && !seats_.names[1].trimmed().isEmpty();
    if (opponent.compare(kTwoPlayers, Qt::CaseInsensitive) == 0 && named)
        seats_.players[at(Side::Second)] = Player::Person;
}

void PlayersSetting::choose(const Seats& seats) {
    seats_.players = seats.players;
    // Against the computer the names are kept for the next match of two.
    if (seats.twoPlayers())
        seats_.names = seats.names;
    settings_.beginGroup(settingNames::kGroup);
    settings_.setValue(settingNames::kOpponent, seats_.twoPlayers() ? kTwoPlayers : kComputer);
    settings_.setValue(settingNames::kFirstPlayer, seats_.names[0]);
    settings_.setValue(settingNames::kSecondPlayer, seats_.names[1]);
    settings_.endGroup();
    settings_.sync();
}

} // namespace quorvane
