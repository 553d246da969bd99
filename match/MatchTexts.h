// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Round.h"

#include <QCoreApplication>
#include <QString>

namespace quorvane {

// The match's words in the player's language. The rules name faces, hands and outcomes in
// English; these look each name up in the catalogue and put it into the sentence the table
// shows, so that English reads exactly as the rules wrote it.
struct MatchText {
    Q_DECLARE_TR_FUNCTIONS(Match)
};

// "NINE".."ACE"; empty for anything that is not a face.
QString faceNameText(int face);

// "AN ACE", "A KING": a face as it follows "YOU ROLLED " in the throw-off.
QString faceWithArticle(int face);

// "A FULL HOUSE": the words that follow "YOU THREW " or "PC THREW ".
QString handText(int points);

// "ROUND  7".
QString roundText(int round);

// The two outcome lines under the result rows.
struct RoundLines {
    QString result3, result4;
};
RoundLines roundLines(Winner winner, int points);

// The announcement of the match result.
QString matchText(MatchOutcome outcome);

} // namespace quorvane
