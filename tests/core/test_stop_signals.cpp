// SPDX-License-Identifier: GPL-3.0-or-later
// Stopping from outside: signals turn into one call from the event loop, the signals the
// program found are put back, and the whole program, sent SIGTERM in the middle of its
// run, ends as if its window had been closed.
#include "WholeProgram.h"
#include "platform/StopSignals.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace quorvane {
namespace {

void turnEventLoopUntil(const std::function<bool()>& done, int ms = 10000) {
    const QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
}

using Handler = void (*)(int);

Handler handlerOf(int signal) {
    struct sigaction found {};
    ::sigaction(signal, nullptr, &found);
    return found.sa_handler;
}

// Sets a disposition for the test and puts the one before back afterwards.
struct Disposition {
    Disposition(int signal, Handler handler) : signal_(signal) {
        struct sigaction action {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, &before_);
    }
    ~Disposition() { ::sigaction(signal_, &before_, nullptr); }
    int signal_;
    struct sigaction before_ {};
};

extern "C" void testOwnHandler(int) {}

TEST(StopSignals, ASignalBecomesOneCallFromTheEventLoop) {
    // Should a handler be missing, the default would end this test program: keep it safe.
    const Disposition term(SIGTERM, &testOwnHandler);
    const Disposition hangUp(SIGHUP, &testOwnHandler);
    int stops = 0;
    {
        StopSignals signals([&stops] { ++stops; });
        ASSERT_TRUE(signals.isListening());
        ASSERT_EQ(::raise(SIGTERM), 0);
        EXPECT_EQ(stops, 0) << "called from inside the signal handler";
        turnEventLoopUntil([&stops] { return stops > 0; });
        EXPECT_EQ(stops, 1);

        // Caught once: a second SIGTERM would end the program at once; another kind of
        // signal finds the ending under way.
        EXPECT_EQ(handlerOf(SIGTERM), SIG_DFL);
        ASSERT_EQ(::raise(SIGHUP), 0);
        turnEventLoopUntil([] { return false; }, 100);
        EXPECT_EQ(stops, 1);
    }
    EXPECT_EQ(handlerOf(SIGTERM), &testOwnHandler) << "what was found is put back";
}

TEST(StopSignals, PutsBackWhatItFoundAndLeavesIgnoredSignalsIgnored) {
    const Disposition term(SIGTERM, &testOwnHandler);
    const Disposition hangUp(SIGHUP, SIG_IGN); // started under nohup
    {
        StopSignals signals([] {});
        EXPECT_NE(handlerOf(SIGTERM), &testOwnHandler);
        EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
    }
    EXPECT_EQ(handlerOf(SIGTERM), &testOwnHandler);
    EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
}

// ---- the whole program -----------------------------------------------------------------

QList<QJsonObject> readRecording(const QString& path) {
    QList<QJsonObject> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (!line.isEmpty())
            lines << QJsonDocument::fromJson(line).object();
    }
    return lines;
}

TEST(WholeProgram, SentSigtermItEndsAsIfItsWindowWereClosed) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString recording = home.filePath(QStringLiteral("run.jsonl"));
    QProcess game;
    game.setProcessEnvironment(testing::gameEnvironment(home.path()));
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game.start(QStringLiteral(QUORVANE_BINARY),
               {QStringLiteral("--record"), recording, QStringLiteral("--score-file"),
                home.filePath(QStringLiteral("scores.sco")), QStringLiteral("--seed"),
                QStringLiteral("7")});
    ASSERT_TRUE(game.waitForStarted(10000));

    // Once the title screen is up (its sound is asked for), the program is in its loop.
    const auto titleShown = [&recording] {
        for (const QJsonObject& line : readRecording(recording)) {
            if (line.value(QStringLiteral("ev")) == QLatin1String("sound") &&
                line.value(QStringLiteral("name")) == QLatin1String("title"))
                return true;
        }
        return false;
    };
    const QDeadlineTimer deadline(60000); // a sanitizer build starts slowly
    while (!titleShown() && !deadline.hasExpired() && game.state() == QProcess::Running)
        game.waitForFinished(50);
    ASSERT_TRUE(titleShown()) << "the title screen never came up";

    game.terminate(); // SIGTERM
    ASSERT_TRUE(game.waitForFinished(30000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "killed by the signal";
    EXPECT_EQ(game.exitCode(), 0);

    const QList<QJsonObject> lines = readRecording(recording);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last().value(QStringLiteral("ev")).toString(), QStringLiteral("end"));
    const bool doorShut = std::any_of(lines.begin(), lines.end(), [](const QJsonObject& line) {
        return line.value(QStringLiteral("name")) == QLatin1String("doorshut");
    });
    EXPECT_TRUE(doorShut) << "closed as the window closes";

    const QSettings settings(home.filePath(QStringLiteral("config/Quorvane/Quorvane.conf")),
                             QSettings::IniFormat);
    EXPECT_TRUE(settings.contains(QStringLiteral("Settings/MainLeft"))) << "position saved";
}

} // namespace
} // namespace quorvane
