// SPDX-License-Identifier: GPL-3.0-or-later
// The pace: one speed for the game's clock, chosen in Options, kept for the next start, applied
// at once (to what is left of every wait), and overruled for a run by --speed.
#include "ShellTestApp.h"
#include "WholeProgram.h"

#include "platform/ClockScale.h"
#include "platform/RealClock.h"
#include "shell/PaceSetting.h"
#include "widgets/Controls.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using testing::ShellTestApp;

// Checks the game's speed at each level it passes through, from the arithmetic to the running
// program. It begins with exact sums on ClockScale, goes on to a RealClock with calls waiting and
// to the stored setting, and ends with the options screen and the real binary in its own process.
// Normal, Brisk and Fast run at 1, 2 and 4 times. A speed from the command line replaces them for
// the run, while a choice is still stored. Several tests collect in "told" the speeds passed to a
// callback, so a missing or extra call shows.
constexpr std::int64_t kNsPerMs = 1'000'000;

// ---- The clock's scale, exactly ----

TEST(Pace, ScalesWhatIsLeftOfAWaitExactly) {
    // One change of speed during a wait. The game time used up is before times changedAfter; what
    // remains of the 2000 ms is divided by after to give the wall time still to go.
    struct Case {
        const char* what;
        double before;
        Millis changedAfter; // wall ms into a 2000 ms wait begun at wall 0, game time 0
        double after;
        Millis endsAt; // wall ms
    };
    // Fast halfway: 1000 ms at speed 1 use 1000, and the other 1000 at speed 4 take 250, so the
    // end is at 1250. Back to Normal: 125 ms at speed 4 use 500, and the other 1500 at speed 1 end
    // at 1625.
    const Case cases[] = {
        {"Normal throughout", 1.0, 1000, 1.0, 2000},
        {"Brisk from the start", 1.0, 0, 2.0, 1000},
        {"Fast from the start", 1.0, 0, 4.0, 500},
        {"Brisk halfway", 1.0, 1000, 2.0, 1500},
        {"Fast halfway", 1.0, 1000, 4.0, 1250},
        {"back to Normal a quarter in at Fast", 4.0, 125, 1.0, 1625},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ClockScale start{.speed = c.before};
        const std::int64_t changeNs = c.changedAfter * kNsPerMs;
        const ClockScale changed = start.withSpeed(c.after, changeNs);
        // Old and new scale must agree at the moment of the change, so the new speed counts only
        // from there on.
        EXPECT_DOUBLE_EQ(changed.gameMs(changeNs), start.gameMs(changeNs)) << "time never jumps";
        EXPECT_EQ(changed.wallNs(2000), c.endsAt * kNsPerMs);
        // The same end point converted the other way, so the two conversions are checked against
        // each other.
        EXPECT_DOUBLE_EQ(changed.gameMs(c.endsAt * kNsPerMs), 2000.0);
    }
}

// ---- The real clock, changed while calls wait ----

