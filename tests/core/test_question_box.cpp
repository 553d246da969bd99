// SPDX-License-Identifier: GPL-3.0-or-later
// A question box stops the match: on the real clock and the real box, nothing of the match
// runs while the box is open, and on the answer the match goes on or is abandoned.
#include "ShellTestApp.h"

#include "platform/RealClock.h"
#include "platform/TestClock.h"
#include "table/DiceTable.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace quorvane {
namespace {

using testing::lineIs;
using testing::ShellOptions;
using testing::ShellTestApp;

void runUntil(const std::function<bool()>& done, int ms = 5000) {
    const QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
}

TEST(ClockHold, TheRealClockRunsNothingWhileHeldThenTheOverdueCallsInDeadlineOrder) {
    RealClock clock;
    std::vector<int> ran;
    std::optional<Clock::Hold> hold(std::in_place, clock);
    const Millis start = clock.now();
    for (const int wait : {30, 5, 15})
        clock.callAt(start + wait, [&ran, wait] { ran.push_back(wait); });
    // Well past every deadline, with the event loop turning all the while.
    runUntil([&clock, start] { return clock.now() >= start + 120; });
    EXPECT_TRUE(ran.empty()) << "a call ran while the clock was held";

    // A call asked during the hold for later than the hold lasts keeps its own time.
    const Millis laterDue = clock.now() + 40;
    std::optional<Millis> laterSeenAt;
    clock.callAt(laterDue, [&clock, &laterSeenAt] { laterSeenAt = clock.now(); });
    hold.reset();
    runUntil([&ran] { return ran.size() == 3; });
    EXPECT_EQ(ran, (std::vector<int>{5, 15, 30}));
    runUntil([&laterSeenAt] { return laterSeenAt.has_value(); });
    ASSERT_TRUE(laterSeenAt.has_value());
    EXPECT_GE(*laterSeenAt, laterDue) << "the hold's end must not bring a later call forward";
}

TEST(ClockHold, TheTestClockHeldOnlyMovesTheTimeAndNestedHoldsEndWithTheLast) {
    TestClock clock;
    std::vector<Millis> seenAt;
    clock.callAt(10, [&] { seenAt.push_back(clock.now()); });
    clock.callAt(20, [&] { seenAt.push_back(clock.now()); });
    {
        const Clock::Hold outer = clock.hold();
        {
            const Clock::Hold inner = clock.hold();
            clock.advance(50);
            EXPECT_FALSE(clock.runUntilIdle(1000)) << "held: nothing may run";
        }
        clock.advance(50);
        EXPECT_TRUE(clock.isHeld());
        EXPECT_TRUE(seenAt.empty());
    }
    EXPECT_FALSE(clock.isHeld());
    clock.settle();
    // Overdue, they run at once, at the time they were let go, in deadline order.
    EXPECT_EQ(seenAt, (std::vector<Millis>{100, 100}));
    EXPECT_EQ(clock.now(), 100);
}

// The program on the wall clock, its questions asked in the real box.
class QuestionBoxTest : public ::testing::Test {
public: // the table of cases below acts on the fixture
    static ShellOptions realOptions() {
        ShellOptions options;
        options.realClock = true;
        options.realQuestionBox = true;
        // The cup's steps come a few times in the half second a box stays open.
        options.realClockSpeed = 4.0;
        return options;
    }

    void SetUp() override { shell.app().start(); }

    QString message(int line) {
        auto* label = shell.control<QLabel>("frmGame", QStringLiteral("Message(%1)").arg(line));
        return label ? label->text() : QString();
    }

    void click(const QString& screen, const QString& name) {
        QWidget* control = shell.control(screen, name);
        ASSERT_NE(control, nullptr) << name.toStdString();
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    }

    // A match under way on the wall clock, its steps coming one after another: the cup
    // shakes for the player's throw-off die.
    void startMatchAndThrow() {
        const DiceTable* table = shell.app().screens().game();
        if (!table || !table->isMatchRunning())
            shell.choose("mnuNewGame");
        ASSERT_TRUE(shell.app().screens().game()->isMatchRunning());
        click("frmGame", "CupStanding");
        const std::size_t before = shell.lineCount();
        runUntil([&] { return shell.lineCount() > before + 2; });
        ASSERT_GT(shell.lineCount(), before + 2) << "the throw has steps on the clock";
    }

    // Once a question box is up, leaves it open for `openMs` of wall-clock time while the
    // event loop turns inside it, then presses `key` on it. Gives up after five seconds
    // without a box.
    void answerNextBox(Qt::Key key, int openMs) {
        auto* poll = new QTimer(&shell.frame());
        poll->setInterval(10);
        QObject::connect(
            poll, &QTimer::timeout, poll, [this, poll, key, openMs, give = QDeadlineTimer(5000)] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box && !give.hasExpired())
                    return;
                poll->stop();
                poll->deleteLater();
                if (!box)
                    return;
                boxText = box->text();
                QTimer::singleShot(openMs, box, [box, key] { QTest::keyClick(box, key); });
            });
        poll->start();
    }

    // The lines from the question's `shown` to its `answered`, both included.
    std::vector<QJsonObject> linesOfTheQuestion(const QString& text) {
        std::vector<QJsonObject> between;
        bool open = false;
        for (const QJsonObject& line : shell.lines()) {
            const bool isIt = lineIs(line, {{"ev", "question"}, {"text", text}});
            if (isIt && line.value("state") == "shown")
                open = true;
            if (open)
                between.push_back(line);
            if (isIt && line.value("state") == "answered")
                break;
        }
        return between;
    }

    ShellTestApp shell{realOptions()};
    QString boxText;
};

