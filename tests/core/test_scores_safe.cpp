// SPDX-License-Identifier: GPL-3.0-or-later
// The high scores against the real thing: a real file-size limit and (as root) a full tmpfs,
// kill -9 in the middle of saves, a second process saving the same file, a FIFO, links and
// unreadable files; the recording into a pipe whose reader goes away and into /dev/full.
// Second processes are this test program started again in a child role (runTestChild below)
// or the game itself; every wait is bounded.

#include "SampleScores.h"
#include "TestFiles.h"
#include "WholeProgram.h"
#include "art/PictureStore.h"
#include "match/MatchState.h"
#include "platform/Recorder.h"
#include "platform/Task.h"
#include "platform/TestClock.h"
#include "rules/ScoreFormat.h"
#include "rules/ScoreTable.h"
#include "scores/NameValidator.h"
#include "scores/ScoreFile.h"
#include "scores/ScoresScreen.h"
#include "widgets/Controls.h"
#include "widgets/PictureBox.h"
#include "widgets/Questions.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace quorvane {
namespace {
using testing::fileBytes;
using testing::gameEnvironment;
using testing::putBytes;

const char* const kToday = "1/1/2025";

// ---- the child roles ----------------------------------------------------------------------

QString childEnv(const char* name) {
    return qEnvironmentVariable(name);
}

// The high-score screen of a finished match, as the game shows it: the result applied, the
// name typed and OK clicked (or Clear Scores answered yes). Prints what the screen told the
// player about the file, or nothing.
int childScreen(const QString& path) {
    TestClock clock;
    Controls controls(nullptr);
    Questions questions(nullptr, [](const QString&) { return true; });
    const PictureStore pictures(1.0);
    MatchTotals totals{childEnv("QUORVANE_CHILD_MY"), childEnv("QUORVANE_CHILD_PC")};
    QString playerName;
    ScoresScreen screen(nullptr, controls, pictures, clock, totals, playerName, questions, path,
                        [] { return QString::fromLatin1(kToday); });
    screen.show();
    Task<> update = screen.applyWaitingResult();
    update.start();
    clock.settle();
    if (auto* box = screen.findChild<QLineEdit*>(QStringLiteral("NameBox")); box->isVisible()) {
        box->setText(childEnv("QUORVANE_CHILD_NAME"));
        screen.findChild<PictureButton*>(QStringLiteral("OKButton"))->click();
        clock.settle();
    }
    if (qEnvironmentVariableIsSet("QUORVANE_CHILD_CLEAR")) {
        screen.findChild<PictureButton*>(QStringLiteral("ClearScores"))->click();
        clock.settle();
    }
    const auto* message = screen.findChild<QLabel*>(QStringLiteral("ScoreFileMessage"));
    if (!message->isHidden())
        std::cout << message->text().toStdString() << std::flush;
    return update.done() ? 0 : 4;
}

// Saves one match result onto the file as it stands, as the screen does.
int childSave(const QString& path) {
    const std::string my = childEnv("QUORVANE_CHILD_MY").toStdString();
    const std::string pc = childEnv("QUORVANE_CHILD_PC").toStdString();
    const std::string name = childEnv("QUORVANE_CHILD_NAME").toStdString();
    const ScoreFileWrite written = updateScoreFile(
        path, clearedTable(), [&](ScoreTable& table) { applyResult(table, my, pc, name, kToday); });
    return written.ok ? 0 : 3;
}

// Saves two tables in turn until killed; says "saving" once it has started.
int childSaveLoop(const QString& path) {
    const ScoreTable tables[2] = {[] {
                                      ScoreTable a;
                                      a.meGamesWon = "1";
                                      a.rows[0] = {"Ann", kToday, "100"};
                                      return a;
                                  }(),
                                  [] {
                                      ScoreTable b;
                                      b.pcGamesWon = "2";
                                      b.rows[0] = {"PC", kToday, "200"};
                                      b.rows[1] = {"Bea", kToday, "150"};
                                      return b;
                                  }()};
    std::cout << "saving" << std::endl;
    for (int i = 0;; i = 1 - i)
        updateScoreFile(path, clearedTable(), [&](ScoreTable& table) { table = tables[i]; });
}

// Holds the lock beside the file until killed.
int childHoldLock(const QString& path) {
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(5000))
        return 5;
    std::cout << "locked" << std::endl;
    QThread::sleep(60);
    return 0;
}

} // namespace
} // namespace quorvane