void runUntil(const std::function<bool()>& done) {
    // The limit of 10 s keeps a failed wait from hanging the run. Running out of time is not
    // reported, so callers have to check the condition themselves.
    const QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

TEST(Pace, TheRealClockChangesSpeedWithCallsWaitingAndKeepsTheirDeadlines) {
    RealClock clock;
    EXPECT_EQ(clock.speed(), 1.0);
    const Millis start = clock.now();
    struct Fired {
        Millis deadline, seenAt;
    };
    std::vector<Fired> fired;
    std::vector<Clock::TimerId> ids;
    // 20 s of game time would take 20 s at Normal; at 1000 times it is over at once.
    for (const Millis wait : {20'000, 5, 12'000, 20'000, 15'000}) {
        const Millis deadline = start + wait;
        // The deadline is captured by value, since the loop variable is gone when the call comes.
        // The ids keep the order of the list above, so ids[2] belongs to the 12'000 wait.
        ids.push_back(clock.callAt(deadline, [&clock, &fired, deadline] {
            fired.push_back({deadline, clock.now()});
        }));
    }
    // Lets the 5 ms call come at Normal speed, so the change below meets the other four still
    // waiting.
    runUntil([&fired] { return !fired.empty(); });
    const Millis before = clock.now();
    clock.setSpeed(1000.0);
    EXPECT_GE(clock.now(), before) << "the game's time never goes back";
    EXPECT_EQ(clock.speed(), 1000.0);
    clock.cancel(ids[2]); // found again under its new wall time
    // Five calls less the cancelled one. At 1000 times the longest wait, 20'000, lasts about 20 ms
    // of wall time.
    runUntil([&fired] { return fired.size() == 4; });

    ASSERT_EQ(fired.size(), 4u);
    std::vector<Millis> deadlines;
    for (const Fired& f : fired) {
        EXPECT_GE(f.seenAt, f.deadline) << "no call comes before its deadline";
        deadlines.push_back(f.deadline - start);
    }
    // The order is that of the deadlines, not of the requests: 15'000 was asked for last but comes
    // before both 20'000 calls. Two calls with equal deadlines are both kept.
    EXPECT_EQ(deadlines, (std::vector<Millis>{5, 15'000, 20'000, 20'000}));
}

// ---- The setting ----

class PaceSettingTest : public ::testing::Test {
protected:
    // QSettings cannot be copied; the returned object is built directly in the caller's place.
    QSettings settings() { return QSettings(path_, QSettings::IniFormat); }
    // Must stay declared before path_, whose initializer uses it. The directory is removed
    // together with the fixture.
    QTemporaryDir dir_;
    QString path_ = dir_.filePath(QStringLiteral("Quorvane.conf"));
};

TEST_F(PaceSettingTest, IsKeptBesideTheFramePositionAndReadAtTheNextStart) {
    std::vector<double> told;
    {
        // The inner block ends this object before the next start is imitated, and a QSettings
        // writes its pending changes when it is destroyed.
        QSettings store(path_, QSettings::IniFormat);
        PaceSetting pace(
            store, [&told](double speed) { told.push_back(speed); }, std::nullopt);
        EXPECT_EQ(pace.pace(), Pace::Normal) << "nothing stored";
        pace.choose(Pace::Fast);
        EXPECT_EQ(pace.speed(), 4.0);
        pace.choose(Pace::Brisk);
    }
    // One call from the constructor with the default, then one for each choice.
    EXPECT_EQ(told, (std::vector<double>{1.0, 4.0, 2.0})) << "applied at start and at once";
    EXPECT_EQ(settings().value(QStringLiteral("Settings/Pace")).toString(), "Brisk");

    QSettings again(path_, QSettings::IniFormat);
    told.clear();
    PaceSetting next(
        again, [&told](double speed) { told.push_back(speed); }, std::nullopt);
    EXPECT_EQ(next.pace(), Pace::Brisk);
    EXPECT_EQ(told, (std::vector<double>{2.0}));
}

TEST_F(PaceSettingTest, AnUnknownEntryIsNormal) {
    for (const char* stored : {"Speedy", "", "4", "fast "}) {
        QSettings store(path_, QSettings::IniFormat);
        store.setValue(QStringLiteral("Settings/Pace"), QString::fromLatin1(stored));
        const PaceSetting pace(store, {}, std::nullopt);
        // Letter case and the trailing space do not matter, so "fast " counts as Fast. The number
        // "4" is not taken as a speed, although Fast runs at 4.
        const bool fast = QLatin1String(stored) == QLatin1String("fast ");
        EXPECT_EQ(pace.pace(), fast ? Pace::Fast : Pace::Normal) << stored;
    }
}

TEST_F(PaceSettingTest, SpeedOnTheCommandLineWinsForTheRunAndTheChoiceIsStillKept) {
    QSettings store(path_, QSettings::IniFormat);
    store.setValue(QStringLiteral("Settings/Pace"), QStringLiteral("Fast"));
    std::vector<double> told;
    // 3.0 is the speed of none of the three paces, so it cannot be mistaken for the stored Fast or
    // the chosen Normal.
    PaceSetting pace(
        store, [&told](double speed) { told.push_back(speed); }, 3.0);
    EXPECT_EQ(pace.speed(), 3.0);
    pace.choose(Pace::Normal);
    EXPECT_EQ(pace.speed(), 3.0);
    // Only the constructor's call is there: choosing a pace under a fixed speed stores it without
    // a second call.
    EXPECT_EQ(told, (std::vector<double>{3.0}));
    EXPECT_EQ(settings().value(QStringLiteral("Settings/Pace")).toString(), "Normal");
}

// ---- The options screen ----

QRadioButton* paceOption(ShellTestApp& shell, int i) {
    // Index 0 is Normal, 1 is Brisk and 2 is Fast.
    return shell.control<QRadioButton>(QStringLiteral("frmOptions"),
                                       QStringLiteral("PaceOption(%1)").arg(i));
}

TEST(PaceOptions, ShowTheStoredPaceAndApplyAChoiceAtOnce) {
    // Declared before the shell, because the callback writes to it by reference for as long as the
    // shell lives.
    std::vector<double> told;
    testing::ShellOptions options;
    options.stored = {{QStringLiteral("Settings/Pace"), QStringLiteral("Brisk")}};
    options.clockSpeed = [&told](double speed) { told.push_back(speed); };
    ShellTestApp shell(std::move(options));
    EXPECT_EQ(shell.lines().front()[QStringLiteral("speed")].toDouble(), 2.0)
        << "the recording opens with the speed of the run";
    EXPECT_EQ(told, (std::vector<double>{2.0}));

    shell.choose(QStringLiteral("mnuOptions"));
    ASSERT_NE(paceOption(shell, 0), nullptr);
    const std::array<const char*, 3> captions{"Normal", "Brisk", "Fast"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(paceOption(shell, i)->text(), QLatin1String(captions[i]));
        EXPECT_EQ(paceOption(shell, i)->isChecked(), i == 1);
        EXPECT_FALSE(paceOption(shell, i)->accessibleName().isEmpty());
    }
    EXPECT_EQ(
        Controls::textOf(shell.control(QStringLiteral("frmOptions"), QStringLiteral("lblPace"))),
        "Pace");

    QTest::mouseClick(paceOption(shell, 2), Qt::LeftButton);
    // The new speed arrives with the click itself, before cmdOK is pressed.
    EXPECT_EQ(told.back(), 4.0);
    EXPECT_TRUE(paceOption(shell, 2)->isChecked());
    EXPECT_FALSE(paceOption(shell, 1)->isChecked());
    EXPECT_EQ(shell.stored(QStringLiteral("Settings/Pace")), "Fast");
    EXPECT_EQ(testing::countLines(
                  shell.lines(),
                  {{"ev", "set"}, {"ctl", "PaceOption(2)"}, {"prop", "checked"}, {"value", true}}),
              1);

    // From the keyboard: the arrow keys move along the group and choose.
    QApplication::setActiveWindow(&shell.frame());
    paceOption(shell, 2)->setFocus();
    // Left goes from Fast at index 2 to Brisk at index 1 and checks it, so the speed drops from 4
    // to 2.
    QTest::keyClick(paceOption(shell, 2), Qt::Key_Left);
    EXPECT_TRUE(paceOption(shell, 1)->isChecked());
    EXPECT_EQ(told.back(), 2.0);

    // The sound buttons keep their places and the new group overlaps none of the screen's
    // own controls.
    QWidget* screen = shell.screen(QStringLiteral("frmOptions"));
    EXPECT_EQ(screen->size(), QSize(632, 406));
    EXPECT_EQ(shell.control(QStringLiteral("frmOptions"), QStringLiteral("Option1(1)"))->geometry(),
              QRect(232, 208, 17, 25));
    EXPECT_EQ(shell.control(QStringLiteral("frmOptions"), QStringLiteral("cmdOK"))->geometry(),
              QRect(266, 312, 100, 26));
    // Compares six existing controls with four added ones, 24 pairs in all. Rectangles that only
    // touch do not intersect.
    for (const char* own :
         {"lblTitle", "Option1(0)", "Label1(0)", "Option1(1)", "Label1(1)", "cmdOK"}) {
        const QRect place =
            shell.control(QStringLiteral("frmOptions"), QLatin1String(own))->geometry();
        for (const char* added : {"lblPace", "PaceOption(0)", "PaceOption(1)", "PaceOption(2)"}) {
            EXPECT_FALSE(place.intersects(
                shell.control(QStringLiteral("frmOptions"), QLatin1String(added))->geometry()))
                << own << " and " << added;
        }
    }
}

TEST(PaceOptions, SpeedOnTheCommandLineRulesTheRun) {
    std::vector<double> told;
    testing::ShellOptions options;
    options.stored = {{QStringLiteral("Settings/Pace"), QStringLiteral("Fast")}};
    options.clockSpeed = [&told](double speed) { told.push_back(speed); };
    options.commandLineSpeed = 50.0;
    ShellTestApp shell(std::move(options));
    EXPECT_EQ(shell.lines().front()[QStringLiteral("speed")].toDouble(), 50.0);
    shell.choose(QStringLiteral("mnuOptions"));
    EXPECT_TRUE(paceOption(shell, 2)->isChecked()) << "the stored choice is shown";
    QTest::mouseClick(paceOption(shell, 0), Qt::LeftButton);
    // The click on Normal has reached the store but not the clock, which still runs at 50.
    EXPECT_EQ(told, (std::vector<double>{50.0}));
    EXPECT_EQ(shell.stored(QStringLiteral("Settings/Pace")), "Normal");
}

// ---- The whole program ----

// Starts the program with `arguments` in a home of its own and reads the speed its recording
// opens with.
double speedOfARun(const QTemporaryDir& home, QStringList arguments) {
    const QString recording = home.filePath(QStringLiteral("run.jsonl"));
    // Both runs use the same home, so a recording left by the first would otherwise be read as the
    // second's.
    QFile::remove(recording);
    QProcess game;
    game.setProcessEnvironment(testing::gameEnvironment(home.path()));
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    arguments << QStringLiteral("--record") << recording << QStringLiteral("--score-file")
              << home.filePath(QStringLiteral("scores.sco"));
    game.start(QStringLiteral(QUORVANE_BINARY), arguments);
    // Zero is the speed of no pace, so a program that fails to start also fails the caller's
    // comparison.
    if (!game.waitForStarted(10000))
        return 0;
    double speed = 0;
    const QDeadlineTimer deadline(60000); // a sanitizer build starts slowly
    while (speed == 0 && !deadline.hasExpired() && game.state() == QProcess::Running) {
        // Serves as the pause between two looks at the file, and returns early if the program
        // ends.
        game.waitForFinished(50);
        QFile file(recording);
        const QByteArray first = file.open(QIODevice::ReadOnly) ? file.readLine() : QByteArray();
        // Without its line break the first line may still be half written, so it is parsed only
        // once complete.
        if (first.endsWith('\n'))
            speed = QJsonDocument::fromJson(first).object()[QStringLiteral("speed")].toDouble();
    }
    // Asks the program to close first; it is killed only if it is still running 30 s later.
    game.terminate();
    if (!game.waitForFinished(30000))
        game.kill();
    return speed;
}

TEST(PaceOptions, TheWholeProgramStartsAtTheStoredPaceUnlessSpeedIsGiven) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    {
        // Closed at the end of the block so that the entry is on disk before the program starts
        // and reads it.
        QSettings stored(home.filePath(QStringLiteral("config/Quorvane/Quorvane.conf")),
                         QSettings::IniFormat);
        stored.setValue(QStringLiteral("Settings/Pace"), QStringLiteral("Fast"));
    }
    EXPECT_EQ(speedOfARun(home, {}), 4.0);
    // Fast is still stored in this home, so the 1.0 can only come from the argument.
    EXPECT_EQ(speedOfARun(home, {QStringLiteral("--speed"), QStringLiteral("1")}), 1.0);
}

} // namespace
} // namespace quorvane
