// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds on the dice table and the high-score screen: every control the
// player uses is named and described, the names follow the game, and what the table writes for
// the player is told as news.

#include "MatchDriver.h"
#include "ShellTestApp.h"

#include "rules/ScoreTable.h"
#include "scores/ScoreFile.h"
#include "scores/ScoresScreen.h"
#include "shell/ScreenHost.h"
#include "table/TableAccessibility.h"
#include "widgets/Accessible.h"
#include "widgets/Questions.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QBuffer>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace quorvane::test {
namespace {

QString said(QWidget* control, QAccessible::Text what = QAccessible::Name) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    if (!face) {
        ADD_FAILURE() << "no accessible interface for " << control->objectName().toStdString();
        return {};
    }
    return face->text(what);
}
QString described(QWidget* control) {
    return said(control, QAccessible::Description);
}

// What Controls told the accessibility layer, as "Message(1) name", "frmGame description".
class Told {
public:
    explicit Told(Controls& controls) {
        QObject::connect(&controls, &Controls::accessibleChanged, &controls,
                         [this](QWidget* control, QAccessible::Event change) {
                             told_.push_back(control->objectName() +
                                             (change == QAccessible::NameChanged
                                                  ? QStringLiteral(" name")
                                                  : QStringLiteral(" description")));
                         });
    }
    std::vector<QString> take() { return std::exchange(told_, {}); }
    int count(const QString& what) const {
        return static_cast<int>(std::count(told_.begin(), told_.end(), what));
    }

private:
    std::vector<QString> told_;
};

// News is told once the program turns to its event loop.
void turnToTheEventLoop() {
    QCoreApplication::processEvents();
}

TEST(TableAccessibility, TheWordsForFacesDiceScoresAndLines) {
    EXPECT_EQ(spokenFace(kNine), "Nine");
    EXPECT_EQ(spokenFace(kAce), "Ace");
    EXPECT_EQ(spokenDie(3, kKing, false), "Die 3: King");
    EXPECT_EQ(spokenDie(3, kKing, true), "Die 3: King, held");
    EXPECT_EQ(spokenDie(1, 0, false), "Die 1: rolling");
    struct Cell {
        int row;
        Side side;
        CellNews shows;
        const char* spoken;
    };
    for (const Cell& c : {
             Cell{7, Side::First, {25, false}, "Round 7, you: 25"},
             Cell{7, Side::Second, {0, false}, "Round 7, PC: blank"},
             Cell{12, Side::First, {0, true}, "Round 12, you: drawn"},
             Cell{12, Side::Second, {0, true}, "Round 12, PC: drawn"},
             Cell{0, Side::Second, {45, false}, "Total, PC: 45"},
             Cell{0, Side::First, {0, false}, "Total, you: 0"},
         }) {
        EXPECT_EQ(spokenScore(c.row, c.side, c.shows), c.spoken);
    }
    EXPECT_EQ(spokenLine("*****    YOUR  TURN    *****"), "YOUR TURN");
    EXPECT_EQ(spokenLine("*****     YOU  WIN     *****"), "YOU WIN");
    EXPECT_EQ(spokenLine("SCORE  25 POINTS"), "SCORE 25 POINTS");
    EXPECT_EQ(spokenLine("ROUND  7"), "ROUND 7");
}

TEST(TableAccessibility, TheTableAndEveryControlThePlayerUsesAreNamedAndDescribed) {
    // The load puts the dice on the rest frames of groups 1 to 5: ACE, TEN, JACK, NINE, KING.
    MatchDriver d({groupDraw(1), groupDraw(2), groupDraw(3), groupDraw(4), groupDraw(5)});
    EXPECT_EQ(said(d.screen), "Dice table");
    EXPECT_FALSE(described(d.screen).isEmpty());

    const std::array<const char*, 5> dice{"Die 1: Ace", "Die 2: Ten", "Die 3: Jack", "Die 4: Nine",
                                          "Die 5: King"};
    for (int die = 1; die <= 5; ++die) {
        EXPECT_EQ(said(d.control(dieName(die))), dice[die - 1]);
        EXPECT_TRUE(described(d.control(dieName(die))).contains(QString::number(die)));
    }
    EXPECT_EQ(said(d.control(kCup)), "Dice cup");
    EXPECT_FALSE(described(d.control(kCup)).isEmpty());
    for (const char* button : {"NewGame", "NextRound"}) {
        EXPECT_EQ(said(d.control(button)), d.text(button)) << button;
        EXPECT_FALSE(described(d.control(button)).isEmpty()) << button;
    }
    EXPECT_EQ(said(d.control("NewGame")), "Click for New Game");
    EXPECT_EQ(said(d.control("UserScore(1)")), "Round 1, you: blank");
    EXPECT_EQ(said(d.control("PCScore(20)")), "Round 20, PC: blank");
    EXPECT_EQ(said(d.control("UserScore(0)")), "Total, you: 0");
}

