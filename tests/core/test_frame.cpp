// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellTestApp.h"

#include "shell/MainWindow.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using testing::countLines;
using testing::lineIs;
using testing::screenLine;
using testing::ShellTestApp;

// Asks the running platform for its desktop area without task bars, so the frame tests below
// derive the expected centre instead of fixing a screen size. It needs a live application object
// with a primary screen.
QRect workArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Pixels become twips at 15 to one, and the 9600 x 6775 twip frame is then centred in the result.
// The expected values are written out as numbers, so this test pins the arithmetic that the later
// tests take over by calling centredPosition themselves.
TEST(FramePositionTest, DefaultCentresTheOldFrameSizeOnTheWorkAreaInTwips) {
    struct Case {
        QRect workArea;
        FramePosition expected;
    };
    // The second row works out as 1860 * 15 = 27900, (27900 - 9600) / 2 = 9150, plus the 900 twips
    // of the area's left edge. The third gives (9585 - 9600) / 2 = -7.5, which must become -8;
    // cutting off the fraction would give -7.
    const Case cases[] = {
        // (12000 - 9600) / 2 = 1200, (9000 - 6775) / 2 = 1112.5 -> 1112
        {{0, 0, 800, 600}, {1200, 1112}},
        // a task bar on the left and at the top moves the centre with it
        {{60, 30, 1860, 1050}, {60 * 15 + 9150, 30 * 15 + 4487}},
        // a work area smaller than the frame: Int rounds down below zero too
        {{0, 0, 639, 451}, {-8, -5}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(centredPosition(c.workArea), c.expected)
            << c.workArea.width() << "x" << c.workArea.height();
    }
}

// Two stages are checked. A coordinate that is missing or unreadable is replaced by its own
// centred value while the other one is kept; after that, a position that leaves the frame badly
// placed is dropped as a whole, so both coordinates become the centred ones.
TEST(FramePositionTest, StoredNumbersAreUsedAndAnythingElseFallsBackToTheCentre) {
    const QRect work(0, 0, 1920, 1040);
    const QList<QRect> screens{work}; // the work areas of the screens
    // For this 28800 x 15600 twip area the centre is 9600, 4412. No stored value in the table
    // equals either number, so a fallback can't be mistaken for a stored value that was used.
    const FramePosition centred = centredPosition(work);
    struct Case {
        const char* why;
        QVariant left;
        QVariant top;
        FramePosition expected;
    };
    // The edge rows sit one pixel, 15 twips, either side of the limit: 19200 + 9600 is exactly the
    // right edge at 28800 and is kept, while 19215 is refused. The row with top 13500 shows that a
    // visible title bar isn't enough, since just 2100 of the frame's 6775 twips would be above the
    // lower edge.
    const Case cases[] = {
        {"first run: nothing stored", {}, {}, centred},
        {"both stored", "1500", "900", {1500, 900}},
        {"stored with blanks and a fraction", " 1500 ", "907.6", {1500, 908}},
        {"left missing", {}, "900", {centred.left, 900}},
        {"left is not a number", "abc", "900", {centred.left, 900}},
        {"top is empty", "1500", "", {1500, centred.top}},
        {"top is half a number", "1500", "12x", {1500, centred.top}},
        {"both garbage", "left", "top", centred},
        {"absurdly large", "1e300", "0", {centred.left, 0}},
        {"in the work area's far corner", "19200", "8820", {19200, 8820}},
        {"title bar cut by the left edge", "-15", "0", centred},
        {"title bar cut by the right edge", "19215", "0", centred},
        {"title bar above the top edge", "0", "-15", centred},
        {"only a 10 x 10 corner on the screen", "-9450", "-6615", centred},
        {"title bar on, most of the frame below the work area", "0", "13500", centred},
        {"wholly off to the left (monitor gone)", "-9700", "0", centred},
        {"wholly below every screen", "0", "20000", centred},
        {"beyond the right edge", "28800", "0", centred},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(startPosition(c.left, c.top, work, screens), c.expected) << c.why;
    }
    // A second monitor to the right keeps a frame that stands on it, but not one whose title
    // bar straddles the two: the whole title bar must be on one screen's work area.
    const QList<QRect> twoScreens{{0, 0, 1920, 1040}, {1920, 0, 1280, 984}};
    // 30000 twips is pixel 2000, so the 640 pixel wide frame ends at 2640, inside the second
    // screen's 1920 to 3200.
    EXPECT_EQ(startPosition("30000", "1500", work, twoScreens), (FramePosition{30000, 1500}));
    // 27000 twips is pixel 1800, so the frame would run to 2440 across the seam at 1920. The
    // fallback is the centre of the area passed as work, not of the screen nearest to the stored
    // position.
    EXPECT_EQ(startPosition("27000", "1500", work, twoScreens), centred);
    // A task bar along the top: a title bar under it cannot be taken hold of.
    const QList<QRect> underAPanel{{0, 40, 1920, 1040}};
    // 300 twips is pixel 20, above the area's top at 40.
    EXPECT_EQ(startPosition("1500", "300", work, underAPanel), centred);
    // 600 twips is pixel 40, exactly the top edge, which still counts as inside.
    EXPECT_EQ(startPosition("1500", "600", work, underAPanel), (FramePosition{1500, 600}));
}

TEST(FrameTest, FirstRunOpensCentredWithCaptionAndRecordsItsClientArea) {
    ShellTestApp shell;
    shell.app().start();
    MainWindow& frame = shell.frame();
    const FramePosition centred = centredPosition(workArea());
    // The same place is checked in both units: mainPosition() holds twips, pos() holds the pixels
    // the window was really moved to.
    EXPECT_EQ(frame.mainPosition(), centred);
    EXPECT_EQ(frame.pos(), centred.pixels());
    EXPECT_EQ(frame.objectName(), "frmMain");
    EXPECT_EQ(frame.windowTitle(), "Quorvane");
    EXPECT_TRUE(QTest::qWaitFor([&frame] { return !frame.windowIcon().isNull(); }, 5000))
        << "the icon comes once the frame is up";

    const QWidget* client = frame.clientArea();
    EXPECT_EQ(client->size(), QSize(632, 406));
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 for the first row below
    // it.
    EXPECT_EQ(client->y(), frame.menuBar()->geometry().bottom() + 1) << "right under the menu bar";
    EXPECT_EQ(client->palette().color(QPalette::Window), QColor(0, 192, 0));
    // Without this flag a plain child widget doesn't paint its palette's window colour, so the
    // colour check alone would not prove a green background.
    EXPECT_TRUE(client->autoFillBackground());

    const auto lines = shell.lines();
    // Stops the test here if the recording is too short, because the next checks index its first
    // two lines.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(lineIs(lines[0], {{"t", 0},
                                  {"ev", "start"},
                                  {"app", "Quorvane"},
                                  {"version", "1.0.4"},
                                  {"seed", 7},
                                  {"speed", 1}}));
    // The frame's line must directly follow the start line. Its x and y are screen pixels, while
    // client_x and client_y are measured inside the frame.
    EXPECT_TRUE(lineIs(lines[1], {{"ev", "screen"},
                                  {"name", "frmMain"},
                                  {"state", "shown"},
                                  {"x", centred.pixels().x()},
                                  {"y", centred.pixels().y()},
                                  {"client_x", 0},
                                  {"client_y", client->y()}}))
        << QJsonDocument(lines[1]).toJson().toStdString();
}

