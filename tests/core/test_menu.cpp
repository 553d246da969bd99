// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellTestApp.h"

#include "art/PictureStore.h"
#include "table/DiceTable.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using testing::countLines;
using testing::lineIs;
using testing::screenLine;
using testing::ShellTestApp;

// Runs the whole shell inside the test process and checks what its menus, screens and ways of
// closing do. A test acts through a menu choice, a mouse click or a key, then looks at the widgets
// that are showing and at the lines the recording has gained since a count taken before the act.
// The fixture's helpers find the screen on top, read the table's messages and bring a match to a
// known point. The waits of a match are run by moving the shell's clock, and questions are
// answered from a list that must be filled before the act that asks.
const QString kNewGameQuestion = "Are you sure you want to start a new game ?";
// The two spaces before the question mark count: the tests compare the whole string with the
// question that was asked.
const QString kLeaveQuestion = "Are you sure you want to leave Quorvane  ?";

// The program just started: the frame and its title screen.
class MenuTest : public ::testing::Test {
protected:
    // The start has already been recorded when a test body begins, so a test that builds a second
    // ShellTestApp has to call start() on it itself.
    void SetUp() override { shell.app().start(); }

    // Qt keeps child widgets in stacking order and moves a raised one to the end of the list, so
    // the walk goes backwards and the first match is the screen on top. The result is null when no
    // screen is showing.
    QWidget* topScreen() {
        const QObjectList children = shell.frame().clientArea()->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            auto* widget = qobject_cast<QWidget*>(*it);
            // isVisible() also needs every ancestor to be showing, so nothing is found here once
            // the frame itself is hidden.
            if (widget && widget->isVisible() && widget->objectName().startsWith("frm"))
                return widget;
        }
        return nullptr;
    }

    // Without a label to read, the placeholder text makes a comparison fail with something
    // readable instead of crashing on a null pointer.
    QString message(int line) {
        auto* label = shell.control<QLabel>("frmGame", QStringLiteral("Message(%1)").arg(line));
        return label ? label->text() : QStringLiteral("<no table>");
    }

    // Settles after the click, so callers can check the result straight away. A failed ASSERT
    // leaves only this helper: the failure is recorded, but the calling test goes on.
    void clickOn(const QString& screen, const QString& name) {
        QWidget* control = shell.control(screen, name);
        ASSERT_NE(control, nullptr) << name.toStdString();
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
        shell.settle();
    }

    // A match under way: the player has thrown in the throw-off and the computer's die is
    // due a second later.
    void startMatchAndThrowMyDie() {
        shell.choose("mnuNewGame");
        shell.settle();
        ASSERT_TRUE(shell.app().screens().game()->isMatchRunning());
        clickOn("frmGame", "CupStanding");
        // The cup shakes and the die tumbles; then the player's die is named.
        for (int step = 0; step < 200 && !message(2).startsWith("YOU ROLLED"); ++step)
            shell.clock().step(10000);
        // The loop above also gives up after 200 steps, so this tells a die that was named from a
        // wait that ran out.
        ASSERT_TRUE(message(2).startsWith("YOU ROLLED")) << message(2).toStdString();
        // Callers depend on stopping between the two throws. If the computer's die had already
        // been named, there would be no wait left for them to keep, abandon or end.
        ASSERT_EQ(message(3), "PC'S TURN");
    }

    // GoogleTest builds a new fixture object for each test, so no open screen, answer or recorded
    // line is carried from one test to the next.
    ShellTestApp shell;
};

