// What a screen reader finds on the dice table and the high-score screen: every control the
// player uses is named and described, the names follow the game, and what the table writes for
// the player is told as news.

#include "MatchDriver.h"

#include "platform/Questions.h"
#include "rules/ScoreTable.h"
#include "scores/ScoreFile.h"
#include "scores/ScoresScreen.h"
#include "table/TableAccessibility.h"

#include <QAccessible>
#include <QBuffer>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <string>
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
        ScoreSide side;
        const char* caption;
        const char* spoken;
    };
    for (const Cell& c : {
             Cell{7, ScoreSide::You, "25", "Round 7, you: 25"},
             Cell{7, ScoreSide::PC, "", "Round 7, PC: blank"},
             Cell{12, ScoreSide::You, "Drawn", "Round 12, you: drawn"},
             Cell{12, ScoreSide::PC, "Round", "Round 12, PC: drawn"},
             Cell{0, ScoreSide::PC, "45", "Total, PC: 45"},
             Cell{0, ScoreSide::You, "", "Total, you: 0"},
         }) {
        EXPECT_EQ(spokenScore(c.row, c.side, QString::fromLatin1(c.caption)), c.spoken);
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

TEST(TableAccessibility, WhatTheTableWritesIsToldAsNewsOnTheTable) {
    MatchDriver d;
    Told told(*d.controls);
    turnToTheEventLoop();
    EXPECT_EQ(described(d.screen), "Click for New Game") << "the table opens waiting for a match";
    told.take();

    ASSERT_TRUE(d.click("NewGame"));
    turnToTheEventLoop();
    // The message line's new name goes out, and the lines of the step as one piece of news.
    EXPECT_GE(told.count("Message(1) name"), 1);
    EXPECT_EQ(told.count("frmGame description"), 1);
    EXPECT_EQ(described(d.screen), "LET'S SEE WHO GOES FIRST. Click on Dice Cup to Roll Dice");
    told.take();

    ASSERT_TRUE(d.throwOff(kAce, kNine));
    ASSERT_TRUE(d.runUntil([&] { return d.message(4) == "YOU MAY GO FIRST"; }));
    turnToTheEventLoop();
    EXPECT_EQ(described(d.screen), "YOU ROLLED AN ACE. PC ROLLED A NINE. YOU MAY GO FIRST");

    ASSERT_TRUE(d.playMyTurn({kAce, kAce, kTen, kTen, kNine}, {true, true, true, true, true}, {}));
    ASSERT_TRUE(
        d.playPcTurn({kNine, kTen, kJack, kQueen, kAce}, {kNine, kTen, kJack, kQueen, kAce}));
    ASSERT_TRUE(d.runUntil([&] { return d.shown("Result2"); }));
    turnToTheEventLoop();
    EXPECT_TRUE(described(d.screen).endsWith(d.text("Result2"))) << "the computer's hand";
    ASSERT_TRUE(d.runUntilNextRound());
    turnToTheEventLoop();
    EXPECT_EQ(described(d.screen), "YOU WIN THIS ROUND. SCORE 4 POINTS. Click for Next Round");
    told.take();

    // The same news again is told again.
    d.controls->announce(d.screen, described(d.screen));
    EXPECT_EQ(told.take(), (std::vector<QString>{"frmGame description"}));
    // A name set to what it already is tells nothing.
    d.controls->setAccessibleName(d.screen, QStringLiteral("Dice table"));
    EXPECT_TRUE(told.take().empty());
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
        screen_ = std::make_unique<ScoresScreen>(nullptr, *controls_, MatchDriver::graphics(),
                                                 clock_, totals_, playerName_, *questions_, path_,
                                                 [] { return QStringLiteral("24/05/2025"); });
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
    EXPECT_EQ(said(control("DateList(0)")), "Row 1 date: 1/1/2020");
    EXPECT_EQ(said(control("ScoreList(1)")), "Row 2 score: 30");
    EXPECT_EQ(said(control("MeGamesWon")), "Games won by you: 3");
    EXPECT_EQ(said(control("PCGamesWon")), "Games won by the PC: 5");
    for (const char* button : {"OKButton", "ClearScores", "ReturnButton"}) {
        EXPECT_EQ(said(control(button)), Controls::textOf(control(button))) << button;
        EXPECT_FALSE(described(control(button)).isEmpty()) << button;
    }

    // A match won with 40 makes the table: the box asks for the name, and the rows' names
    // follow the rows as they move down. The name is typed and entered from the keyboard.
    totals_ = {QStringLiteral("40"), QStringLiteral("20")};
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
