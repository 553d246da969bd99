// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/TableAccessibility.h"

#include "match/MatchState.h"
#include "match/MatchTexts.h"
#include "rules/DieFrames.h"
#include "rules/Faces.h"
#include "rules/Hand.h"
#include "table/TableKeys.h"
#include "table/TableParts.h"
#include "widgets/Accessible.h"
#include "widgets/AccessibleTable.h"
#include "widgets/Controls.h"
#include "widgets/PictureBox.h"

#include <QLabel>
#include <QMetaObject>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <span>
#include <utility>

namespace quorvane {

namespace {

// What the screen reader says, in the player's language.
struct Spoken {
    Q_DECLARE_TR_FUNCTIONS(TableAccessibility)
};

// The entry for `line` among the changed lines.
template <typename Lines> auto findLine(Lines& lines, const QWidget* line) {
    return std::find_if(lines.begin(), lines.end(),
                        [line](const auto& changed) { return changed.line == line; });
}

} // namespace

QString spokenFace(int face) {
    const QString upper = faceNameText(face);
    if (upper.isEmpty())
        return {};
    return upper.left(1) + upper.mid(1).toLower();
}

QString spokenDie(int die, int face, bool held) {
    QString said =
        Spoken::tr("Die %1: %2").arg(die).arg(face == 0 ? Spoken::tr("rolling") : spokenFace(face));
    if (held)
        said += Spoken::tr(", held");
    return said;
}

namespace {

// "King, King, Queen, Jack, King".
QString spokenFaces(const std::array<int, 5>& faces) {
    QStringList said;
    for (int face : faces)
        said.push_back(spokenFace(face));
    return said.join(QStringLiteral(", "));
}

} // namespace

QString spokenThrow(Side side, const std::array<int, 5>& faces) {
    return QStringLiteral("%1 %2: %3")
        .arg(side == Side::First ? Spoken::tr("You threw") : Spoken::tr("PC threw"),
             spokenFaces(faces), spokenHand(evaluateHand(faces).category));
}

QString spokenThrowBy(const QString& player, const std::array<int, 5>& faces) {
    return Spoken::tr("%1 threw %2: %3", "%1 a player's name, %2 the faces, %3 the hand")
        .arg(player, spokenFaces(faces), spokenHand(evaluateHand(faces).category));
}

QString spokenHand(Category category) {
    switch (category) {
    case Category::FiveOfAKind:
        return Spoken::tr("five of a kind");
    case Category::FourOfAKind:
        return Spoken::tr("four of a kind");
    case Category::FullHouse:
        return Spoken::tr("a full house");
    case Category::Straight:
        return Spoken::tr("a straight");
    case Category::ThreeOfAKind:
        return Spoken::tr("three of a kind");
    case Category::TwoPairs:
        return Spoken::tr("two pairs");
    case Category::OnePair:
        return Spoken::tr("one pair");
    case Category::AceHigh:
        return Spoken::tr("ace high");
    case Category::None:
        break;
    }
    return {};
}

QString spokenHold(int die, int face, bool held) {
    return Spoken::tr("Die %1, %2, %3")
        .arg(die)
        .arg(spokenFace(face), held ? Spoken::tr("held") : Spoken::tr("released"));
}

QString spokenScore(int row, Side side, CellNews cell) {
    return spokenScore(row, side == Side::First ? Spoken::tr("you") : Spoken::tr("PC"), cell);
}

QString spokenScore(int row, const QString& who, CellNews cell) {
    if (row == 0) {
        // A side that has won nothing yet has a total of 0.
        return Spoken::tr("Total, %1: %2").arg(who).arg(cell.points);
    }
    const QString points = cell.drawn         ? Spoken::tr("drawn")
                           : cell.points == 0 ? Spoken::tr("blank")
                                              : QString::number(cell.points);
    return Spoken::tr("Round %1, %2: %3").arg(row).arg(who, points);
}

QString spokenTotals(const std::array<int, 2>& totals) {
    return Spoken::tr("Totals: you %1, PC %2")
        .arg(totals[at(Side::First)])
        .arg(totals[at(Side::Second)]);
}

QString spokenTotalsBy(const std::array<QString, 2>& names, const std::array<int, 2>& totals) {
    return Spoken::tr("Totals: %1 %2, %3 %4", "two players' names and totals")
        .arg(names[at(Side::First)], QString::number(totals[at(Side::First)]),
             names[at(Side::Second)], QString::number(totals[at(Side::Second)]));
}

QString spokenLine(const QString& text) {
    static const QRegularExpression stars(QStringLiteral("\\*+"));
    QString said = text;
    said.remove(stars);
    return said.simplified();
}

TableAccessibility::TableAccessibility(QWidget* table, Controls& controls, const TableParts& parts,
                                       const MatchState& state)
    : QObject(table), table_(table), controls_(controls), state_(state) {
    newsTimer_.setSingleShot(true);
    connect(&newsTimer_, &QTimer::timeout, this, &TableAccessibility::tellNews);
    makeAccessible(table_, AccessibleKind::Pane);
    controls_.setAccessibleName(table_, Spoken::tr("Dice table"));
    controls_.setAccessibleDescription(
        table_, Spoken::tr("Space or Enter throws the dice, 1 to 5 hold and release a die, "
                           "N or Enter go on to the next round or a new game"));

    for (int die = 1; die <= 5; ++die) {
        dice_[die - 1] = parts.dice[die - 1];
        // Switch access and voice control hold and release a die as a click would.
        makeAccessible(dice_[die - 1], AccessibleKind::Toggle,
                       {{[this, die] {
                             return state_.held[die - 1] ? QStringLiteral("Release")
                                                         : QStringLiteral("Hold");
                         },
                         [this, die] {
                             clickLikeAKey(controls_, dice_[die - 1], awaitsHolds(state_.awaiting));
                         }}},
                       [this, die] { return state_.held[die - 1]; });
        controls_.setAccessibleDescription(
            dice_[die - 1],
            Spoken::tr("Click or press %1 to hold or release it before the second throw").arg(die));
        dieShows(die, 0);
    }

    cup_ = parts.standingCup();
    makeAccessible(cup_, AccessibleKind::Button,
                   {{[] { return QStringLiteral("Throw"); },
                     [this] { clickLikeAKey(controls_, cup_, awaitsThrow(state_.awaiting)); }}});
    // The cup's swings and its tipping are only the standing cup moving.
    for (QWidget* frame : std::span(parts.cups).subspan(1))
        makeAccessible(frame, AccessibleKind::Decor);
    controls_.setAccessibleDescription(
        cup_, Spoken::tr("Click or press Space or Enter to throw when a throw is awaited"));
    cupClickable(false);

    // The result lines are read first: the last round's outcome comes before the match's,
    // which the first message line gives in the same step.
    for (int line = 1; line <= 4; ++line) {
        QWidget* result = parts.results[line - 1];
        controls_.setAccessibleDescription(result, Spoken::tr("Result line %1").arg(line));
        readingOrder_.push_back(result);
    }
    for (int line = 1; line <= 4; ++line) {
        messages_[line - 1] = parts.messages[line - 1];
        controls_.setAccessibleDescription(messages_[line - 1],
                                           Spoken::tr("Message line %1").arg(line));
        readingOrder_.push_back(messages_[line - 1]);
    }
    readingOrder_.push_back(parts.instructions[0]);
    readingOrder_.push_back(parts.instructions[1]);

    QWidget* newGame = parts.newGame;
    controls_.setAccessibleDescription(newGame,
                                       Spoken::tr("Click or press N or Enter to start a match"));
    QWidget* nextRound = parts.nextRound;
    controls_.setAccessibleDescription(
        nextRound, Spoken::tr("Click or press N or Enter to play the next round"));
    readingOrder_.push_back(newGame);
    readingOrder_.push_back(nextRound);

    for (int row = 0; row <= 20; ++row) {
        for (const Side side : kSides)
            scores_[at(side)][row] = parts.scores[at(side)][row];
        if (row > 0)
            roundShows(row, std::nullopt);
    }
    makeScoreboard(parts);
    totalsShow({});

    for (int row = 1; row <= 2; ++row) {
        for (int i = 1; i <= 5; ++i) {
            QWidget* image = parts.resultDice[row - 1][i - 1];
            resultDice_[row - 1][i - 1] = image;
            makeAccessible(image, AccessibleKind::Picture);
            controls_.setAccessibleDescription(
                image, Spoken::tr("Die %1 of the hand on result line %2").arg(i).arg(row));
        }
    }

    for (std::size_t i = 0; i < newsLines_.size(); ++i) {
        // No control of the game: it has no name of its own and is never on show.
        auto* line = new QWidget(table_);
        line->setFocusPolicy(Qt::NoFocus);
        line->hide();
        makeAccessible(line, AccessibleKind::NewsLine);
        newsLines_[i] = line;
    }
}

// The scoreboard is read as one table, apart from the message lines: a row for each round and
// one for the totals, a column for each side. The table taking the focus says the totals
// through the board's head ("Round"), the one line of the board outside the table; a listener
// reads the rounds by moving through the table, with a screen reader's table commands or, once
// Tab has brought the keyboard to it, with the arrow keys (the table's own keys still work there).
void TableAccessibility::makeScoreboard(const TableParts& parts) {
    board_ = new QWidget(table_);
    // No control of the game: it has no name of its own, covers the board for assistive
    // technology and shows nothing.
    board_->setAttribute(Qt::WA_TransparentForMouseEvents);

    AccessibleGrid grid;
    grid.columnHeaders = {parts.sideHeads[0], parts.sideHeads[1]};
    QRect covered = grid.columnHeaders[0]->geometry() | grid.columnHeaders[1]->geometry();
    const auto addRow = [&](QWidget* header, int row) {
        grid.rowHeaders.push_back(header);
        QWidget* first = scores_[at(Side::First)][row];
        QWidget* second = scores_[at(Side::Second)][row];
        grid.cells.push_back({first, second});
        covered |= header->geometry() | first->geometry() | second->geometry();
    };
    for (int round = 1; round <= 20; ++round) {
        QWidget* number = parts.roundNumbers[round - 1];
        controls_.setAccessibleName(number, Spoken::tr("Round %1").arg(round));
        addRow(number, round);
    }
    // The totals' row is headed by the board's "TOTAL".
    addRow(parts.totalHead, 0);
    board_->setGeometry(covered);
    makeAccessibleTable(board_, std::move(grid));

    boardHead_ = parts.roundHead;
}

void TableAccessibility::dieShows(int die, int frame) {
    frames_[die - 1] = frame;
    const int face = isRestFrame(frame) ? faceOfFrame(frame) : 0;
    controls_.setAccessibleName(dice_[die - 1], spokenDie(die, face, state_.held[die - 1]));
}

void TableAccessibility::dieShows(int die) {
    dieShows(die, frames_[die - 1]);
}

void TableAccessibility::dieHeld(int die, bool held) {
    dieShows(die);
    // Every hold is news, the player's and the computer's, and so is the player's release
    // (the markers that go at the end of a turn go quietly).
    const int frame = frames_[die - 1];
    if (isRestFrame(frame))
        addNews(spokenHold(die, faceOfFrame(frame), held));
}

void TableAccessibility::diceCameToRest() {
    // The throw-off's single die is told by the message lines; this is a throw of a turn.
    if (const auto name = state_.seats.nameOf(state_.currentPlayer))
        addNews(spokenThrowBy(*name, state_.diceValues()));
    else
        addNews(spokenThrow(state_.currentPlayer, state_.diceValues()));
}

void TableAccessibility::cupClickable(bool clickable) {
    controls_.setAccessibleName(cup_, clickable ? Spoken::tr("Dice cup: click to throw")
                                                : Spoken::tr("Dice cup"));
}

QString TableAccessibility::spokenCell(int row, Side side, CellNews cell) const {
    const auto name = state_.seats.nameOf(side);
    return name ? spokenScore(row, *name, cell) : spokenScore(row, side, cell);
}

QString TableAccessibility::totalsSaid(const std::array<int, 2>& totals) const {
    return state_.seats.twoPlayers() ? spokenTotalsBy(state_.seats.names, totals)
                                     : spokenTotals(totals);
}

void TableAccessibility::roundShows(int round, const std::optional<RoundOutcome>& outcome) {
    for (const Side side : kSides) {
        CellNews cell;
        if (outcome) {
            cell.drawn = !outcome->winner;
            cell.points = outcome->winner == side ? outcome->points : 0;
        }
        QWidget* label = scores_[at(side)][round];
        controls_.setAccessibleName(label, spokenCell(round, side, cell));
    }
}

void TableAccessibility::totalsShow(const std::array<int, 2>& totals) {
    bool changed = false;
    for (const Side side : kSides) {
        QWidget* label = scores_[at(side)][0];
        const QString name = spokenCell(0, side, {totals[at(side)], false});
        if (label->accessibleName() == name)
            continue;
        controls_.setAccessibleName(label, name);
        changed = true;
    }
    const QString said = totalsSaid(totals);
    controls_.setAccessibleName(board_, said);
    controls_.setAccessibleName(boardHead_, said);
    // The totals are news when a round has been won, not when a match clears them.
    if (changed && std::ranges::any_of(totals, [](int total) { return total > 0; })) {
        totalsChanged_ = true;
        addNews({});
    }
}

void TableAccessibility::resultDieShows(int row, int i, int face) {
    controls_.setAccessibleName(resultDice_[row - 1][i - 1], spokenFace(face));
}

void TableAccessibility::lineChanged(QWidget* line) {
    const QString spoken = spokenLine(Controls::textOf(line));
    // A message line is called by its text, as it is said; the others by their text as it is.
    if (std::find(messages_.begin(), messages_.end(), line) != messages_.end())
        controls_.setAccessibleName(line, spoken);

    Q_ASSERT(std::find(readingOrder_.begin(), readingOrder_.end(), line) != readingOrder_.end());
    const QString said = Controls::isShown(line) ? spoken : QString();
    const auto changed = findLine(news_, line);
    if (changed == news_.end()) {
        news_.push_back({line, said});
        addNews({});
    } else if (said.isEmpty() && !changed->said.isEmpty()) {
        keepClearedNews();
    } else {
        changed->said = said;
    }
}

// A line cleared before its news was told (the player went straight on to the next round)
// is still told as it was: what the lines said until then joins the news ahead of what comes
// next, in reading order.
void TableAccessibility::keepClearedNews() {
    for (QWidget* line : readingOrder_) {
        const auto changed = findLine(news_, line);
        if (changed != news_.end() && !changed->said.isEmpty())
            happenings_.push_back(changed->said);
    }
    news_.clear();
}

// What changes in one step of the match is told as one piece of news once the step is done,
// not one line at a time; and what follows within a short pause joins it. A screen reader
// that is still busy with the events before drops a focus event when a newer one has come
// (Orca 43 does), so news told in quick succession would be lost but for the last.
void TableAccessibility::addNews(const QString& item) {
    if (!item.isEmpty())
        happenings_.push_back(item);
    if (!std::exchange(newsPending_, true))
        firstPending_.start();
    // Steady news is told at the latest kLongestWait after its first piece.
    if (firstPending_.elapsed() + newsPause() <= kLongestWait.count() || !newsTimer_.isActive())
        newsTimer_.start(newsPause());
}

int TableAccessibility::newsPause() {
    return static_cast<int>(pause().count());
}

std::chrono::milliseconds& TableAccessibility::pause() {
    static std::chrono::milliseconds current = kNewsPause;
    return current;
}

void TableAccessibility::setNewsPause(std::chrono::milliseconds pauseBetweenNews) {
    pause() = pauseBetweenNews;
}

void TableAccessibility::tellNews() {
    newsPending_ = false;
    const std::vector<ChangedLine> changed = std::exchange(news_, {});
    QStringList said;
    for (const QString& item : std::exchange(happenings_, {}))
        said.push_back(item);
    for (QWidget* line : readingOrder_) {
        const auto found = findLine(changed, line);
        if (found != changed.end() && !found->said.isEmpty())
            said.push_back(found->said);
    }
    if (std::exchange(totalsChanged_, false))
        said.push_back(totalsSaid(state_.totals));
    // A player reading another screen over the table is not interrupted by it.
    if (said.isEmpty() || !table_->isVisible() || isCovered())
        return;
    // The two news lines take turns: a screen reader says nothing when the object that takes
    // its focus already has it.
    QWidget* line = newsLines_[static_cast<std::size_t>(nextNewsLine_)];
    nextNewsLine_ = 1 - nextNewsLine_;
    controls_.announce(line, said.join(QStringLiteral(". ")));
}

// The screens lie on top of one another in the frame, the one last raised on top.
bool TableAccessibility::isCovered() const {
    return isScreenCovered(table_);
}

} // namespace quorvane
