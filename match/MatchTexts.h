// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Hand.h"
#include "rules/Round.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace quorvane {

// The match's words in the player's language, each chosen from the value it tells.
struct MatchText {
    Q_DECLARE_TR_FUNCTIONS(Match)
};

// "NINE".."ACE"; empty for anything that is not a face.
QString faceNameText(int face);

// "AN ACE", "A KING": a face as it follows "YOU ROLLED " in the throw-off.
QString faceWithArticle(int face);

// "A FULL HOUSE": the words that follow "YOU THREW " or "PC THREW ".
QString handText(Category category);

// "ROUND  7".
QString roundText(int round);

// The two outcome lines under the result rows.
struct RoundLines {
    QString result3, result4;
};
RoundLines roundLines(const RoundOutcome& outcome);

// The announcement of the match result: who won it, none for a drawn match.
QString matchText(std::optional<Side> winner);

} // namespace quorvane