// One round played: the names of the dice, the cup, the lines and the scoreboard follow it.
TEST(TableAccessibility, NamesFollowTheMatch) {
    MatchDriver d;
    ASSERT_TRUE(d.click("NewGame"));
    EXPECT_EQ(said(d.control(kCup)), "Dice cup: click to throw");
    EXPECT_EQ(said(d.control("Message(1)")), "LET'S SEE WHO GOES FIRST");
    EXPECT_EQ(said(d.control("Instruction2")), "Click on Dice Cup to Roll Dice");
    ASSERT_TRUE(d.throwOff(kAce, kNine));
    EXPECT_EQ(said(d.control(kCup)), "Dice cup") << "not while the die rolls";
    ASSERT_TRUE(d.runUntil([&] { return !d.message(2).isEmpty(); }));
    EXPECT_EQ(said(d.control("Message(2)")), "YOU ROLLED AN ACE");

    ASSERT_TRUE(d.runUntilCupClickable());
    EXPECT_EQ(d.message(2), kMyTurnBanner);
    EXPECT_EQ(said(d.control("Message(2)")), "YOUR TURN") << "the stars are not read out";
    d.scriptFaces({kKing, kKing, kKing, kQueen, kJack});
    ASSERT_TRUE(d.click(kCup));
    d.run(2920 + 10); // the cup has thrown; die 1 tumbles
    EXPECT_EQ(said(d.control(dieName(1))), "Die 1: rolling");
    ASSERT_TRUE(d.runUntilCupClickable());
    EXPECT_EQ(said(d.control(dieName(1))), "Die 1: King");
    EXPECT_EQ(said(d.control(dieName(4))), "Die 4: Queen");
    EXPECT_EQ(said(d.control("Message(3)")), "FIRST DICE ROLL");

    ASSERT_TRUE(d.click(dieName(3)));
    EXPECT_EQ(said(d.control(dieName(3))), "Die 3: King, held");
    ASSERT_TRUE(d.click(dieName(3)));
    EXPECT_EQ(said(d.control(dieName(3))), "Die 3: King");
    for (int die = 1; die <= 3; ++die) {
        ASSERT_TRUE(d.click(dieName(die)));
    }
    d.scriptFaces({0, 0, 0, kAce, kAce});
    ASSERT_TRUE(d.click(kCup));
    ASSERT_TRUE(d.runUntil([&] { return d.shown("Result1"); }));
    EXPECT_EQ(said(d.control("Result1")), "YOU THREW A FULL HOUSE");
    EXPECT_EQ(said(d.control("Result1Pic(1)")), "King");
    EXPECT_EQ(said(d.control("Result1Pic(5)")), "Ace");
    EXPECT_EQ(said(d.control(dieName(3))), "Die 3: King") << "holds end with the turn";

    // The computer, with a straight, loses the round to the full house.
    ASSERT_TRUE(
        d.playPcTurn({kNine, kTen, kJack, kQueen, kAce}, {kNine, kTen, kJack, kQueen, kAce}));
    ASSERT_TRUE(d.runUntilNextRound());
    EXPECT_EQ(d.text("UserScore(1)"), "20");
    EXPECT_EQ(said(d.control("UserScore(1)")), "Round 1, you: 20");
    EXPECT_EQ(said(d.control("PCScore(1)")), "Round 1, PC: blank");
    EXPECT_EQ(said(d.control("UserScore(0)")), "Total, you: 20");
    EXPECT_EQ(said(d.control("NextRound")), "Click for Next Round");
}