// Goes through both menus in step with the expected table, so the order of the items counts as
// well as their names and captions.
TEST_F(MenuTest, TheMenuBarHoldsTheGameAndHelpMenusWithTheirItems) {
    const QList<QAction*> menus = shell.frame().menuBar()->actions();
    // Has to stop the test when it fails, since the loop below indexes two menus without looking
    // at the size again.
    ASSERT_EQ(menus.size(), 2);
    struct Item {
        const char* name;
        const char* caption;
    };
    const std::vector<std::pair<QString, std::vector<Item>>> expected{
        {"Game",
         {{"mnuNewGame", "New Game"},
          // Who plays: the computer, or two players at this screen.
          {"mnuPlayers", "Players..."},
          {"mnuScores", "High Scores"},
          {"mnuOptions", "Options"},
          {"mnuExit", "Exit"}}},
        // The hint comes after a separator, and only while the player holds; the switch for
        // the review of holds last.
        {"Help",
         {{"mnuInstr", "Instructions"},
          {"Support", "Support"},
          {"mnuAbout", "About"},
          {"mnuHint", "Hint"},
          {"mnuReview", "Review My Holds"}}},
    };
    for (int m = 0; m < 2; ++m) {
        EXPECT_EQ(menus[m]->text(), expected[m].first);
        EXPECT_EQ(menus[m]->objectName(), m == 0 ? "mnuGame" : "mnuHelp");
        QList<QAction*> items = menus[m]->menu()->actions();
        // Separators are actions too and would shift every index after them. They are taken out of
        // a local copy of the list; the menu keeps its own.
        items.removeIf([](const QAction* item) { return item->isSeparator(); });
        ASSERT_EQ(items.size(), qsizetype(expected[m].second.size()));
        for (qsizetype i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i]->objectName(), expected[m].second[std::size_t(i)].name);
            // QAction::text() keeps the ampersand that marks an access key, so equality with the
            // plain caption proves that there is none.
            EXPECT_EQ(items[i]->text(), expected[m].second[std::size_t(i)].caption)
                << "no access keys";
            EXPECT_EQ(items[i]->isEnabled(), items[i]->objectName() != QLatin1String("mnuHint"));
        }
    }
}

// Checks the assigned keys first, then presses one of them, F1, to show that a key press really
// reaches its item.
TEST_F(MenuTest, TheDesktopsUsualKeysChooseTheirItems) {
    const std::vector<std::pair<const char*, QKeySequence>> shortcuts{
        {"mnuNewGame", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"mnuScores", QKeySequence(Qt::CTRL | Qt::Key_H)},
        {"mnuExit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"mnuInstr", QKeySequence(Qt::Key_F1)},
    };
    for (const auto& [name, keys] : shortcuts)
        EXPECT_EQ(shell.frame().menuItem(name)->shortcut(), keys) << name;

    shell.frame().activateWindow();
    // By default a Qt shortcut works only in the active window, so the key press has to wait until
    // the frame is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shell.frame(), 2000));
    const std::size_t before = shell.lineCount();
    QTest::keyClick(&shell.frame(), Qt::Key_F1);
    shell.settle();
    const auto lines = shell.linesSince(before);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lineIs(lines[0], {{"ev", "click"}, {"ctl", "mnuInstr"}, {"taken", true}}));
    EXPECT_EQ(topScreen()->objectName(), "frmHelp");
}

TEST_F(MenuTest, EveryChoiceIsRecordedAsAClickOnTheFrameBeforeItActs) {
    for (const char* item : {"mnuScores", "mnuOptions", "mnuInstr", "Support", "mnuAbout"}) {
        // Counted anew for each item, because the screens opened by earlier items stay open and
        // their lines are already in the recording.
        const std::size_t before = shell.lineCount();
        shell.choose(item);
        const auto lines = shell.linesSince(before);
        ASSERT_GE(lines.size(), 2u) << item;
        EXPECT_TRUE(lineIs(
            lines[0], {{"ev", "click"}, {"screen", "frmMain"}, {"ctl", item}, {"taken", true}}))
            << item;
        // The effect follows the click directly: either the first value set on a loading screen or
        // the screen's own line.
        EXPECT_TRUE(lineIs(lines[1], {{"ev", "set"}}) || lineIs(lines[1], {{"ev", "screen"}}))
            << item;
    }
}

