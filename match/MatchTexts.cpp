// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/MatchTexts.h"
#include "match/TableText.h"

#include "rules/Faces.h"
#include "rules/Hand.h"

#include <QLocale>

#include <string>

namespace quorvane {

namespace {

// The rules' own English words, listed here so that they reach the catalogues; they are
// looked up under the very texts the rules return.
[[maybe_unused]] constexpr const char* kFaces[][2] = {
    QT_TRANSLATE_NOOP3("Match", "A NINE", "face"), QT_TRANSLATE_NOOP3("Match", "A TEN", "face"),
    QT_TRANSLATE_NOOP3("Match", "A JACK", "face"), QT_TRANSLATE_NOOP3("Match", "A QUEEN", "face"),
    QT_TRANSLATE_NOOP3("Match", "A KING", "face"), QT_TRANSLATE_NOOP3("Match", "AN ACE", "face"),
};
[[maybe_unused]] constexpr const char* kFaceNames[][2] = {
    QT_TRANSLATE_NOOP3("Match", "NINE", "face name"),
    QT_TRANSLATE_NOOP3("Match", "TEN", "face name"),
    QT_TRANSLATE_NOOP3("Match", "JACK", "face name"),
    QT_TRANSLATE_NOOP3("Match", "QUEEN", "face name"),
    QT_TRANSLATE_NOOP3("Match", "KING", "face name"),
    QT_TRANSLATE_NOOP3("Match", "ACE", "face name"),
};
[[maybe_unused]] constexpr const char* kHands[][2] = {
    QT_TRANSLATE_NOOP3("Match", "FIVE OF A KIND", "hand"),
    QT_TRANSLATE_NOOP3("Match", "FOUR OF A KIND", "hand"),
    QT_TRANSLATE_NOOP3("Match", "A FULL HOUSE", "hand"),
    QT_TRANSLATE_NOOP3("Match", "A STRAIGHT", "hand"),
    QT_TRANSLATE_NOOP3("Match", "THREE OF A KIND", "hand"),
    QT_TRANSLATE_NOOP3("Match", "TWO PAIRS", "hand"),
    QT_TRANSLATE_NOOP3("Match", "ONE PAIR", "hand"),
    QT_TRANSLATE_NOOP3("Match", "AN ACE", "hand"),
};
[[maybe_unused]] constexpr const char* kOutcomes[] = {
    QT_TRANSLATE_NOOP("Match", "PC WINS THIS ROUND"),
    QT_TRANSLATE_NOOP("Match", "YOU WIN THIS ROUND"),
    QT_TRANSLATE_NOOP("Match", "DRAWN ROUND"),
    QT_TRANSLATE_NOOP("Match", "SCORE NO POINTS"),
    QT_TRANSLATE_NOOP("Match", "*****     YOU  WIN     *****"),
    QT_TRANSLATE_NOOP("Match", "*****     PC  WINS     *****"),
    QT_TRANSLATE_NOOP("Match", "*****    DRAWN GAME    *****"),
};

QString translated(const std::string& english, const char* kind = nullptr) {
    return english.empty() ? QString() : MatchText::tr(english.c_str(), kind);
}

} // namespace

QString faceNameText(int face) {
    return translated(std::string(faceName(face)), "face name");
}

QString faceWithArticle(int face) {
    return translated(std::string(faceArticle(face)) + std::string(faceName(face)), "face");
}

QString handText(int points) {
    return translated(std::string(handName(points)), "hand");
}

QString roundText(int round) {
    return MatchText::tr("ROUND %1").arg(text(signedNumber(round)));
}

RoundLines roundLines(Winner winner, int points) {
    const RoundTexts english = roundTexts(winner, points);
    if (winner == Winner::None)
        return {translated(english.result3), translated(english.result4)};
    // The number stands with a blank in its sign position: "SCORE  25 POINTS".
    return {translated(english.result3),
            MatchText::tr("SCORE %1 POINTS", nullptr, points).arg(text(signedNumber(points)))};
}

QString matchText(MatchOutcome outcome) {
    return translated(std::string(matchLine(outcome)));
}

QString tableName(const QString& name) {
    return QLocale().toUpper(name);
}

// The name goes in last, by the table; the other values are put in first, %1 kept for it.
QString namedTurnBanner() {
    return MatchText::tr("*****    %1's  TURN    *****", "a player's turn; %1 the name");
}

QString namedRolled(int face) {
    return MatchText::tr("%1 ROLLED %2", "%1 a player's name, %2 a face")
        .arg(QStringLiteral("%1"), faceWithArticle(face));
}

QString namedThrowOffTurn() {
    return MatchText::tr("%1'S TURN", "a player's throw in the throw-off; %1 the name");
}

QString namedGoesFirst() {
    return MatchText::tr("%1 WILL GO FIRST", "%1 a player's name");
}

QString namedThrew(int points) {
    return MatchText::tr("%1 THREW %2", "%1 a player's name, %2 a hand")
        .arg(QStringLiteral("%1"), handText(points));
}

QString namedWinsRound() {
    return MatchText::tr("%1 WINS THIS ROUND", "%1 a player's name");
}

QString namedWinsMatch() {
    return MatchText::tr("*****    %1  WINS    *****", "%1 the name of the match's winner");
}

} // namespace quorvane