// The scoreboard is one table for assistive technology: a row for each round and one for the
// totals, a column for each side, every cell with its row and column headers. Its cells are
// not loose lines of the dice table beside the message lines, which a screen reader would read
// out all together as the table takes the focus; what the table says besides its lines is
// the totals.
TEST(TableAccessibility, TheScoreboardIsOneTableOfRoundsAndSides) {
    MatchDriver d;
    QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(d.screen);
    QAccessibleInterface* board = nullptr;
    QStringList loose;
    QStringList looseWords;
    for (int i = 0; i < pane->childCount(); ++i) {
        QAccessibleInterface* part = pane->child(i);
        if (part->role() == QAccessible::Table) {
            EXPECT_EQ(board, nullptr) << "one table";
            board = part;
            continue;
        }
        loose.push_back(part->object()->objectName());
        if (part->role() == QAccessible::StaticText)
            looseWords.push_back(part->text(QAccessible::Name));
    }
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->parent(), pane);
    for (const char* part : {"UserScore(0)", "PCScore(7)", "UserScore(20)", "WinNo(21)", "WinNo(5)",
                             "Label2", "Label3", "Label5(6)"})
        EXPECT_FALSE(loose.contains(QLatin1String(part))) << part;
    for (const char* line : {"Message(1)", "Result3", "Instruction2", "NewGame", "Label1"})
        EXPECT_TRUE(loose.contains(QLatin1String(line))) << line;
    EXPECT_TRUE(looseWords.contains("Totals: you 0, PC 0")) << looseWords.join(" | ").toStdString();

    QAccessibleTableInterface* grid = board->tableInterface();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 21);
    ASSERT_EQ(grid->columnCount(), 2);
    EXPECT_EQ(grid->columnDescription(0), "YOU");
    EXPECT_EQ(grid->columnDescription(1), "PC");
    const auto rowName = [](int row) {
        return row == 20 ? QStringLiteral("TOTAL") : QStringLiteral("Round %1").arg(row + 1);
    };
    for (int row = 0; row < 21; ++row) {
        EXPECT_EQ(grid->rowDescription(row), rowName(row));
        for (int column = 0; column < 2; ++column) {
            QAccessibleInterface* cell = grid->cellAt(row, column);
            ASSERT_NE(cell, nullptr) << row << "," << column;
            const int scoreRow = row == 20 ? 0 : row + 1;
            EXPECT_EQ(
                cell->object()->objectName(),
                QStringLiteral("%1(%2)").arg(column == 0 ? "UserScore" : "PCScore").arg(scoreRow));
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_EQ(cell->parent(), board);
            EXPECT_EQ(board->child(board->indexOfChild(cell)), cell);
            QAccessibleTableCellInterface* place = cell->tableCellInterface();
            ASSERT_NE(place, nullptr);
            EXPECT_EQ(place->rowIndex(), row);
            EXPECT_EQ(place->columnIndex(), column);
            EXPECT_EQ(place->table(), board);
            ASSERT_EQ(place->rowHeaderCells().size(), 1);
            ASSERT_EQ(place->columnHeaderCells().size(), 1);
            QAccessibleInterface* rowHeader = place->rowHeaderCells().front();
            EXPECT_EQ(rowHeader->text(QAccessible::Name), rowName(row));
            EXPECT_EQ(rowHeader->role(), QAccessible::RowHeader);
            EXPECT_EQ(rowHeader->parent(), board);
            EXPECT_EQ(place->columnHeaderCells().front()->text(QAccessible::Name),
                      column == 0 ? "YOU" : "PC");
        }
    }
    EXPECT_EQ(grid->cellAt(21, 0), nullptr);
    EXPECT_EQ(grid->cellAt(0, 2), nullptr);

    // A round won with two pairs: the cells of round 1 and of the totals say it, and so does
    // the table besides its lines.
    ASSERT_TRUE(d.click("NewGame"));
    ASSERT_TRUE(d.throwOff(kAce, kNine));
    ASSERT_TRUE(d.playMyTurn({kAce, kAce, kTen, kTen, kNine}, {true, true, true, true, true}, {}));
    ASSERT_TRUE(
        d.playPcTurn({kNine, kTen, kJack, kQueen, kAce}, {kNine, kTen, kJack, kQueen, kAce}));
    ASSERT_TRUE(d.runUntilNextRound());
    EXPECT_EQ(grid->cellAt(0, 0)->text(QAccessible::Name), "Round 1, you: 4");
    EXPECT_EQ(grid->cellAt(0, 1)->text(QAccessible::Name), "Round 1, PC: blank");
    EXPECT_EQ(grid->cellAt(1, 0)->text(QAccessible::Name), "Round 2, you: blank");
    EXPECT_EQ(grid->cellAt(20, 0)->text(QAccessible::Name), "Total, you: 4");
    EXPECT_EQ(grid->cellAt(20, 1)->text(QAccessible::Name), "Total, PC: 0");
    EXPECT_EQ(board->text(QAccessible::Name), "Totals: you 4, PC 0");
    looseWords.clear();
    for (int i = 0; i < pane->childCount(); ++i) {
        if (pane->child(i)->role() == QAccessible::StaticText)
            looseWords.push_back(pane->child(i)->text(QAccessible::Name));
    }
    EXPECT_TRUE(looseWords.contains("Totals: you 4, PC 0")) << looseWords.join(" | ").toStdString();
    EXPECT_TRUE(looseWords.contains("YOU WIN THIS ROUND")) << looseWords.join(" | ").toStdString();
    for (const QString& words : looseWords)
        EXPECT_FALSE(words.startsWith(QLatin1String("Round "))) << words.toStdString();
}