TEST_F(QuestionBoxTest, NothingOfTheMatchRunsBehindAnyQuestionAndAfterNoItGoesOn) {
    struct Case {
        const char* question;
        std::function<void(QuestionBoxTest&)> ask;
    };
    const Case cases[] = {
        {"Are you sure you want to start a new game ?",
         [](QuestionBoxTest& t) { t.shell.choose("mnuNewGame"); }},
        {"Are you sure you want to leave Quorvane  ?",
         [](QuestionBoxTest& t) { t.shell.choose("mnuExit"); }},
        // The high scores cover the table; the match goes on underneath.
        {"Are you sure you want to clear all the scores ?",
         [](QuestionBoxTest& t) {
             t.shell.choose("mnuScores");
             t.click("frmScores", "ClearScores");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        ShellTestApp& s = shell;
        startMatchAndThrow();
        answerNextBox(Qt::Key_Escape, 500);
        c.ask(*this);
        EXPECT_EQ(boxText, c.question) << "the real box asked";

        const auto asked = linesOfTheQuestion(c.question);
        ASSERT_EQ(asked.size(), 2u) << "only the question and its answer while the box was up; "
                                    << "first other line: "
                                    << QJsonDocument(asked.size() > 1 ? asked[1] : QJsonObject())
                                           .toJson(QJsonDocument::Compact)
                                           .toStdString();
        EXPECT_EQ(asked[1].value("answer"), "no");

        // No: the same match goes on where it stood, the throw-off die comes to rest.
        const std::size_t answeredAt = s.lineCount();
        runUntil([&] { return message(2).startsWith("YOU ROLLED"); }, 10000);
        EXPECT_TRUE(message(2).startsWith("YOU ROLLED")) << message(2).toStdString();
        EXPECT_GT(s.lineCount(), answeredAt);
        EXPECT_TRUE(s.app().screens().game()->isMatchRunning());
        EXPECT_EQ(s.quits, 0);

        // The next case starts a fresh match from the menu.
        if (s.screen("frmScores"))
            click("frmScores", "ReturnButton");
        answerNextBox(Qt::Key_Return, 0);
        s.choose("mnuNewGame");
        runUntil([&] { return s.control("frmGame", "CupStanding")->isEnabled(); });
    }
}

TEST_F(QuestionBoxTest, AfterYesTheHeldStepsOfTheAbandonedMatchNeverRun) {
    startMatchAndThrow();
    answerNextBox(Qt::Key_Return, 500);
    shell.choose("mnuNewGame");
    const QString question = "Are you sure you want to start a new game ?";
    const auto asked = linesOfTheQuestion(question);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].value("answer"), "yes");

    // The new throw-off waits for the cup; the old throw never finishes behind it.
    QWidget* cup = shell.control("frmGame", "CupStanding");
    runUntil([] { return false; }, 600);
    EXPECT_TRUE(cup->isVisible() && cup->isEnabled());
    EXPECT_EQ(message(2), "");
    EXPECT_TRUE(shell.app().screens().game()->isMatchRunning());
}

TEST_F(QuestionBoxTest, ExitAnsweredYesInTheRealBoxEndsTheProgramWithNothingAfter) {
    startMatchAndThrow();
    answerNextBox(Qt::Key_Return, 500);
    shell.choose("mnuExit");
    EXPECT_EQ(linesOfTheQuestion("Are you sure you want to leave Quorvane  ?").size(), 2u)
        << "nothing ran behind the box";
    EXPECT_EQ(shell.quits, 1);
    const std::size_t atEnd = shell.lineCount();
    EXPECT_TRUE(lineIs(shell.lines().back(), {{"ev", "end"}}));
    runUntil([] { return false; }, 300);
    EXPECT_EQ(shell.lineCount(), atEnd);
}

// After the frame has closed, New Game finds the table but starts nothing.
TEST(AfterShutdown, NewGameStartsNothing) {
    for (const bool duringAQuestion : {false, true}) {
        SCOPED_TRACE(duringAQuestion ? "the frame closes while New Game asks" : "after close");
        ShellTestApp shell;
        shell.app().start();
        shell.choose("mnuNewGame");
        shell.settle();
        DiceTable* table = shell.app().screens().game();
        ASSERT_TRUE(table && table->isMatchRunning());
        if (duringAQuestion) {
            // Asked to stop (a signal, a logout) while the question is up; then Yes.
            shell.app().questions().setAnswerer([&shell](const QString&) {
                shell.frame().close();
                return true;
            });
        } else {
            shell.frame().close();
        }
        shell.choose("mnuNewGame");
        shell.settle();
        shell.clock().advance(60000);
        shell.settle();

        const auto lines = shell.lines();
        bool ended = false;
        for (const QJsonObject& line : lines) {
            // The menu choice and the question's answer are the player's, not the match's.
            const QString ev = line.value("ev").toString();
            if (ended && ev != "question" && ev != "click") {
                ADD_FAILURE() << "after the end: "
                              << QJsonDocument(line).toJson(QJsonDocument::Compact).toStdString();
            }
            ended = ended || line.value("ev") == "end";
        }
        EXPECT_TRUE(ended);
        EXPECT_EQ(shell.clock().pending(), 0u);
    }
}

} // namespace
} // namespace quorvane
