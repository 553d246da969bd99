// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/MatchTexts.h"
#include "match/TableText.h"

#include "rules/Faces.h"

#include <QLocale>

namespace quorvane {

// Turns the values of a match (faces, hands, outcomes, sides) into translated table lines. A line
// about a side has two forms: fixed words with YOU or PC, or a text that still holds %1 for a
// player's name. The functions that take Seats choose between the two through lineName and return
// a SideLine. showLine and showResultLine then pick the table call by whether that SideLine
// carries a name, so the name is fitted in by the table and not here.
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

// The article belongs to each translated phrase because it changes with the face: A KING, but AN
// ACE.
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
    // No hand gives an empty text. The switch has no default, so a compiler can warn when a new
    // category is left out.
    case Category::None:
        break;
    }
    return {};
}

// signedNumber leaves a blank in the sign position, so round 7 reads "ROUND  7" with two spaces.
QString roundText(int round) {
    return MatchText::tr("ROUND %1").arg(text(signedNumber(round)));
}

// The points go into the score line twice: as the count by which tr picks a plural form, and as
// the text that replaces %1.
RoundLines roundLines(const RoundOutcome& outcome) {
    if (!outcome.winner)
        return {MatchText::tr("DRAWN ROUND"), MatchText::tr("SCORE NO POINTS")};
    // The number stands with a blank in its sign position: "SCORE  25 POINTS".
    const QString score = MatchText::tr("SCORE %1 POINTS", nullptr, outcome.points)
                              .arg(text(signedNumber(outcome.points)));
    // A draw has already returned, so the winner can be dereferenced. These are the words against
    // the computer; roundWinnerLine puts a named line in their place when two play.
    return {*outcome.winner == Side::Second ? MatchText::tr("PC WINS THIS ROUND")
                                            : MatchText::tr("YOU WIN THIS ROUND"),
            score};
}

// An empty winner means a drawn match and must be handled before the dereference.
QString matchText(std::optional<Side> winner) {
    if (!winner)
        return MatchText::tr("*****    DRAWN GAME    *****");
    return *winner == Side::First ? MatchText::tr("*****     YOU  WIN     *****")
                                  : MatchText::tr("*****     PC  WINS     *****");
}

// Capitals follow the default locale, unlike QString::toUpper, which ignores it.
QString tableName(const QString& name) {
    return QLocale().toUpper(name);
}

// The name goes in last, by the table; the other values are put in first, %1 kept for it.
QString namedTurnBanner() {
    return MatchText::tr("*****    %1's  TURN    *****", "a player's turn; %1 the name");
}

// Both markers are replaced in one call, with %1 replaced by itself, so a king gives "%1 ROLLED A
// KING". Passing the face alone would fill %1, the lowest marker, and leave %2 standing.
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

// Keeps %1 the same way as namedRolled: a full house gives "%1 THREW A FULL HOUSE".
QString namedThrew(Category category) {
    return MatchText::tr("%1 THREW %2", "%1 a player's name, %2 a hand")
        .arg(QStringLiteral("%1"), handText(category));
}

QString namedWinsRound() {
    return MatchText::tr("%1 WINS THIS ROUND", "%1 a player's name");
}

QString namedWinsMatch() {
    return MatchText::tr("*****    %1  WINS    *****", "%1 the name of the match's winner");
}

// A text with a name still contains %1, so it has to take the named call; setMessage would be
// handed the bare marker.
void showLine(TableControls& t, int line, const SideLine& said) {
    if (said.name)
        t.setNamedMessage(line, said.text, *said.name);
    else
        t.setMessage(line, said.text);
}

void showResultLine(TableControls& t, int line, const SideLine& said) {
    if (said.name)
        t.setNamedResultText(line, said.text, *said.name);
    else
        t.setResultText(line, said.text);
}

namespace {
// The side's name as the lines write it, when two play.
std::optional<QString> lineName(const Seats& seats, Side side) {
    // An empty result is what tells the callers to use the YOU and PC words. Capitals are applied
    // here, before the name enters a SideLine.
    const std::optional<QString> name = seats.nameOf(side);
    return name ? std::optional(tableName(*name)) : std::nullopt;
}
} // namespace

SideLine turnBanner(const Seats& seats, Side side) {
    // Tests whether there is a name, not whether it has letters: with two players an empty name
    // still takes the named form.
    if (auto name = lineName(seats, side))
        return {namedTurnBanner(), name};
    return {side == Side::First ? MatchText::tr("*****    YOUR  TURN    *****")
                                : MatchText::tr("*****    PC's  TURN    *****"),
            std::nullopt};
}

SideLine rolledLine(const Seats& seats, Side side, int face) {
    if (auto name = lineName(seats, side))
        return {namedRolled(face), name};
    // Here %1 is the face and is filled at once; in the named form %1 is the player.
    return {(side == Side::First ? MatchText::tr("YOU ROLLED %1") : MatchText::tr("PC ROLLED %1"))
                .arg(faceWithArticle(face)),
            std::nullopt};
}

SideLine throwOffTurnLine(const Seats& seats, Side side) {
    if (auto name = lineName(seats, side))
        return {namedThrowOffTurn(), name};
    // Against the computer the side is not looked at, so this line suits only the second seat.
    return {MatchText::tr("PC'S TURN"), std::nullopt};
}

SideLine goesFirstLine(const Seats& seats, Side side) {
    if (auto name = lineName(seats, side))
        return {namedGoesFirst(), name};
    return {side == Side::First ? MatchText::tr("YOU MAY GO FIRST")
                                : MatchText::tr("PC WILL GO FIRST"),
            std::nullopt};
}

SideLine threwLine(const Seats& seats, Side side, Category category) {
    if (auto name = lineName(seats, side))
        return {namedThrew(category), name};
    return {(side == Side::First ? MatchText::tr("YOU THREW %1") : MatchText::tr("PC THREW %1"))
                .arg(handText(category)),
            std::nullopt};
}

// Gives only the first outcome line; endOfRound takes the second from roundLines.
SideLine roundWinnerLine(const Seats& seats, const RoundOutcome& outcome) {
    if (outcome.winner) {
        if (auto name = lineName(seats, *outcome.winner))
            return {namedWinsRound(), name};
    }
    // Reached by a draw, whoever plays, and by a win against the computer.
    return {roundLines(outcome).result3, std::nullopt};
}

// A drawn match has no side to name, so two players get the same words as a game against the
// computer.
SideLine matchLine(const Seats& seats, std::optional<Side> winner) {
    if (winner) {
        if (auto name = lineName(seats, *winner))
            return {namedWinsMatch(), name};
    }
    return {matchText(winner), std::nullopt};
}

} // namespace quorvane