TEST_F(MenuTest, AMouseClickOnAMenuItemIsRecordedOnceAsThatItem) {
    QMenu* game = shell.frame().menuItem("mnuGame")->menu();
    QAction* scores = shell.frame().menuItem("mnuScores");
    // popup() returns at once, where exec() would block until the menu closed, so the test can go
    // on and click in it.
    game->popup(shell.frame().mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(game, 5000));
    const std::size_t before = shell.lineCount();
    // actionGeometry() is in the menu's own coordinates, which is what mouseClick() expects, so
    // the click lands on the item itself.
    QTest::mouseClick(game, Qt::LeftButton, {}, game->actionGeometry(scores).center());
    shell.settle();
    const auto lines = shell.linesSince(before);
    // One click line in all, and the next count shows that it is the one for mnuScores. A second
    // line for the menu itself, or a doubled one, would fail here.
    EXPECT_EQ(countLines(lines, {{"ev", "click"}}), 1);
    EXPECT_EQ(countLines(lines, {{"ev", "click"}, {"screen", "frmMain"}, {"ctl", "mnuScores"}}), 1);
    EXPECT_NE(shell.screen("frmScores"), nullptr);
}

// The first pass opens five screens on top of each other and leaves them open. The second chooses
// them in the same order, so each one is at the bottom of the pile when its turn comes.
TEST_F(MenuTest, EachScreenShownTwiceIsOnlyBroughtToTheFront) {
    const std::vector<std::pair<const char*, const char*>> items{{"mnuScores", "frmScores"},
                                                                 {"mnuOptions", "frmOptions"},
                                                                 {"mnuInstr", "frmHelp"},
                                                                 {"Support", "frmSupport"},
                                                                 {"mnuAbout", "frmAbout"}};
    for (const auto& [item, screen] : items) {
        shell.choose(item);
        QWidget* first = shell.screen(screen);
        ASSERT_NE(first, nullptr) << screen;
        EXPECT_EQ(topScreen(), first);
    }
    // Every screen again, bottom one first: each comes up without loading afresh.
    const std::size_t before = shell.lineCount();
    for (const auto& [item, screen] : items) {
        QWidget* loaded = shell.screen(screen);
        shell.choose(item);
        // The same pointer before and after the choice shows that the loaded screen was kept and
        // not replaced.
        EXPECT_EQ(shell.screen(screen), loaded) << screen;
        EXPECT_EQ(topScreen(), loaded) << screen;
    }
    const auto lines = shell.linesSince(before);
    for (const auto& [item, screen] : items) {
        // The count covers the whole second pass, so a screen brought forward twice, or during
        // another screen's turn, would show up as a count other than one.
        EXPECT_EQ(countLines(lines, screenLine(screen, "front")), 1) << screen;
        EXPECT_EQ(countLines(lines, screenLine(screen, "shown")), 0) << screen;
    }
    EXPECT_EQ(countLines(lines, {{"ev", "set"}}), 0) << "nothing loads again";
}

// Each row names the menu item that opens a screen, the screen, and the button that closes it. The
// screen must be gone after the click, not just hidden.
TEST_F(MenuTest, ReturnAndOkUnloadTheirScreensAndTheNextShowingLoadsAfresh) {
    const std::vector<std::tuple<const char*, const char*, const char*>> screens{
        {"mnuScores", "frmScores", "ReturnButton"},
        {"mnuOptions", "frmOptions", "cmdOK"},
        {"mnuInstr", "frmHelp", "Command1"},
        {"Support", "frmSupport", "cmdOK"},
        {"mnuAbout", "frmAbout", "cmdOK"}};
    for (const auto& [item, screen, button] : screens) {
        shell.choose(item);
        ASSERT_NE(shell.screen(screen), nullptr) << screen;
        const std::size_t before = shell.lineCount();
        clickOn(screen, button);
        EXPECT_EQ(shell.screen(screen), nullptr) << screen;
        EXPECT_EQ(countLines(shell.linesSince(before), screenLine(screen, "unloaded")), 1);
        EXPECT_EQ(topScreen(), shell.screen("frmSplash")) << "the title screen is back on top";

        // Counted after the unloading, so the "shown" line found below can only come from the
        // second opening.
        const std::size_t again = shell.lineCount();
        shell.choose(item);
        EXPECT_EQ(countLines(shell.linesSince(again), screenLine(screen, "shown")), 1) << screen;
        // Closed again for the next row's sake: a screen left open here would be on top after the
        // next one closes, and the check for the title screen would fail.
        clickOn(screen, button);
    }
}

