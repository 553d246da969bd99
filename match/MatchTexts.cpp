// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/MatchTexts.h"
#include "match/TableText.h"

#include "rules/Faces.h"

namespace quorvane {

QString faceNameText(int face) {
    switch (face) {
    case kNine:
        return MatchText::tr("NINE", "face name");
    case kTen:
        return MatchText::tr("TEN", "face name");
    case kJack:
        return MatchText::tr("JACK", "face name");
    case kQueen:
        return MatchText::tr("QUEEN", "face name");
    case kKing:
        return MatchText::tr("KING", "face name");
    case kAce:
        return MatchText::tr("ACE", "face name");
    default:
        return {};
    }
}

QString faceWithArticle(int face) {
    switch (face) {
    case kNine:
        return MatchText::tr("A NINE", "face");
    case kTen:
        return MatchText::tr("A TEN", "face");
    case kJack:
        return MatchText::tr("A JACK", "face");
    case kQueen:
        return MatchText::tr("A QUEEN", "face");
    case kKing:
        return MatchText::tr("A KING", "face");
    case kAce:
        return MatchText::tr("AN ACE", "face");
    default:
        return {};
    }
}

QString handText(Category category) {
    switch (category) {
    case Category::FiveOfAKind:
        return MatchText::tr("FIVE OF A KIND", "hand");
    case Category::FourOfAKind:
        return MatchText::tr("FOUR OF A KIND", "hand");
    case Category::FullHouse:
        return MatchText::tr("A FULL HOUSE", "hand");
    case Category::Straight:
        return MatchText::tr("A STRAIGHT", "hand");
    case Category::ThreeOfAKind:
        return MatchText::tr("THREE OF A KIND", "hand");
    case Category::TwoPairs:
        return MatchText::tr("TWO PAIRS", "hand");
    case Category::OnePair:
        return MatchText::tr("ONE PAIR", "hand");
    case Category::AceHigh:
        // Named by the Ace that five different faces without a straight always hold.
        return MatchText::tr("AN ACE", "hand");
    case Category::None:
        break;
    }
    return {};
}

QString roundText(int round) {
    return MatchText::tr("ROUND %1").arg(text(signedNumber(round)));
}

RoundLines roundLines(const RoundOutcome& outcome) {
    if (!outcome.winner)
        return {MatchText::tr("DRAWN ROUND"), MatchText::tr("SCORE NO POINTS")};
    // The number stands with a blank in its sign position: "SCORE  25 POINTS".
    const QString score = MatchText::tr("SCORE %1 POINTS", nullptr, outcome.points)
                              .arg(text(signedNumber(outcome.points)));
    return {*outcome.winner == Side::PC ? MatchText::tr("PC WINS THIS ROUND")
                                        : MatchText::tr("YOU WIN THIS ROUND"),
            score};
}

QString matchText(std::optional<Side> winner) {
    if (!winner)
        return MatchText::tr("*****    DRAWN GAME    *****");
    return *winner == Side::Me ? MatchText::tr("*****     YOU  WIN     *****")
                               : MatchText::tr("*****     PC  WINS     *****");
}

} // namespace quorvane
