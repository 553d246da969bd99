// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/Seats.h"
#include "match/TableControls.h"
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

// ---- Two players at one table ----
// Each line names the player it is about where the match against the computer says "YOU" or
// "PC"; %1 stands for the name, which the table fits into the line.

// A player's name as the table's lines write it: in capitals, like every word there.
QString tableName(const QString& name);
// "*****    ANNA's  TURN    *****".
QString namedTurnBanner();
// "ANNA ROLLED A KING": `face` in place of %2.
QString namedRolled(int face);
// "ANNA'S TURN", in the throw-off.
QString namedThrowOffTurn();
// "ANNA WILL GO FIRST".
QString namedGoesFirst();
// "ANNA THREW A FULL HOUSE".
QString namedThrew(Category category);
// "ANNA WINS THIS ROUND".
QString namedWinsRound();
// "*****    ANNA  WINS    *****".
QString namedWinsMatch();

// ---- Lines about a side ----

// A line of the table about one side: its words and, when two play, the name of the side's
// player (in capitals), which stands in for %1 and which the table fits into the line.
struct SideLine {
    QString text;
    std::optional<QString> name;
};
// Shows a line about a side as message line 1..4, or as result line 1..4.
void showLine(TableControls& t, int line, const SideLine& said);
void showResultLine(TableControls& t, int line, const SideLine& said);

// "*****    YOUR  TURN    *****", "*****    PC's  TURN    *****", "*****    ANNA's  TURN    *****".
SideLine turnBanner(const Seats& seats, Side side);
// "YOU ROLLED A KING", "PC ROLLED AN ACE": a side's die in the throw-off.
SideLine rolledLine(const Seats& seats, Side side, int face);
// "PC'S TURN": the second die of the throw-off is awaited.
SideLine throwOffTurnLine(const Seats& seats, Side side);
// "YOU MAY GO FIRST", "PC WILL GO FIRST".
SideLine goesFirstLine(const Seats& seats, Side side);
// "YOU THREW A FULL HOUSE".
SideLine threwLine(const Seats& seats, Side side, Category category);
// The first outcome line of a round: "PC WINS THIS ROUND", "DRAWN ROUND".
SideLine roundWinnerLine(const Seats& seats, const RoundOutcome& outcome);
// The match's result: "*****     YOU  WIN     *****", "*****    DRAWN GAME    *****".
SideLine matchLine(const Seats& seats, std::optional<Side> winner);

} // namespace quorvane