TEST_F(MenuTest, NewGameBeforeTheTableIsOpenOpensItAndStartsWithoutAsking) {
    EXPECT_EQ(shell.app().screens().game(), nullptr);
    const std::size_t before = shell.lineCount();
    shell.choose("mnuNewGame");
    shell.settle();
    DiceTable* table = shell.app().screens().game();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isMatchRunning());
    // No match was running, so there was nothing to abandon and nothing to ask about. The
    // recording is checked for the same at the end.
    EXPECT_TRUE(shell.asked.empty());
    EXPECT_EQ(topScreen(), table);
    EXPECT_EQ(message(1), "LET'S SEE WHO GOES FIRST");
    const auto lines = shell.linesSince(before);
    EXPECT_TRUE(lineIs(lines[0], {{"ev", "click"}, {"ctl", "mnuNewGame"}}));
    EXPECT_EQ(
        countLines(lines,
                   {{"ev", "screen"}, {"name", "frmGame"}, {"state", "shown"}, {"x", 0}, {"y", 0}}),
        1);
    EXPECT_EQ(countLines(lines, {{"ev", "question"}}), 0);
}

// A player quick past the title screen leaves pictures that its idle turns had no time to
// draw; they are all drawn before the first throw can start, never in the middle of one.
TEST_F(MenuTest, EveryPictureIsReadyBeforeAQuickPlayersFirstThrow) {
    const PictureStore& pictures = shell.app().pictures();
    // Looks at the store afresh on each call and returns names, not a count, so a failure lists
    // the pictures that are still missing.
    const auto undrawn = [&] {
        QStringList names;
        for (const QString& name : PictureStore::pictureNames())
            if (!pictures.isDrawn(name))
                names << name;
        return names;
    };
    // Straight from the start, with no turn of the event loop in between.
    QWidget* playGame = shell.control("frmSplash", "PlayGame");
    ASSERT_NE(playGame, nullptr);
    // Clicks directly instead of through clickOn(), whose settle() would give the idle turns a
    // chance to draw the rest.
    QTest::mouseClick(playGame, Qt::LeftButton, {}, playGame->rect().center());
    // Without a picture still to draw at this point, the last check would pass and prove nothing.
    ASSERT_FALSE(undrawn().isEmpty()) << "the idle turns drew everything already";
    QWidget* newGame = shell.control("frmGame", "NewGame");
    ASSERT_NE(newGame, nullptr);
    QTest::mouseClick(newGame, Qt::LeftButton, {}, newGame->rect().center());
    ASSERT_TRUE(shell.app().screens().game()->isMatchRunning());
    EXPECT_EQ(undrawn().join(' ').toStdString(), "");
}

TEST_F(MenuTest, NewGameUnderACoveringScreenStartsOnTheTableWithoutRaisingIt) {
    clickOn("frmSplash", "PlayGame");
    shell.choose("mnuScores");
    QWidget* scores = shell.screen("frmScores");
    ASSERT_NE(scores, nullptr);
    const std::size_t before = shell.lineCount();
    shell.choose("mnuNewGame");
    shell.settle();
    EXPECT_TRUE(shell.app().screens().game()->isMatchRunning());
    EXPECT_TRUE(shell.asked.empty());
    EXPECT_EQ(topScreen(), scores);
    // The state is left out of the pattern, so this rules out a "front" line for the table as well
    // as a "shown" one.
    EXPECT_EQ(countLines(shell.linesSince(before), {{"ev", "screen"}, {"name", "frmGame"}}), 0);
}