// The news a screen reader is given: each piece goes to one of the table's two news lines,
// which takes the screen reader's focus (see Controls::announce).
class News {
public:
    explicit News(Controls& controls) {
        QObject::connect(&controls, &Controls::accessibleChanged, &controls,
                         [this](QWidget* control, QAccessible::Event change) {
                             if (change == QAccessible::Focus)
                                 told_.push_back({control, said(control)});
                         });
    }
    std::vector<QString> take() {
        std::vector<QString> texts;
        for (const auto& [line, text] : std::exchange(told_, {}))
            texts.push_back(text);
        return texts;
    }
    std::vector<QWidget*> lines() const {
        std::vector<QWidget*> where;
        for (const auto& [line, text] : told_)
            where.push_back(line);
        return where;
    }

private:
    std::vector<std::pair<QWidget*, QString>> told_;
};

bool anyContains(const std::vector<QString>& texts, const QString& part) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const QString& text) { return text.contains(part); });
}

TEST(TableAccessibility, WhatTheTableWritesIsToldAsNews) {
    MatchDriver d;
    News news(*d.controls);
    turnToTheEventLoop();
    EXPECT_EQ(news.take(), (std::vector<QString>{"Click for New Game"}))
        << "the table opens waiting for a match";

    ASSERT_TRUE(d.click("NewGame"));
    turnToTheEventLoop();
    // The lines of one step go out as one piece of news.
    EXPECT_EQ(news.take(),
              (std::vector<QString>{"LET'S SEE WHO GOES FIRST. Click on Dice Cup to Roll Dice"}));

    ASSERT_TRUE(d.throwOff(kAce, kNine));
    ASSERT_TRUE(d.runUntil([&] { return d.message(4) == "YOU MAY GO FIRST"; }));
    turnToTheEventLoop();
    const std::vector<QString> throwOff = news.take();
    ASSERT_FALSE(throwOff.empty());
    EXPECT_EQ(throwOff.back(), "YOU ROLLED AN ACE. PC ROLLED A NINE. YOU MAY GO FIRST");
    EXPECT_FALSE(anyContains(throwOff, "threw")) << "the single die is told by the lines";

    ASSERT_TRUE(d.playMyTurn({kAce, kAce, kTen, kTen, kNine}, {true, true, true, true, true}, {}));
    ASSERT_TRUE(
        d.playPcTurn({kNine, kTen, kJack, kQueen, kAce}, {kNine, kTen, kJack, kQueen, kAce}));
    ASSERT_TRUE(d.runUntilNextRound());
    turnToTheEventLoop();
    // The news of the round, in the order it happened (the test clock runs it all between two
    // turns of the event loop, so here it comes as one piece).
    const std::vector<QString> told = news.take();
    const QString round = QStringList(told.begin(), told.end()).join(QStringLiteral(" | "));
    qsizetype from = 0;
    const auto next = [&](const QString& part) {
        const qsizetype at = round.indexOf(part, from);
        EXPECT_GE(at, from) << part.toStdString() << " after " << round.left(from).toStdString();
        from = at < 0 ? from : at + part.size();
    };
    next("You threw Ace, Ace, Ten, Ten, Nine: two pairs");
    next("Die 1, Ace, held. Die 2, Ace, held. Die 3, Ten, held. Die 4, Ten, held. "
         "Die 5, Nine, held");
    next("PC threw Nine, Ten, Jack, Queen, Ace: ace high");
    next("YOU WIN THIS ROUND. SCORE 4 POINTS");
    next("Click for Next Round. Totals: you 4, PC 0");

    // The same news again is told again.
    ASSERT_TRUE(d.click("NextRound"));
    turnToTheEventLoop();
    const std::vector<QWidget*> lines = news.lines();
    ASSERT_FALSE(lines.empty());
    news.take();
    d.controls->announce(lines.back(), "again");
    d.controls->announce(lines.back(), "again");
    EXPECT_EQ(news.take(), (std::vector<QString>{"again", "again"}));
}