int runTestChild() {
    using namespace quorvane;
    const QByteArray role = qgetenv("QUORVANE_TEST_CHILD");
    if (role.isEmpty())
        return -1;
    if (const QString limit = childEnv("QUORVANE_CHILD_FSIZE"); !limit.isEmpty()) {
        // Past the limit a write fails with EFBIG instead of killing the process.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit bytes{limit.toULongLong(), limit.toULongLong()};
        if (::setrlimit(RLIMIT_FSIZE, &bytes) != 0)
            return 6;
    }
    const QString path = childEnv("QUORVANE_CHILD_PATH");
    if (role == "screen")
        return childScreen(path);
    if (role == "save")
        return childSave(path);
    if (role == "save-loop")
        return childSaveLoop(path);
    if (role == "hold-lock")
        return childHoldLock(path);
    return 7;
}

namespace quorvane {
namespace {
using testing::sampleTable;

QByteArray sampleBytes() {
    return QByteArray::fromStdString(writeScoreText(sampleTable()));
}

// What this test program prints and how it ended, as a child in `role`.
struct ChildRun {
    bool finished = false;
    int exitCode = -1;
    QString out;
    QStringList errLines;
};

QProcessEnvironment childEnvironment(const char* role, const QString& path,
                                     const QList<std::pair<QString, QString>>& more) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUORVANE_TEST_CHILD"), QString::fromLatin1(role));
    environment.insert(QStringLiteral("QUORVANE_CHILD_PATH"), path);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const auto& [name, value] : more)
        environment.insert(name, value);
    return environment;
}

ChildRun runChild(const char* role, const QString& path,
                  const QList<std::pair<QString, QString>>& more = {}) {
    QProcess child;
    child.setProcessEnvironment(childEnvironment(role, path, more));
    child.start(QCoreApplication::applicationFilePath(), {});
    ChildRun run;
    if (!child.waitForStarted(10000))
        return run;
    run.finished = child.waitForFinished(60000);
    if (!run.finished) {
        child.kill();
        child.waitForFinished(5000);
        return run;
    }
    run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    run.out = QString::fromUtf8(child.readAllStandardOutput());
    for (const QString& line : QString::fromUtf8(child.readAllStandardError()).split('\n')) {
        if (line.startsWith(QLatin1String("Quorvane:")))
            run.errLines << line;
    }
    return run;
}

QStringList leftovers(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeAll(QStringLiteral("Quorvane.sco"));
    return names;
}

class ScoresSafe : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("Quorvane.sco"));
    }
    QTemporaryDir dir_;
    QString path_;
};

// ---- a full disk --------------------------------------------------------------------------

TEST_F(ScoresSafe, AFileSizeLimitKeepsTheOldFileByteForByteAndThePlayerIsTold) {
    struct Case {
        const char* what;
        const char* limit;
        bool clear;
    };
    const Case cases[] = {
        {"nothing may be written", "0", false},
        {"the file is cut short", "100", false},
        {"clear scores", "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putBytes(path_, sampleBytes());
        QList<std::pair<QString, QString>> env{{"QUORVANE_CHILD_FSIZE", c.limit},
                                               {"QUORVANE_CHILD_MY", "300"},
                                               {"QUORVANE_CHILD_PC", "120"},
                                               {"QUORVANE_CHILD_NAME", "Cy"}};
        if (c.clear)
            env.append(std::pair<QString, QString>("QUORVANE_CHILD_CLEAR", "1"));
        const ChildRun run = runChild("screen", path_, env);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(fileBytes(path_), sampleBytes()) << "the old file stays byte for byte";
        EXPECT_EQ(leftovers(dir_.path()), QStringList{}) << "no temporary is left";
        EXPECT_TRUE(run.out.startsWith(QLatin1String("The scores could not be saved: ")))
            << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(QLatin1String("File too large"))) << run.out.toStdString();
        ASSERT_EQ(run.errLines.size(), c.clear ? 2 : 1)
            << "one line on stderr for each save: " << run.errLines.join('|').toStdString();
        EXPECT_TRUE(run.errLines.front().contains(path_));
    }
}