TEST_F(MenuTest, NewGameDuringAMatchAnsweredNoLeavesTheMatchAsItWas) {
    startMatchAndThrowMyDie();
    // Has to be set before the choice, because the question is asked and answered inside choose().
    shell.answers = {false};
    shell.choose("mnuNewGame");
    // Comparing the whole list also shows that the question was asked exactly once.
    EXPECT_EQ(shell.asked, std::vector<QString>{kNewGameQuestion});
    EXPECT_TRUE(message(2).startsWith("YOU ROLLED"));
    // Goes well past the second after which the computer's die is due, so the wait must have
    // outlived the question for its throw to appear.
    shell.clock().advance(5000);
    EXPECT_TRUE(message(3).startsWith("PC ROLLED")) << "the computer's throw came as due";
    const auto lines = shell.lines();
    EXPECT_EQ(countLines(lines, {{"ev", "question"},
                                 {"text", kNewGameQuestion},
                                 {"state", "answered"},
                                 {"answer", "no"}}),
              1);
}

TEST_F(MenuTest, NewGameDuringAMatchAnsweredYesAbandonsItAndANewThrowOffWaits) {
    startMatchAndThrowMyDie();
    shell.answers = {true};
    shell.choose("mnuNewGame");
    shell.settle();
    EXPECT_EQ(shell.asked, std::vector<QString>{kNewGameQuestion});
    DiceTable* table = shell.app().screens().game();
    EXPECT_TRUE(table->isMatchRunning());
    EXPECT_EQ(message(1), "LET'S SEE WHO GOES FIRST");
    // An empty line shows that the player's earlier throw, still named here before the question,
    // was cleared with the old match.
    EXPECT_EQ(message(2), "");
    EXPECT_EQ(message(3), "");
    auto* cup = shell.control("frmGame", "CupStanding");
    EXPECT_TRUE(cup->isVisible() && cup->isEnabled()) << "the new throw-off waits for the cup";

    // Nothing of the abandoned match comes back, however long the new one waits.
    const std::size_t before = shell.lineCount();
    // The old match's computer die was due within a second or so. If its wait had survived, a
    // minute would bring it out as new lines or as text in message 3.
    shell.clock().advance(60000);
    shell.settle();
    EXPECT_EQ(shell.linesSince(before).size(), 0u);
    EXPECT_EQ(message(3), "");
}

TEST_F(MenuTest, ExitOutsideAMatchClosesAtOnce) {
    for (const bool tableOpen : {false, true}) {
        // Each round needs a program of its own, because the exit ends it. The fixture's own shell
        // stays untouched.
        ShellTestApp other;
        other.app().start();
        if (tableOpen) {
            QWidget* play = other.control("frmSplash", "PlayGame");
            QTest::mouseClick(play, Qt::LeftButton, {}, play->rect().center());
            ASSERT_FALSE(other.app().screens().game()->isMatchRunning());
        }
        other.choose("mnuExit");
        EXPECT_TRUE(other.asked.empty()) << tableOpen;
        EXPECT_EQ(other.quits, 1);
        EXPECT_FALSE(other.frame().isVisible());
        const auto lines = other.lines();
        // The last three lines are taken from the end, since the number of lines before them
        // depends on whether the table was opened. The order is click, sound, end.
        EXPECT_TRUE(lineIs(lines[lines.size() - 3], {{"ev", "click"}, {"ctl", "mnuExit"}}));
        EXPECT_TRUE(lineIs(lines[lines.size() - 2], {{"ev", "sound"}, {"name", "doorshut"}}));
        EXPECT_TRUE(lineIs(lines.back(), {{"ev", "end"}}));
    }
}

TEST_F(MenuTest, ExitDuringAMatchAsksFirst) {
    startMatchAndThrowMyDie();
    shell.answers = {false};
    shell.choose("mnuExit");
    EXPECT_EQ(shell.asked, std::vector<QString>{kLeaveQuestion});
    EXPECT_EQ(shell.quits, 0);
    EXPECT_TRUE(shell.frame().isVisible());
    EXPECT_TRUE(shell.app().screens().game()->isMatchRunning());

    shell.answers = {true};
    shell.choose("mnuExit");
    // The list keeps growing over both attempts: one question answered no, then a second answered
    // yes.
    EXPECT_EQ(shell.asked.size(), 2u);
    EXPECT_EQ(shell.quits, 1);
    EXPECT_TRUE(lineIs(shell.lines().back(), {{"ev", "end"}}));
}