// A player who goes straight on to the next round, before the news of the last one is told,
// still hears how it ended, and before what the next round brings.
TEST(TableAccessibility, TheNewsOfARoundIsToldWhenThePlayerGoesStraightOn) {
    MatchDriver d;
    News news(*d.controls);
    ASSERT_TRUE(d.click("NewGame"));
    ASSERT_TRUE(d.throwOff(kAce, kNine));
    ASSERT_TRUE(d.playMyTurn({kAce, kAce, kTen, kTen, kNine}, {true, true, true, true, true}, {}));
    ASSERT_TRUE(
        d.playPcTurn({kNine, kTen, kJack, kQueen, kAce}, {kNine, kTen, kJack, kQueen, kAce}));
    ASSERT_TRUE(d.runUntilNextRound());
    ASSERT_TRUE(d.click("NextRound"));
    ASSERT_TRUE(d.runUntil([&] { return d.message(1).startsWith(QLatin1String("ROUND")); }));
    const QString nextRound = spokenLine(d.message(1));
    turnToTheEventLoop();
    const std::vector<QString> told = news.take();
    const QString heard = QStringList(told.begin(), told.end()).join(QStringLiteral(" | "));
    const qsizetype result = heard.indexOf(QStringLiteral("YOU WIN THIS ROUND. SCORE 4 POINTS"));
    EXPECT_GE(result, 0) << heard.toStdString();
    EXPECT_GT(heard.indexOf(nextRound, result), result) << heard.toStdString();
}

// One turn of each side, step by step: what a player hears, in order, and nothing of the
// tumbling faces.
TEST(TableAccessibility, EachThrowHoldAndReleaseIsToldAsItHappens) {
    MatchDriver d;
    ASSERT_TRUE(d.click("NewGame"));
    ASSERT_TRUE(d.throwOff(kNine, kAce));
    News news(*d.controls);

    // The computer opens: its two throws, what it holds between them, and its hand.
    d.scriptFaces({kKing, kKing, kNine, kTen, kJack});
    ASSERT_TRUE(d.runUntil([&] { return d.pcHasDecided(); }));
    turnToTheEventLoop();
    // Where the dice came to rest, then what the computer holds.
    EXPECT_TRUE(anyContains(news.take(), "PC threw King, King, Nine, Ten, Jack: one pair. "
                                         "Die 1, King, held. Die 2, King, held"));
    ASSERT_TRUE(d.pcThrowsAgain({0, 0, kKing, kAce, kAce}));
    ASSERT_TRUE(d.runUntilCupClickable());
    turnToTheEventLoop();
    std::vector<QString> heard = news.take();
    EXPECT_TRUE(anyContains(heard, "PC threw King, King, King, Ace, Ace: a full house"));
    EXPECT_TRUE(anyContains(heard, "PC THREW A FULL HOUSE"));
    EXPECT_FALSE(anyContains(heard, "rolling")) << "only where the dice come to rest";
    EXPECT_FALSE(anyContains(heard, "released")) << "the markers leaving with the turn are no news";

    // The player throws, holds two dice, lets one go again, and throws the rest.
    d.scriptFaces({kQueen, kQueen, kQueen, kTen, kAce});
    ASSERT_TRUE(d.click(kCup));
    ASSERT_TRUE(d.runUntilCupClickable());
    turnToTheEventLoop();
    heard = news.take();
    EXPECT_TRUE(anyContains(heard, "You threw Queen, Queen, Queen, Ten, Ace: three of a kind"));
    ASSERT_TRUE(d.click(dieName(2)));
    turnToTheEventLoop();
    ASSERT_TRUE(d.click(dieName(5)));
    turnToTheEventLoop();
    ASSERT_TRUE(d.click(dieName(5)));
    turnToTheEventLoop();
    // A screen reader keeps quiet when what takes its focus has it already: the news goes to
    // the table's two news lines in turn.
    const std::vector<QWidget*> lines = news.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_NE(lines[1], lines[2]);
    EXPECT_EQ(news.take(), (std::vector<QString>{"Die 2, Queen, held", "Die 5, Ace, held",
                                                 "Die 5, Ace, released"}));
}

// A player reading another screen over the table is not interrupted by the match beneath.
TEST(TableAccessibility, NoNewsWhileAnotherScreenLiesOverTheTable) {
    MatchDriver d;
    ASSERT_TRUE(d.click("NewGame"));
    ASSERT_TRUE(d.throwOff(kAce, kNine));
    auto* cover = new QWidget(d.host.get());
    cover->setObjectName(QStringLiteral("frmHelp"));
    cover->setGeometry(d.screen->geometry());
    cover->show();
    News news(*d.controls);
    ASSERT_TRUE(d.runUntilCupClickable());
    turnToTheEventLoop();
    EXPECT_TRUE(news.take().empty());
    delete cover;
    d.scriptFaces({kNine, kTen, kJack, kQueen, kKing});
    ASSERT_TRUE(d.click(kCup));
    ASSERT_TRUE(d.runUntilCupClickable());
    turnToTheEventLoop();
    EXPECT_TRUE(anyContains(news.take(), "You threw Nine, Ten, Jack, Queen, King: a straight"));
}

