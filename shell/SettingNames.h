// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quorvane::settingNames {

// Every name the game keeps in its settings file, Quorvane.conf, in one place: a name changed
// here is read and written alike, and one added can be seen not to clash. The player's choices
// live in the group "Settings"; the support links, which only a publisher or the player writes
// there by hand, are read as "Links/...".
inline const QString kGroup = QStringLiteral("Settings");

inline const QString kMainLeft = QStringLiteral("MainLeft"); // the frame's place, in twips
inline const QString kMainTop = QStringLiteral("MainTop");
inline const QString kReviewHolds = QStringLiteral("ReviewHolds"); // "1": Review My Holds on
inline const QString kPace = QStringLiteral("Pace");               // Normal, Brisk or Fast
inline const QString kOpponent = QStringLiteral("Opponent");       // Computer or TwoPlayers
inline const QString kFirstPlayer = QStringLiteral("FirstPlayer"); // the two players' names
inline const QString kSecondPlayer = QStringLiteral("SecondPlayer");

inline const QString kSupportMail = QStringLiteral("Links/SupportMail"); // a plain mail address
inline const QString kWebSite = QStringLiteral("Links/WebSite");         // an http(s) address

} // namespace quorvane::settingNames