TEST(FrameTest, OpensWhereItWasLastClosed) {
    ShellTestApp shell({{"Settings/MainLeft", "1500"}, {"Settings/MainTop", "900"}});
    shell.app().start();
    EXPECT_EQ(shell.frame().mainPosition(), (FramePosition{1500, 900}));
    EXPECT_EQ(shell.frame().pos(), QPoint(100, 60));
}

// The two ways to lose a stored position, each with a shell of its own: text that is no number,
// and readable numbers that lie 10000 pixels off to the left and above.
TEST(FrameTest, GarbageOrAPositionOffEveryScreenOpensCentred) {
    const FramePosition centred = centredPosition(workArea());
    for (const ShellTestApp::Stored& stored :
         {ShellTestApp::Stored{{"Settings/MainLeft", "over there"}, {"Settings/MainTop", "?"}},
          ShellTestApp::Stored{{"Settings/MainLeft", "-150000"},
                               {"Settings/MainTop", "-150000"}}}) {
        ShellTestApp shell(stored);
        shell.app().start();
        EXPECT_EQ(shell.frame().mainPosition(), centred) << stored[0].second.toStdString();
        EXPECT_EQ(shell.frame().pos(), centred.pixels());
    }
}

TEST(FrameTest, ResizingTheNormalFrameSpringsBack) {
    ShellTestApp shell;
    shell.app().start();
    MainWindow& frame = shell.frame();
    const QSize normal = frame.size();
    EXPECT_EQ(normal, frame.normalSize());
    // One size larger both ways, one smaller both ways, and one whose height is less than the
    // client area's own 406.
    for (const QSize dragged : {QSize(900, 700), QSize(300, 200), QSize(632, 300)}) {
        frame.resize(dragged);
        // It springs back once the window system has settled, not in the middle of a change.
        EXPECT_TRUE(QTest::qWaitFor([&] { return frame.size() == normal; }, 5000))
            << dragged.width() << "x" << dragged.height();
        EXPECT_EQ(frame.clientArea()->size(), QSize(632, 406));
    }
}