// Switch access and voice control: the dice and the cup are controls with actions that do
// what a click does, when a click would be taken; the pictures only for show are left out.
TEST(TableAccessibility, TheDiceAndTheCupAreWorkedByTheirActions) {
    MatchDriver d;
    const auto face = [&](const QString& name) {
        return QAccessible::queryAccessibleInterface(d.control(name));
    };
    const auto actions = [&](const QString& name) {
        return face(name)->actionInterface()->actionNames();
    };
    EXPECT_EQ(face(kCup)->role(), QAccessible::Button);
    EXPECT_EQ(actions(kCup), QStringList{"Throw"});
    for (int die = 1; die <= 5; ++die) {
        EXPECT_EQ(face(dieName(die))->role(), QAccessible::CheckBox);
        EXPECT_EQ(actions(dieName(die)), QStringList{"Hold"});
    }
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(d.screen);
    EXPECT_EQ(table->role(), QAccessible::Pane);
    QStringList inTree;
    for (int i = 0; i < table->childCount(); ++i)
        inTree.push_back(table->child(i)->object()->objectName());
    for (const char* frame : {"CupCentre", "CupLeft", "CupRight", "CupThrow"})
        EXPECT_FALSE(inTree.contains(QLatin1String(frame))) << frame;
    EXPECT_TRUE(inTree.contains(kCup));
    EXPECT_EQ(table->indexOfChild(face(kCup)), inTree.indexOf(kCup));

    // Before a match the cup's action is refused, as a click would be, and recorded so.
    std::size_t from = d.mark();
    face(kCup)->actionInterface()->doAction("Throw");
    d.clock.settle();
    EXPECT_EQ(d.briefsSince(from), (std::vector<QString>{"click:CupStanding:false"}));

    ASSERT_TRUE(d.click("NewGame"));
    d.scriptSingleDie(kAce);
    d.scriptSingleDie(kNine);
    face(kCup)->actionInterface()->doAction("Throw");
    d.clock.settle();
    ASSERT_TRUE(d.runUntilCupClickable());
    d.scriptFaces({kKing, kKing, kQueen, kJack, kKing});
    face(kCup)->actionInterface()->doAction("Throw");
    ASSERT_TRUE(d.runUntilCupClickable());

    from = d.mark();
    face(dieName(2))->actionInterface()->doAction("Hold");
    d.clock.settle();
    EXPECT_TRUE(d.held(2));
    EXPECT_TRUE(face(dieName(2))->state().checked);
    EXPECT_EQ(actions(dieName(2)), QStringList{"Release"});
    face(dieName(2))->actionInterface()->doAction("Release");
    d.clock.settle();
    EXPECT_FALSE(d.held(2));
    EXPECT_FALSE(face(dieName(2))->state().checked);
    EXPECT_EQ(d.briefsSince(from),
              (std::vector<QString>{"click:Dice(2):true", heldName(2) + ".visible=true",
                                    "click:Dice(2):true", heldName(2) + ".visible=false"}));
    face(dieName(1))->actionInterface()->doAction("Hold");
    d.scriptFaces({0, kAce, kAce, kAce, kAce});
    face(kCup)->actionInterface()->doAction("Throw");
    ASSERT_TRUE(d.runUntil([&] { return d.shown("Result1"); }));
    EXPECT_EQ(d.text("Result1"), "YOU THREW FOUR OF A KIND");
}

// ---- the high-score screen ----

class ScoresAccessibility : public ::testing::Test {
protected:
    ScoresAccessibility() {
        auto buffer = std::make_unique<QBuffer>();
        buffer->open(QIODevice::WriteOnly);
        log_ = buffer.get();
        recorder_ = std::make_unique<Recorder>(std::move(buffer), clock_);
        controls_ = std::make_unique<Controls>(recorder_.get());
        questions_ =
            std::make_unique<Questions>(recorder_.get(), [](const QString&) { return true; });
    }