// A small tmpfs needs root (CI runs as root); elsewhere the size limit above stands for it.
TEST_F(ScoresSafe, AFullTmpfsKeepsTheOldFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a tmpfs needs root";
    const QString mountPoint = dir_.filePath(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    if (::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "this machine does not let root mount a tmpfs";
    struct Unmount {
        QByteArray at;
        ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
    } unmount{QFile::encodeName(mountPoint)};

    const QString path = QDir(mountPoint).filePath(QStringLiteral("Quorvane.sco"));
    putBytes(path, sampleBytes());
    {
        QFile filler(QDir(mountPoint).filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
    }
    for (const auto& change : std::vector<std::function<void(ScoreTable&)>>{
             [](ScoreTable& table) { applyResult(table, "300", "20", std::string("Cy"), kToday); },
             [](ScoreTable& table) { table = clearedTable(); }}) {
        const ScoreFileWrite written = updateScoreFile(path, clearedTable(), change);
        EXPECT_FALSE(written.ok);
        EXPECT_EQ(written.error, QString::fromLocal8Bit(std::strerror(ENOSPC)));
        EXPECT_EQ(fileBytes(path), sampleBytes());
        QStringList names = leftovers(mountPoint);
        names.removeAll(QStringLiteral("filler"));
        EXPECT_EQ(names, QStringList{});
    }
}

// ---- kill -9 while saving ------------------------------------------------------------------

TEST_F(ScoresSafe, KilledInTheMiddleOfSavesTheFileIsAlwaysWhole) {
    ScoreTable a;
    a.meGamesWon = "1";
    a.rows[0] = {"Ann", kToday, "100"};
    ScoreTable b;
    b.pcGamesWon = "2";
    b.rows[0] = {"PC", kToday, "200"};
    b.rows[1] = {"Bea", kToday, "150"};
    const QByteArray textA = QByteArray::fromStdString(writeScoreText(a));
    const QByteArray textB = QByteArray::fromStdString(writeScoreText(b));
    putBytes(path_, textA);

    constexpr int kKills = 25;
    int killedMidway = 0;
    for (int round = 0; round < kKills; ++round) {
        QProcess child;
        child.setProcessEnvironment(childEnvironment("save-loop", path_, {}));
        child.start(QCoreApplication::applicationFilePath(), {});
        ASSERT_TRUE(child.waitForStarted(10000));
        ASSERT_TRUE(child.waitForReadyRead(30000)) << "the saving never started";
        QThread::usleep(QRandomGenerator::global()->bounded(20000));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(10000));
        killedMidway += child.exitStatus() == QProcess::CrashExit;
        const QByteArray now = fileBytes(path_);
        ASSERT_TRUE(now == textA || now == textB) << "round " << round << ": " << now.constData();
    }
    EXPECT_EQ(killedMidway, kKills);
    // What a kill between writing and renaming left, and the dead copy's lock, are no bar to
    // the next save, and the leftovers go at the next start.
    ASSERT_TRUE(updateScoreFile(path_, clearedTable(), [&](ScoreTable& table) { table = a; }).ok);
    EXPECT_EQ(fileBytes(path_), textA);
    removeStaleTemporaries(path_, 0);
    EXPECT_EQ(leftovers(dir_.path()), QStringList{});
}

// ---- two copies of the game ----------------------------------------------------------------

class TwoCopies : public ScoresSafe {
protected:
    static void SetUpTestSuite() { pictures_ = std::make_unique<PictureStore>(1.0); }
    static void TearDownTestSuite() { pictures_.reset(); }

    // This copy's high-score screen, at the end of a match, waiting for the player's name.
    void openAtTheNameEntry(const QString& my, const QString& pc) {
        totals_ = {my, pc};
        screen_ = std::make_unique<ScoresScreen>(nullptr, controls_, *pictures_, clock_, totals_,
                                                 playerName_, questions_, path_,
                                                 [] { return QString::fromLatin1(kToday); });
        screen_->show();
        update_ = screen_->applyWaitingResult();
        update_.start();
        clock_.settle();
        ASSERT_TRUE(nameBox()->isVisible());
    }
    QLineEdit* nameBox() const { return screen_->findChild<QLineEdit*>("NameBox"); }
    void enterName(const QString& name) {
        nameBox()->setText(name);
        screen_->findChild<PictureButton*>("OKButton")->click();
        clock_.settle();
        ASSERT_TRUE(update_.done());
    }
    QString message() const {
        const auto* label = screen_->findChild<QLabel*>("ScoreFileMessage");
        return label->isHidden() ? QString() : label->text();
    }

    TestClock clock_;
    Controls controls_{nullptr};
    Questions questions_{nullptr, [](const QString&) { return true; }};
    MatchTotals totals_;
    QString playerName_;
    std::unique_ptr<ScoresScreen> screen_;
    Task<> update_;
    static inline std::unique_ptr<PictureStore> pictures_;
};

TEST_F(TwoCopies, EachCopysResultIsKeptWhenTheOtherSavedMeanwhile) {
    ScoreTable start;
    start.meGamesWon = "3";
    start.pcGamesWon = "5";
    start.rows[0] = {"Old", "1/1/2020", "80"};
    putBytes(path_, QByteArray::fromStdString(writeScoreText(start)));

    openAtTheNameEntry("120", "40");
    // Meanwhile the other copy finishes a match the computer wins, and saves.
    const ChildRun other = runChild("save", path_,
                                    {{"QUORVANE_CHILD_MY", "60"},
                                     {"QUORVANE_CHILD_PC", "200"},
                                     {"QUORVANE_CHILD_NAME", "Bea"}});
    ASSERT_TRUE(other.finished);
    ASSERT_EQ(other.exitCode, 0);
    enterName("Ann");

    const ScoreTable saved = readScoreFile(path_);
    EXPECT_EQ(saved.meGamesWon, "4") << "this copy's win";
    EXPECT_EQ(saved.pcGamesWon, "6") << "the other copy's loss";
    std::vector<std::string> names;
    for (const ScoreRow& row : saved.rows)
        names.push_back(row.name + " " + row.score);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 6),
              (std::vector<std::string>{"PC 200", "Ann 120", "Old 80", "Bea 60", "PC 40", " "}));
    EXPECT_EQ(screen_->table(), saved) << "the screen shows what was saved";
    EXPECT_EQ(message(), QString());
}