TEST(FrameTest, ClosingInTheNormalStateSavesThePositionInTwips) {
    ShellTestApp shell({{"Settings/MainLeft", "1500"}, {"Settings/MainTop", "900"}});
    shell.app().start();
    // At 15 twips to the pixel, 200 and 120 must be stored as 3000 and 1800. Both differ from the
    // seeded values, so leaving the old settings untouched would fail.
    shell.frame().move(200, 120);
    shell.frame().close();
    EXPECT_EQ(shell.stored("Settings/MainLeft"), "3000");
    EXPECT_EQ(shell.stored("Settings/MainTop"), "1800");
    EXPECT_EQ(shell.quits, 1);
    EXPECT_TRUE(shell.asked.empty());
    const auto lines = shell.lines();
    // Order matters here: the door sound is recorded immediately before the end line, which closes
    // the recording.
    EXPECT_TRUE(lineIs(lines[lines.size() - 2], {{"ev", "sound"}, {"name", "doorshut"}}));
    EXPECT_TRUE(lineIs(lines.back(), {{"ev", "end"}}));
}

TEST(FrameTest, ClosingMaximisedOrMinimisedKeepsThePositionStoredBefore) {
    for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowMinimized}) {
        ShellTestApp shell({{"Settings/MainLeft", "1500"}, {"Settings/MainTop", "900"}});
        shell.app().start();
        shell.frame().setWindowState(state);
        // Lets the change of window state be delivered before the close, so that the frame is
        // closed in that state.
        QCoreApplication::processEvents();
        shell.frame().close();
        EXPECT_EQ(shell.stored("Settings/MainLeft"), "1500") << state;
        EXPECT_EQ(shell.stored("Settings/MainTop"), "900") << state;
        EXPECT_EQ(shell.quits, 1);
    }
}

// While maximised, each screen is shifted by the frame's normal position in pixels, and restoring
// takes the same shift away again.
TEST(FrameTest, MaximisingMovesEveryScreenToWhereTheClientAreaStoodAndRestoringMovesThemBack) {
    ShellTestApp shell({{"Settings/MainLeft", "1500"}, {"Settings/MainTop", "900"}});
    shell.app().start();
    MainWindow& frame = shell.frame();
    shell.choose("mnuInstr");
    shell.choose("mnuAbout");
    const QPoint origin(100, 60); // MainLeft, MainTop in pixels
    QWidget* title = shell.screen("frmSplash");
    QWidget* help = shell.screen("frmHelp");
    QWidget* about = shell.screen("frmAbout");
    ASSERT_TRUE(title && help && about);
    EXPECT_EQ(help->pos(), QPoint(0, 0));
    // This screen doesn't start at the corner, so it tells adding the origin, which gives 251,
    // 172, apart from simply placing every screen at the origin.
    EXPECT_EQ(about->pos(), QPoint(151, 112));

    frame.setWindowState(Qt::WindowMaximized);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.placementOrigin(), origin);
    EXPECT_EQ(title->pos(), origin) << "the title screen moves like every other screen";
    EXPECT_EQ(help->pos(), origin);
    EXPECT_EQ(about->pos(), origin + QPoint(151, 112));

    // A screen loaded while the frame is maximised goes to the same place, and says so.
    const std::size_t before = shell.lineCount();
    shell.choose("mnuOptions");
    QWidget* options = shell.screen("frmOptions");
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->pos(), origin);
    // The recorded position must already include the origin. A screen first shown at 0, 0 and
    // moved afterwards would not match this line.
    EXPECT_EQ(
        countLines(
            shell.linesSince(before),
            {{"ev", "screen"}, {"name", "frmOptions"}, {"state", "shown"}, {"x", 100}, {"y", 60}}),
        1);

    frame.setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.placementOrigin(), QPoint(0, 0));
    // The options screen was loaded while maximised and never stood at the corner before, yet it
    // must lose the shift as well.
    for (QWidget* screen : {title, help, options})
        EXPECT_EQ(screen->pos(), QPoint(0, 0)) << screen->objectName().toStdString();
    EXPECT_EQ(about->pos(), QPoint(151, 112));
    EXPECT_EQ(frame.clientArea()->size(), QSize(632, 406));
}

TEST(FrameTest, TheTitleScreenOpensAtTheCornerEvenWhenTheFrameStartsMaximised) {
    ShellTestApp shell({{"Settings/MainLeft", "1500"}, {"Settings/MainTop", "900"}});
    // The state is set before start(), so the title screen is loaded into a frame that is already
    // maximised.
    shell.frame().setWindowState(Qt::WindowMaximized);
    shell.app().start();
    QCoreApplication::processEvents();
    QWidget* title = shell.screen("frmSplash");
    ASSERT_NE(title, nullptr);
    // Checks the position recorded at the moment of showing, not where the title stands later. It
    // is 0, 0 here, unlike the options screen in the test above, which is recorded at 100, 60 when
    // loaded while maximised.
    EXPECT_EQ(
        countLines(
            shell.lines(),
            {{"ev", "screen"}, {"name", "frmSplash"}, {"state", "shown"}, {"x", 0}, {"y", 0}}),
        1);
}

} // namespace
} // namespace quorvane