    void open() {
        update_.reset();
        screen_ = std::make_unique<ScoresScreen>(nullptr, *controls_, MatchDriver::pictures(),
                                                 clock_, totals_, playerName_, *questions_, path_,
                                                 [] { return QStringLiteral("24/05/2025"); });
        makeAccessible(screen_.get(), AccessibleKind::Pane); // as the screen host shows it
        screen_->show();
        update_ = screen_->applyWaitingResult();
        update_.start();
        clock_.settle();
    }
    QWidget* control(const QString& name) const {
        auto* found = screen_->findChild<QWidget*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QString row(int i) const { return said(control(QStringLiteral("NameList(%1)").arg(i))); }
    qsizetype recordedClicks(const char* control) const {
        return log_->data().count(QByteArray(R"("ev":"click","screen":"frmScores","ctl":")") +
                                  control + R"(","taken":true)");
    }

    QTemporaryDir dir_;
    const QString path_ = dir_.filePath(QStringLiteral("Quorvane.sco"));
    TestClock clock_;
    QBuffer* log_ = nullptr; // owned by the recorder
    std::unique_ptr<Recorder> recorder_;
    std::unique_ptr<Controls> controls_;
    std::unique_ptr<Questions> questions_;
    MatchTotals totals_;
    QString playerName_;
    std::unique_ptr<ScoresScreen> screen_;
    Task<> update_; // goes before the screen that handed it out
};

TEST_F(ScoresAccessibility, RowsCountersAndTheNameEntryAreNamed) {
    ScoreTable table;
    table.meGamesWon = "3";
    table.pcGamesWon = "5";
    table.rows[0] = {"ANN", "1/1/2020", "50"};
    table.rows[1] = {"PC", "2/1/2020", "30"};
    ASSERT_TRUE(writeScoreFile(path_, table).ok);
    open();

    EXPECT_EQ(row(0), "Row 1: ANN, 1/1/2020, 50");
    EXPECT_EQ(row(1), "Row 2: PC, 2/1/2020, 30");
    EXPECT_EQ(row(2), "Row 3: empty");
    // The dates and scores are read with their rows, not again on their own.
    QAccessibleInterface* screen = QAccessible::queryAccessibleInterface(screen_.get());
    ASSERT_NE(screen, nullptr);
    for (const char* cell : {"NameList(0)", "DateList(0)", "ScoreList(1)"}) {
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(control(cell));
        EXPECT_EQ(screen->indexOfChild(found) >= 0, cell == std::string_view("NameList(0)"))
            << cell;
    }
    EXPECT_EQ(said(control("MeGamesWon")), "Games won by you: 3");
    EXPECT_EQ(said(control("PCGamesWon")), "Games won by the PC: 5");
    for (const char* button : {"OKButton", "ClearScores", "ReturnButton"}) {
        EXPECT_EQ(said(control(button)), Controls::textOf(control(button))) << button;
        EXPECT_FALSE(described(control(button)).isEmpty()) << button;
    }

    // A match won with 40 makes the table: the box asks for the name, and the rows' names
    // follow the rows as they move down. The name is typed and entered from the keyboard.
    totals_ = {40, 20};
    open();
    auto* box = static_cast<QLineEdit*>(control("NameBox"));
    EXPECT_EQ(said(box), "Your name");
    EXPECT_EQ(described(box), "You have a New High Score of 40. Type your name then click OK.");
    QTest::keyClicks(box, QStringLiteral("Zoe"));
    QTest::keyClick(box, Qt::Key_Tab);
    QWidget* ok = control("OKButton");
    ASSERT_EQ(screen_->focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Space);
    clock_.settle();
    EXPECT_EQ(recordedClicks("OKButton"), 1) << "Space on OK is recorded as its click";
    EXPECT_EQ(row(0), "Row 1: ANN, 1/1/2020, 50");
    EXPECT_EQ(row(1), "Row 2: Zoe, 24/05/2025, 40");
    EXPECT_EQ(row(2), "Row 3: PC, 2/1/2020, 30");
    EXPECT_EQ(said(control("MeGamesWon")), "Games won by you: 4");
}

} // namespace
} // namespace quorvane::test