TEST_F(TwoCopies, ALockLeftByAKilledCopyIsTakenOver) {
    putBytes(path_, sampleBytes());
    openAtTheNameEntry("300", "20");
    QProcess holder;
    holder.setProcessEnvironment(childEnvironment("hold-lock", path_, {}));
    holder.start(QCoreApplication::applicationFilePath(), {});
    ASSERT_TRUE(holder.waitForStarted(10000));
    ASSERT_TRUE(holder.waitForReadyRead(30000));
    ASSERT_TRUE(QFileInfo::exists(path_ + ".lock"));
    ::kill(static_cast<pid_t>(holder.processId()), SIGKILL);
    ASSERT_TRUE(holder.waitForFinished(10000));

    enterName("Cy");
    EXPECT_EQ(message(), QString());
    EXPECT_EQ(readScoreFile(path_).rows[0].name, "Cy");
    EXPECT_FALSE(QFileInfo::exists(path_ + ".lock"));
}

// ---- odd files -----------------------------------------------------------------------------

TEST_F(ScoresSafe, AFifoIsRefusedWithoutBlockingAndLeftAFifo) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path_).constData(), 0600), 0);
    const ChildRun run = runChild(
        "screen", path_,
        {{"QUORVANE_CHILD_MY", "50"}, {"QUORVANE_CHILD_PC", "20"}, {"QUORVANE_CHILD_NAME", "Di"}});
    ASSERT_TRUE(run.finished) << "the game hung on the FIFO";
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QStringLiteral("The scores could not be saved: it is a pipe, not a file."));
    ASSERT_EQ(run.errLines.size(), 1) << run.errLines.join('|').toStdString();
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(path_).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(ScoresSafe, DevicesAndFoldersAreNeverReplaced) {
    // As root, a save onto /dev/full would otherwise turn it into a regular file.
    for (const QString& path :
         {QStringLiteral("/dev/full"), QStringLiteral("/dev/null"), dir_.path()}) {
        SCOPED_TRACE(path.toStdString());
        const ScoreFileRead read = loadScoreFile(path);
        EXPECT_FALSE(read.ok());
        const ScoreFileWrite written = updateScoreFile(
            path, clearedTable(), [](ScoreTable& table) { table.meGamesWon = "9"; });
        EXPECT_FALSE(written.ok);
        EXPECT_EQ(written.table.meGamesWon, "9") << "the player still sees the result";
    }
    struct stat info {};
    ASSERT_EQ(::stat("/dev/full", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

// A file that is there but cannot be read is a failure to read, never an empty table to
// write over. As root every file can be read, so the reader is made someone else then.
TEST_F(ScoresSafe, AFileThatCannotBeReadIsNeverOverwritten) {
    putBytes(path_, sampleBytes());
    ASSERT_TRUE(QFile::setPermissions(path_, QFile::WriteOwner | QFile::WriteUser));
    if (::geteuid() != 0) {
        const ScoreFileRead read = loadScoreFile(path_);
        EXPECT_FALSE(read.ok());
        const ScoreFileWrite written = updateScoreFile(
            path_, clearedTable(), [](ScoreTable& table) { table.meGamesWon = "1"; });
        EXPECT_FALSE(written.ok);
        EXPECT_TRUE(written.error.contains(QLatin1String("cannot be read")));
    } else {
        // The folder must let the other user in, and replace files in it.
        ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFile::Permissions(0x7777)));
        QProcess child;
        child.setProcessEnvironment(childEnvironment("screen", path_,
                                                     {{"QUORVANE_CHILD_MY", "300"},
                                                      {"QUORVANE_CHILD_PC", "20"},
                                                      {"QUORVANE_CHILD_NAME", "Ed"},
                                                      {"HOME", dir_.path()},
                                                      {"XDG_RUNTIME_DIR", dir_.path()}}));
        child.setChildProcessModifier([] {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(9);
        });
        child.start(QCoreApplication::applicationFilePath(), {});
        if (!child.waitForStarted(10000))
            GTEST_SKIP() << "the test program cannot be run as another user from where it lies";
        ASSERT_TRUE(child.waitForFinished(60000));
        if (child.exitCode() == 9 || child.exitCode() == 127)
            GTEST_SKIP() << "cannot run the test program as another user here";
        EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().constData();
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        EXPECT_TRUE(out.contains(QLatin1String("cannot be read"))) << out.toStdString();
    }
    EXPECT_EQ(fileBytes(path_), sampleBytes());
}

TEST_F(ScoresSafe, LinksAreFollowedOnlyWhenTheyAndTheirFileAreThePlayers) {
    // The player's own link to the player's own file: the file is saved, the link stays.
    const QString real = dir_.filePath(QStringLiteral("real.sco"));
    putBytes(real, sampleBytes());
    ASSERT_TRUE(QFile::link(real, path_));
    ASSERT_TRUE(
        updateScoreFile(path_, clearedTable(), [](ScoreTable& t) { t.meGamesWon = "5"; }).ok);
    EXPECT_TRUE(QFileInfo(path_).isSymLink());
    EXPECT_EQ(readScoreFile(real).meGamesWon, "5");
    ASSERT_TRUE(QFile::remove(path_));

    // A link to a file of someone else's (root's /etc/passwd for an ordinary user; as root, a
    // file given to nobody), and as root a link that belongs to someone else.
    QString foreign = QStringLiteral("/etc/passwd");
    if (::geteuid() == 0) {
        foreign = dir_.filePath(QStringLiteral("theirs.sco"));
        putBytes(foreign, sampleBytes());
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    }
    const QByteArray foreignBefore = fileBytes(foreign);
    ASSERT_TRUE(QFile::link(foreign, path_));
    EXPECT_EQ(scorePathProblem(path_),
              QStringLiteral("it is a link to a file that belongs to someone else"));
    EXPECT_FALSE(updateScoreFile(path_, clearedTable(), [](ScoreTable&) {}).ok);
    EXPECT_EQ(fileBytes(foreign), foreignBefore);
    EXPECT_TRUE(QFileInfo(path_).isSymLink());

    if (::geteuid() == 0) {
        ASSERT_TRUE(QFile::remove(path_));
        ASSERT_TRUE(QFile::link(real, path_));
        ASSERT_EQ(::lchown(QFile::encodeName(path_).constData(), 65534, 65534), 0);
        EXPECT_EQ(scorePathProblem(path_),
                  QStringLiteral("it is a link that belongs to someone else"));
        EXPECT_FALSE(updateScoreFile(path_, clearedTable(), [](ScoreTable&) {}).ok);
        EXPECT_EQ(readScoreFile(real).meGamesWon, "5");
    }
}

TEST_F(ScoresSafe, ScoresAreKeptBesideTheProgramOnlyInAFolderOfThePlayersOwn) {
    const QString program = dir_.filePath(QStringLiteral("game"));
    ASSERT_TRUE(QDir().mkpath(program));
    const QString beside = QDir(program).filePath(QStringLiteral("Quorvane.sco"));
    ASSERT_TRUE(QFile::setPermissions(program, QFile::Permissions(0x7755)));
    EXPECT_EQ(defaultScoreFilePath(program), beside);

    // Like /tmp: anyone may write there, and so plant a link named Quorvane.sco.
    ASSERT_TRUE(QFile::setPermissions(program, QFile::Permissions(0x7777)));
    EXPECT_NE(defaultScoreFilePath(program), beside);
    EXPECT_TRUE(defaultScoreFilePath(program).endsWith(QLatin1String("/Quorvane.sco")));

    // A planted link pointing at someone else's file is passed by, to the player's data folder.
    ASSERT_TRUE(QFile::setPermissions(program, QFile::Permissions(0x7755)));
    QString foreign = QStringLiteral("/etc/passwd");
    if (::geteuid() == 0) {
        foreign = dir_.filePath(QStringLiteral("theirs"));
        putBytes(foreign, "not scores");
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    }
    ASSERT_TRUE(QFile::link(foreign, beside));
    EXPECT_NE(defaultScoreFilePath(program), beside);
}

TEST_F(ScoresSafe, OnlyTheGamesOwnStaleTemporariesAreRemoved) {
    putBytes(path_, sampleBytes());
    const QStringList old{"Quorvane.sco.aB3xY9", "Quorvane.sco.000000",
                          "Quorvane.sco.lock.rmlock.rmlock"};
    const QStringList kept{"Quorvane.sco.lock", "Quorvane.sco.toolong1", "Quorvane.sco.ab-123",
                           "Other.sco.aB3xY9", "fresh"};
    for (const QString& name : old + kept) {
        putBytes(dir_.filePath(name), "x");
        if (name != QLatin1String("fresh")) {
            const timeval ages[2] = {{1000, 0}, {1000, 0}};
            ASSERT_EQ(::utimes(QFile::encodeName(dir_.filePath(name)).constData(), ages), 0);
        }
    }
    putBytes(dir_.filePath("Quorvane.sco.Fresh1"), "x"); // a save in progress right now
    EXPECT_EQ(removeStaleTemporaries(path_), 3);
    for (const QString& name : old)
        EXPECT_FALSE(QFileInfo::exists(dir_.filePath(name))) << name.toStdString();
    for (const QString& name : kept + QStringList{"Quorvane.sco.Fresh1", "Quorvane.sco"})
        EXPECT_TRUE(QFileInfo::exists(dir_.filePath(name))) << name.toStdString();
}

// ---- the name box --------------------------------------------------------------------------

TEST(NameBox, APastedNameIsCutAtACharacterBoundaryAndAQuoteIsRefusedAloud) {
    QLineEdit box;
    const QFont font = box.font();
    int beeps = 0;
    auto* validator = new NameValidator(&box, font, 121, 20, [&beeps] { ++beeps; });
    box.setValidator(validator);

    struct Case {
        const char* what;
        QString pasted;
        QString kept;
        bool beeped;
    };
    const QString dice = QStringLiteral("🎲");
    const Case cases[] = {
        {"fits whole", QStringLiteral("Ann"), QStringLiteral("Ann"), false},
        {"twenty characters at most", QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiii"),
         QStringLiteral("iiiiiiiiiiiiiiiiiiii"), true},
        {"the cut falls inside an emoji", QStringLiteral("iiiiiiiiiiiiiiiiiii") + dice + dice,
         QStringLiteral("iiiiiiiiiiiiiiiiiii") + dice, true},
        {"a quote is refused", QStringLiteral("A\"B"), QString(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box.clear();
        beeps = 0;
        box.insert(c.pasted); // what a paste does
        EXPECT_EQ(box.text(), c.kept);
        EXPECT_EQ(beeps > 0, c.beeped);
        EXPECT_TRUE(validator->fits(box.text()));
    }
    // Too wide for the column: the paste keeps the start that fits, never half a character.
    box.clear();
    box.insert(QString(40, QLatin1Char('W')));
    EXPECT_FALSE(box.text().isEmpty());
    EXPECT_TRUE(validator->fits(box.text()));
    EXPECT_FALSE(validator->fits(box.text() + QLatin1Char('W')));
    // A key typed into a full box does nothing, with a beep.
    beeps = 0;
    const QString full = box.text();
    QTest::keyClicks(&box, QStringLiteral("W"));
    EXPECT_EQ(box.text(), full);
    EXPECT_EQ(beeps, 1);
}

// ---- the recording -------------------------------------------------------------------------

TEST(RecordingText, CharactersBeyondTheBasicPlaneAreWholeAndNothingFollowsTheEnd) {
    TestClock clock;
    auto buffer = std::make_unique<QBuffer>();
    buffer->open(QIODevice::WriteOnly);
    QBuffer* out = buffer.get();
    Recorder recorder(std::move(buffer), clock);
    const QString name = QStringLiteral("Zoë 🎲 𝄞 \"x\"\n");
    recorder.scoreFile(QStringLiteral("/s.sco"), true, name);
    recorder.end();
    recorder.questionAnswered(QStringLiteral("Are you sure?"), true);

    const QList<QByteArray> lines = out->data().split('\n');
    ASSERT_EQ(lines.size(), 3) << out->data().constData(); // two lines and the empty tail
    EXPECT_TRUE(lines[0].contains("\xF0\x9F\x8E\xB2")) << "the die as its own UTF-8";
    EXPECT_TRUE(lines[0].contains("\xF0\x9D\x84\x9E"));
    EXPECT_FALSE(lines[0].contains('?'));
    EXPECT_EQ(QJsonDocument::fromJson(lines[0]).object().value("text").toString(), name);
    EXPECT_EQ(QJsonDocument::fromJson(lines[1]).object().value("ev").toString(), "end");
    EXPECT_TRUE(lines[2].isEmpty());
}

// ---- the whole program ---------------------------------------------------------------------

QStringList gameErrors(QProcess& game) {
    QStringList lines;
    for (const QString& line : QString::fromUtf8(game.readAllStandardError()).split('\n')) {
        if (line.startsWith(QLatin1String("Quorvane:")) ||
            line.startsWith(QLatin1String("quorvane:")))
            lines << line;
    }
    return lines;
}

// Waits (bounded) until `ready` holds or the game has ended.
bool waitFor(QProcess& game, const std::function<bool()>& ready, int ms = 60000) {
    const QDeadlineTimer deadline(ms);
    while (!ready() && !deadline.hasExpired() && game.state() == QProcess::Running)
        game.waitForFinished(50);
    return ready();
}

bool recordingShows(const QString& path, const char* what) {
    return fileBytes(path).contains(what);
}

TEST(WholeProgramSafety, TheCommandLineIsCheckedWholeBeforeAnythingIsWritten) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString scores = home.filePath(QStringLiteral("Quorvane.sco"));
    putBytes(scores, sampleBytes());
    ASSERT_TRUE(QFile::link(scores, home.filePath(QStringLiteral("link"))));
    struct Case {
        QStringList arguments;
        const char* error;
    };
    const Case cases[] = {
        {{"--score-file", scores, "--record", scores}, "the recording would wipe"},
        {{"--record", home.filePath("link"), "--score-file", scores}, "the recording would wipe"},
        {{"--record", home.filePath("new.jsonl"), "--score-file", scores, "--speed", "1e-9"},
         "--speed needs a number from 0.01 to 1000"},
        {{"--record", home.filePath("new.jsonl"), "--colour"}, "unknown option"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcess game;
        game.setProcessEnvironment(gameEnvironment(home.path()));
        game.start(QStringLiteral(QUORVANE_BINARY), c.arguments);
        ASSERT_TRUE(game.waitForFinished(30000));
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 2);
        const QStringList errors = gameErrors(game);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.front().contains(QLatin1String(c.error)))
            << errors.front().toStdString();
        EXPECT_EQ(fileBytes(scores), sampleBytes());
        EXPECT_FALSE(QFileInfo::exists(home.filePath("new.jsonl"))) << "nothing opened";
    }
}

TEST(WholeProgramSafety, HelpNeedsNoDisplayAndQtsOwnOptionsAreTaken) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    {
        QProcess help;
        QProcessEnvironment environment = gameEnvironment(home.path());
        for (const char* display : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(display));
        help.setProcessEnvironment(environment);
        help.start(QStringLiteral(QUORVANE_BINARY), {"-platform", "xcb", "--help"});
        ASSERT_TRUE(help.waitForFinished(30000));
        EXPECT_EQ(help.exitCode(), 0);
        EXPECT_TRUE(help.readAllStandardOutput().contains("--speed F"));
    }
    // With an old temporary of a killed save beside the scores, which the start removes.
    const QString scores = home.filePath(QStringLiteral("Quorvane.sco"));
    const QString stale = scores + QStringLiteral(".Ab12Cd");
    putBytes(stale, "half a save");
    const timeval ages[2] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(::utimes(QFile::encodeName(stale).constData(), ages), 0);
    const QString recording = home.filePath(QStringLiteral("run.jsonl"));
    QProcess game;
    game.setProcessEnvironment(gameEnvironment(home.path()));
    game.start(QStringLiteral(QUORVANE_BINARY),
               {"-platform", "offscreen", "-style", "Fusion", "-reverse", "--record", recording,
                "--score-file", scores});
    ASSERT_TRUE(game.waitForStarted(10000));
    EXPECT_TRUE(waitFor(game, [&] { return recordingShows(recording, "\"name\":\"title\""); }))
        << gameErrors(game).join('|').toStdString();
    EXPECT_FALSE(QFileInfo::exists(stale));
    game.terminate();
    ASSERT_TRUE(game.waitForFinished(30000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
}

// The reader of the recording goes away (a pipe), or the disk is full (/dev/full): the game
// says so once and plays on, and ends normally when asked.
TEST(WholeProgramSafety, ARecordingThatCannotBeWrittenStopsAndTheGameGoesOn) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString fifo = home.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& target : {fifo, QStringLiteral("/dev/full")}) {
        SCOPED_TRACE(target.toStdString());
        // The reader is there before the game opens the pipe.
        int reader = -1;
        if (target == fifo) {
            reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            ASSERT_GE(reader, 0);
        }
        QProcess game;
        game.setProcessEnvironment(gameEnvironment(home.path()));
        game.start(QStringLiteral(QUORVANE_BINARY),
                   {"--record", target, "--score-file", home.filePath("Quorvane.sco")});
        ASSERT_TRUE(game.waitForStarted(10000));
        if (reader >= 0) {
            // Read until the title is up (the game then answers SIGTERM), and go away.
            QByteArray read;
            EXPECT_TRUE(waitFor(game, [&] {
                char chunk[4096];
                const ssize_t got = ::read(reader, chunk, sizeof chunk);
                if (got > 0)
                    read.append(chunk, got);
                return read.contains("\"name\":\"title\"");
            }));
            ::close(reader);
        }
        QStringList errors;
        if (reader < 0) {
            // The very first line fails: the game says so and is still there.
            EXPECT_TRUE(waitFor(game, [&] {
                errors += gameErrors(game);
                return !errors.isEmpty();
            })) << "no word of the stopped recording";
            QThread::msleep(300);
            EXPECT_EQ(game.state(), QProcess::Running) << "the game goes on";
        }
        // Closing writes the last lines, into the pipe nobody reads any more.
        game.terminate();
        ASSERT_TRUE(game.waitForFinished(30000));
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "not killed by SIGPIPE";
        EXPECT_EQ(game.exitCode(), 0);
        errors += gameErrors(game);
        ASSERT_EQ(errors.size(), 1) << errors.join('|').toStdString();
        EXPECT_TRUE(errors.front().contains(QLatin1String("the recording stopped")));
    }
}

TEST(WholeProgramSafety, SettingsThatCannotBeSavedAreReported) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir().mkpath(home.filePath("config")));
    putBytes(home.filePath("config/Quorvane"), "a file where the settings folder should be");
    const QString recording = home.filePath(QStringLiteral("run.jsonl"));
    QProcess game;
    game.setProcessEnvironment(gameEnvironment(home.path()));
    game.start(QStringLiteral(QUORVANE_BINARY),
               {"--record", recording, "--score-file", home.filePath("Quorvane.sco")});
    ASSERT_TRUE(game.waitForStarted(10000));
    ASSERT_TRUE(waitFor(game, [&] { return recordingShows(recording, "\"name\":\"title\""); }));
    game.terminate();
    ASSERT_TRUE(game.waitForFinished(30000));
    EXPECT_EQ(game.exitCode(), 0);
    const QStringList errors = gameErrors(game);
    ASSERT_EQ(errors.size(), 1) << errors.join('|').toStdString();
    EXPECT_TRUE(errors.front().contains(QLatin1String("cannot save the settings")));
}

} // namespace
} // namespace quorvane
