// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/MatchTexts.h"
#include "match/TableText.h"

#include "rules/Faces.h"
#include "rules/Hand.h"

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

} // namespace quorvane