namespace quorvane::test {
namespace {

QAccessibleInterface* faceOf(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control);
}

// Every screen carries its caption as its accessible name; the title screen's buttons are
// named by their word alone, and its logo is left out of the tree.
TEST(ScreenAccessibility, EveryScreenIsNamedByItsCaption) {
    testing::ShellTestApp program;
    program.app().start();
    program.settle();
    QWidget* title = program.screen(QStringLiteral("frmSplash"));
    ASSERT_NE(title, nullptr);
    for (const char* button : {"Instructions", "PlayGame", "Scores", "ExitButton"}) {
        const QString name = said(program.control(QStringLiteral("frmSplash"), button));
        EXPECT_FALSE(name.contains(QLatin1Char('\n'))) << button;
        EXPECT_EQ(
            name,
            Controls::textOf(program.control(QStringLiteral("frmSplash"), button)).simplified());
    }
    QAccessibleInterface* frame =
        faceOf(program.control(QStringLiteral("frmSplash"), QStringLiteral("fraMainFrame")));
    for (int i = 0; i < frame->childCount(); ++i)
        EXPECT_NE(frame->child(i)->object()->objectName(), QStringLiteral("picLogo"));

    const std::pair<const char*, const char*> screens[] = {
        {"mnuNewGame", "frmGame"}, {"mnuScores", "frmScores"}, {"mnuInstr", "frmHelp"},
        {"mnuAbout", "frmAbout"},  {"Support", "frmSupport"},  {"mnuOptions", "frmOptions"},
    };
    EXPECT_EQ(said(title), "Quorvane");
    for (const auto& [item, name] : screens) {
        program.choose(QString::fromLatin1(item));
        program.settle();
        QWidget* screen = program.screen(QString::fromLatin1(name));
        ASSERT_NE(screen, nullptr) << name;
        EXPECT_EQ(said(screen), ScreenHost::caption(QString::fromLatin1(name))) << name;
        EXPECT_FALSE(said(screen).isEmpty()) << name;
        EXPECT_EQ(faceOf(screen)->role(), QAccessible::Pane) << name;
    }
}

// The option buttons are named by their labels, and their Toggle action chooses as a click
// does: the setting changes and the other button lets go.
TEST(ScreenAccessibility, TheOptionButtonsAreNamedAndToggledByTheirAction) {
    testing::ShellTestApp program;
    program.app().start();
    program.choose(QStringLiteral("mnuOptions"));
    program.settle();
    auto* off = program.control<QAbstractButton>(QStringLiteral("frmOptions"),
                                                 QStringLiteral("Option1(0)"));
    auto* on = program.control<QAbstractButton>(QStringLiteral("frmOptions"),
                                                QStringLiteral("Option1(1)"));
    EXPECT_EQ(said(off), "Sounds Off");
    EXPECT_EQ(said(on), "Sounds On");
    ASSERT_TRUE(program.app().sound().isOn());
    ASSERT_TRUE(faceOf(off)->actionInterface()->actionNames().contains("Toggle"));

    faceOf(off)->actionInterface()->doAction(QStringLiteral("Toggle"));
    program.settle();
    EXPECT_FALSE(program.app().sound().isOn());
    EXPECT_TRUE(off->isChecked());
    EXPECT_FALSE(on->isChecked());
    EXPECT_TRUE(faceOf(off)->state().checked);
    EXPECT_FALSE(faceOf(on)->state().checked);

    faceOf(on)->actionInterface()->doAction(QStringLiteral("Toggle"));
    program.settle();
    EXPECT_TRUE(program.app().sound().isOn());
    EXPECT_FALSE(off->isChecked());
    EXPECT_TRUE(on->isChecked());
}

// The support screen's two addresses are links that take the focus and open with Enter,
// Space or their action.
TEST(ScreenAccessibility, TheSupportLinksOpenFromTheKeyboardAndByTheirAction) {
    testing::ShellOptions options;
    options.linksFromSettings = true;
    options.publisherLinks = Links{QStringLiteral("support@velmora.example.org"),
                                   QStringLiteral("https://velmora.example.org/")};
    testing::ShellTestApp program(std::move(options));
    program.app().start();
    program.choose(QStringLiteral("Support"));
    program.settle();
    QWidget* mail = program.control(QStringLiteral("frmSupport"), QStringLiteral("Label4"));
    QWidget* web = program.control(QStringLiteral("frmSupport"), QStringLiteral("Label6"));
    for (QWidget* link : {mail, web}) {
        EXPECT_EQ(faceOf(link)->role(), QAccessible::Link);
        EXPECT_TRUE(link->focusPolicy() & Qt::TabFocus);
    }
    QTest::keyClick(mail, Qt::Key_Return);
    QTest::keyClick(web, Qt::Key_Space);
    faceOf(mail)->actionInterface()->doAction(QStringLiteral("Press"));
    program.settle();
    ASSERT_EQ(program.opened.size(), 3u);
    EXPECT_EQ(program.opened[0].scheme(), "mailto");
    EXPECT_TRUE(program.opened[1].scheme().startsWith("http"));
    EXPECT_EQ(program.opened[2].scheme(), "mailto");
}

// OK with the name box empty is refused, and the keyboard goes back to the box, so that the
// next typing is not lost.
TEST_F(ScoresAccessibility, AnEmptyNameSendsTheKeyboardBackToTheNameBox) {
    totals_ = {40, 20};
    open();
    auto* box = static_cast<QLineEdit*>(control("NameBox"));
    ASSERT_EQ(screen_->focusWidget(), box);
    ASSERT_TRUE(box->text().isEmpty());
    QTest::keyClick(box, Qt::Key_Tab);
    QWidget* ok = control("OKButton");
    ASSERT_EQ(screen_->focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Space);
    clock_.settle();
    EXPECT_EQ(screen_->focusWidget(), box);
    EXPECT_TRUE(box->isVisible());
    QTest::keyClicks(screen_->focusWidget(), QStringLiteral("Ann"));
    QTest::keyClick(screen_->focusWidget(), Qt::Key_Return);
    clock_.settle();
    EXPECT_EQ(row(0), "Row 1: Ann, 24/05/2025, 40");
}

} // namespace
} // namespace quorvane::test