// Closing the frame takes a different path from mnuExit: no question comes up although a match is
// running, so no answer is prepared.
TEST_F(MenuTest, TheWindowsCloseCommandDuringAMatchNeverAsksAndEndsTheMatch) {
    startMatchAndThrowMyDie();
    shell.frame().close();
    EXPECT_TRUE(shell.asked.empty());
    EXPECT_EQ(shell.quits, 1);
    const auto lines = shell.lines();
    EXPECT_TRUE(lineIs(lines.back(), {{"ev", "end"}}));
    EXPECT_EQ(countLines(lines, {{"ev", "sound"}, {"name", "doorshut"}}), 1);

    // The computer's die was due; it never comes, and nothing else is written.
    const std::size_t atEnd = shell.lineCount();
    // Two minutes is far beyond the time the computer's die was due, so a wait left over from the
    // match would have written something by now.
    shell.clock().advance(120000);
    shell.settle();
    EXPECT_EQ(shell.lineCount(), atEnd);
    EXPECT_EQ(message(3), "PC'S TURN");
    EXPECT_EQ(shell.clock().pending(), 0u) << "no wait of the match is left";
    // A second close (the event loop's own) changes nothing.
    shell.frame().close();
    // Both the recording and the quit count must stand still, so the end line and the quit happen
    // once however often the frame is closed.
    EXPECT_EQ(shell.lineCount(), atEnd);
    EXPECT_EQ(shell.quits, 1);
}

TEST_F(MenuTest, TheTitleScreensButtonsAndThatItNeverComesBack) {
    // The pointer is kept to show later that the title screen stayed loaded under the screens
    // opened over it.
    QWidget* title = shell.screen("frmSplash");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->pos(), QPoint(0, 0));
    EXPECT_EQ(countLines(shell.lines(), {{"ev", "sound"}, {"name", "title"}}), 1);

    // Instructions and Scores open over it; their Return shows it again.
    for (const auto& [button, screen, back] : {std::tuple{"Instructions", "frmHelp", "Command1"},
                                               std::tuple{"Scores", "frmScores", "ReturnButton"}}) {
        clickOn("frmSplash", button);
        EXPECT_EQ(topScreen(), shell.screen(screen)) << button;
        EXPECT_EQ(shell.screen("frmSplash"), title) << "the title screen stays loaded";
        clickOn(screen, back);
        EXPECT_EQ(topScreen(), title);
    }

    const std::size_t before = shell.lineCount();
    clickOn("frmSplash", "PlayGame");
    // Play Game unloads the title screen, where Instructions and Scores only cover it.
    EXPECT_EQ(shell.screen("frmSplash"), nullptr);
    ASSERT_NE(shell.app().screens().game(), nullptr);
    EXPECT_EQ(topScreen(), shell.app().screens().game());
    EXPECT_FALSE(shell.app().screens().game()->isMatchRunning()) << "Play Game opens the table";
    const auto lines = shell.linesSince(before);
    EXPECT_EQ(countLines(lines, screenLine("frmSplash", "unloaded")), 1);
    EXPECT_EQ(countLines(lines, screenLine("frmGame", "shown")), 1);

    // Nothing brings it back.
    shell.app().screens().showTitle();
    shell.settle();
    // Still null after an explicit showTitle(), so the call has no effect once the title screen
    // has been unloaded.
    EXPECT_EQ(shell.screen("frmSplash"), nullptr);

    // Exit on the title screen: ends at once, without a question.
    ShellTestApp other;
    // The fixture's title screen is gone for good by now, so its exit button has to be tried in a
    // second program.
    other.app().start();
    QWidget* exit = other.control("frmSplash", "ExitButton");
    QTest::mouseClick(exit, Qt::LeftButton, {}, exit->rect().center());
    EXPECT_TRUE(other.asked.empty());
    EXPECT_EQ(other.quits, 1);
    EXPECT_TRUE(lineIs(other.lines().back(), {{"ev", "end"}}));
}

