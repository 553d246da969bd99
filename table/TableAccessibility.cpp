#include "table/TableAccessibility.h"

#include "match/MatchTexts.h"
#include "platform/Controls.h"
#include "platform/ScreenParts.h"
#include "rules/DieFrames.h"
#include "rules/Faces.h"

#include <QMetaObject>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace quorvane {

namespace {

// What the screen reader says, in the player's language.
struct Spoken {
    Q_DECLARE_TR_FUNCTIONS(TableAccessibility)
};

QWidget* child(QWidget* table, const QString& name) {
    auto* found = table->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    Q_ASSERT_X(found, "TableAccessibility", qPrintable(name));
    return found;
}

} // namespace

QString spokenFace(int face) {
    const QString upper = faceNameText(face);
    if (upper.isEmpty())
        return {};
    return upper.left(1) + upper.mid(1).toLower();
}

QString spokenDie(int die, int face, bool held) {
    QString said = Spoken::tr("Die %1: %2")
                       .arg(die)
                       .arg(face == 0 ? Spoken::tr("rolling") : spokenFace(face));
    if (held)
        said += Spoken::tr(", held");
    return said;
}

QString spokenScore(int row, ScoreSide side, const QString& caption) {
    const QString who = side == ScoreSide::You ? Spoken::tr("you") : Spoken::tr("PC");
    if (row == 0) {
        // An empty total is a side that has won nothing yet.
        return Spoken::tr("Total, %1: %2")
            .arg(who, caption.isEmpty() ? QStringLiteral("0") : caption);
    }
    // A drawn round reads "Drawn" in the player's cell and "Round" in the computer's.
    const bool drawn = caption == MatchText::tr("Drawn", "the player's cell of a drawn round") ||
                       caption == MatchText::tr("Round", "the computer's cell of a drawn round");
    const QString points = caption.isEmpty() ? Spoken::tr("blank")
                           : drawn           ? Spoken::tr("drawn")
                                             : caption;
    return Spoken::tr("Round %1, %2: %3").arg(row).arg(who, points);
}

QString spokenLine(const QString& text) {
    static const QRegularExpression stars(QStringLiteral("\\*+"));
    QString said = text;
    said.remove(stars);
    return said.simplified();
}

TableAccessibility::TableAccessibility(QWidget* table, Controls& controls)
    : QObject(table), table_(table), controls_(controls) {
    controls_.setAccessibleName(table_, Spoken::tr("Dice table"));
    controls_.setAccessibleDescription(
        table_, Spoken::tr("Space or Enter throws the dice, 1 to 5 hold and release a die, "
                           "N or Enter go on to the next round or a new game"));

    for (int die = 1; die <= 5; ++die) {
        dice_[die - 1] = child(table_, indexed("Dice", die));
        controls_.setAccessibleDescription(
            dice_[die - 1],
            Spoken::tr("Click or press %1 to hold or release it before the second throw")
                .arg(die));
        dieShows(die, 0);
    }

    cup_ = child(table_, QStringLiteral("CupStanding"));
    controls_.setAccessibleDescription(
        cup_, Spoken::tr("Click or press Space or Enter to throw when a throw is awaited"));
    cupClickable(false);

    for (int line = 1; line <= 4; ++line) {
        messages_[line - 1] = child(table_, indexed("Message", line));
        controls_.setAccessibleDescription(messages_[line - 1],
                                           Spoken::tr("Message line %1").arg(line));
        readingOrder_.push_back(messages_[line - 1]);
    }
    readingOrder_.push_back(child(table_, QStringLiteral("Instruction1")));
    readingOrder_.push_back(child(table_, QStringLiteral("Instruction2")));
    for (int line = 1; line <= 4; ++line) {
        QWidget* result = child(table_, QStringLiteral("Result%1").arg(line));
        controls_.setAccessibleDescription(result, Spoken::tr("Result line %1").arg(line));
        readingOrder_.push_back(result);
    }

    QWidget* newGame = child(table_, QStringLiteral("NewGame"));
    controls_.setAccessibleDescription(
        newGame, Spoken::tr("Click or press N or Enter to start a match"));
    QWidget* nextRound = child(table_, QStringLiteral("NextRound"));
    controls_.setAccessibleDescription(
        nextRound, Spoken::tr("Click or press N or Enter to play the next round"));
    readingOrder_.push_back(newGame);
    readingOrder_.push_back(nextRound);

    for (int row = 0; row <= 20; ++row) {
        userScores_[row] = child(table_, indexed("UserScore", row));
        pcScores_[row] = child(table_, indexed("PCScore", row));
        scoreShows(row, ScoreSide::You, QString());
        scoreShows(row, ScoreSide::PC, QString());
    }

    for (int row = 1; row <= 2; ++row) {
        const char* group = row == 1 ? "Result1Pic" : "Result2Pic";
        for (int i = 1; i <= 5; ++i) {
            QWidget* image = child(table_, indexed(group, i));
            resultDice_[row - 1][i - 1] = image;
            controls_.setAccessibleDescription(
                image, Spoken::tr("Die %1 of the hand on result line %2").arg(i).arg(row));
        }
    }
}

void TableAccessibility::dieShows(int die, int frame) {
    frames_[die - 1] = frame;
    const int face = isRestFrame(frame) ? faceOfFrame(frame) : 0;
    controls_.setAccessibleName(dice_[die - 1], spokenDie(die, face, held_[die - 1]));
}

void TableAccessibility::dieHeld(int die, bool held) {
    held_[die - 1] = held;
    dieShows(die, frames_[die - 1]);
}

void TableAccessibility::cupClickable(bool clickable) {
    controls_.setAccessibleName(cup_, clickable ? Spoken::tr("Dice cup: click to throw")
                                                : Spoken::tr("Dice cup"));
}

void TableAccessibility::scoreShows(int row, ScoreSide side, const QString& caption) {
    QWidget* cell = side == ScoreSide::You ? userScores_[row] : pcScores_[row];
    controls_.setAccessibleName(cell, spokenScore(row, side, caption));
}

void TableAccessibility::resultDieShows(int row, int i, int face) {
    controls_.setAccessibleName(resultDice_[row - 1][i - 1], spokenFace(face));
}

void TableAccessibility::lineChanged(QWidget* line) {
    // A message line is called by its text, as it is said; the others by their text as it is.
    if (std::find(messages_.begin(), messages_.end(), line) != messages_.end())
        controls_.setAccessibleName(line, spokenLine(Controls::textOf(line)));

    Q_ASSERT(std::find(readingOrder_.begin(), readingOrder_.end(), line) != readingOrder_.end());
    if (std::find(news_.begin(), news_.end(), line) != news_.end())
        return;
    // The lines of one step of the match change together; they are told as one piece of news
    // once the step is done, not one line at a time.
    if (news_.empty()) {
        QMetaObject::invokeMethod(
            this, [this] { tellNews(); }, Qt::QueuedConnection);
    }
    news_.push_back(line);
}

void TableAccessibility::tellNews() {
    const std::vector<QWidget*> changed = std::exchange(news_, {});
    QStringList said;
    for (QWidget* line : readingOrder_) {
        if (std::find(changed.begin(), changed.end(), line) == changed.end() ||
            !Controls::isShown(line))
            continue;
        const QString text = spokenLine(Controls::textOf(line));
        if (!text.isEmpty())
            said.push_back(text);
    }
    if (!said.isEmpty())
        controls_.announce(table_, said.join(QStringLiteral(". ")));
}

} // namespace quorvane