// Wraps a task so that a test can see whether it ran to its end. The inner task is held by value
// and lives as long as the wrapper. The flag is a reference and must outlive it. If the wrapper is
// destroyed while waiting, the line after co_await never runs and the flag stays false.
Task<> markWhenDone(Task<> inner, bool& done) {
    co_await std::move(inner);
    done = true;
}

TEST_F(MenuTest, TheHighScoresAtTheEndOfAMatchHoldTheMatchUntilTheResultIsApplied) {
    shell.app().totals() = {120, 80};
    bool done = false;
    Task<> match = markWhenDone(shell.app().screens().showScoresForMatch(), done);
    match.start();
    shell.settle();
    QWidget* scores = shell.screen("frmScores");
    ASSERT_NE(scores, nullptr);
    EXPECT_EQ(topScreen(), scores);
    EXPECT_FALSE(done) << "the match waits for the player's name";

    // Opening it from the menu meanwhile only brings it up; the name entry goes on.
    shell.choose("mnuScores");
    // The same widget means that the name entry in progress was not thrown away by the menu
    // choice.
    EXPECT_EQ(shell.screen("frmScores"), scores);
    EXPECT_FALSE(done);

    auto* name = shell.control<QLineEdit>("frmScores", "NameBox");
    ASSERT_NE(name, nullptr);
    name->setText("Ann");
    clickOn("frmScores", "OKButton");
    // The click on OKButton is what ends the wait inside showScoresForMatch() and lets the wrapper
    // set its flag.
    EXPECT_TRUE(done);
    EXPECT_FALSE(shell.app().totals().waiting());

    // With the screen already open, the next match's result waits for a later opening.
    shell.app().totals() = {90, 100};
    done = false;
    const std::size_t before = shell.lineCount();
    match = markWhenDone(shell.app().screens().showScoresForMatch(), done);
    match.start();
    // Checked right after start() with no settle() between: with the screen already open, the task
    // finishes without waiting for a name.
    EXPECT_TRUE(done);
    EXPECT_TRUE(shell.app().totals().waiting());
    const auto lines = shell.linesSince(before);
    // A single line shows that the open screen was brought forward and nothing in it was set
    // again.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lineIs(lines[0], screenLine("frmScores", "front")));
}

TEST_F(MenuTest, AMatchAbandonedDuringTheNameEntryTakesTheHighScoresWithIt) {
    shell.app().totals() = {120, 80};
    bool done = false;
    Task<> match = markWhenDone(shell.app().screens().showScoresForMatch(), done);
    match.start();
    shell.settle();
    ASSERT_NE(shell.screen("frmScores"), nullptr);
    const std::size_t before = shell.lineCount();
    // Drops the task while it is still waiting for the name. The screen must go with it, and done
    // stays false because the wrapper never resumes.
    match.reset();
    shell.settle();
    EXPECT_FALSE(done);
    EXPECT_EQ(shell.screen("frmScores"), nullptr);
    EXPECT_EQ(countLines(shell.linesSince(before), screenLine("frmScores", "unloaded")), 1);
    // The next showing reads the file afresh.
    shell.choose("mnuScores");
    EXPECT_NE(shell.screen("frmScores"), nullptr);
}

TEST_F(MenuTest, AtStartTheScreensLoadAfterTheFrameAndTheStartLine) {
    const auto lines = shell.lines();
    // Four is the least that fits: the start line, the frame, at least one initial value and the
    // title screen.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_TRUE(lineIs(lines[0], {{"ev", "start"}}));
    EXPECT_TRUE(lineIs(lines[1], screenLine("frmMain", "shown")));
    // Zero can stand for "not found", because the search begins at index 2.
    std::size_t titleShown = 0;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        if (lineIs(lines[i], screenLine("frmSplash", "shown")))
            titleShown = i;
    }
    // Fails both when the title screen was never shown and when it was shown at index 2, with no
    // initial value before it.
    ASSERT_GT(titleShown, 2u) << "the title screen's initial state comes first";
    for (std::size_t i = 2; i < titleShown; ++i)
        EXPECT_TRUE(lineIs(lines[i], {{"ev", "set"}, {"screen", "frmSplash"}}));
}

} // namespace
} // namespace quorvane
