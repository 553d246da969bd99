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
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <functional>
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
    MatchTotals totals{childEnv("QUORVANE_CHILD_MY").toInt(),
                       childEnv("QUORVANE_CHILD_PC").toInt()};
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

// Holds the score file's own lock, as a save does, until killed.
int childHoldLock(const QString& path) {
    updateScoreFile(path, clearedTable(), [](ScoreTable&) {
        std::cout << "locked" << std::endl;
        QThread::sleep(60);
    });
    return 0;
}

// Saves one match result QUORVANE_CHILD_COUNT times over, each onto the file as it stands.
int childSaveMany(const QString& path) {
    const int count = childEnv("QUORVANE_CHILD_COUNT").toInt();
    int failures = 0;
    for (int i = 0; i < count; ++i)
        failures += childSave(path) != 0;
    return failures == 0 ? 0 : 3;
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
    if (role == "save-many")
        return childSaveMany(path);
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
                  const QList<std::pair<QString, QString>>& more = {}, int boundMs = 60000) {
    QProcess child;
    child.setProcessEnvironment(childEnvironment(role, path, more));
    child.start(QCoreApplication::applicationFilePath(), {});
    ChildRun run;
    if (!child.waitForStarted(10000))
        return run;
    run.finished = child.waitForFinished(boundMs);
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

// What a save left beside the score file, other than the file and its lock (which stays, so
// that no one else can put one in its place).
QStringList leftovers(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeAll(QStringLiteral("Quorvane.sco"));
    names.removeAll(QStringLiteral("Quorvane.sco.lock"));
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
    void openAtTheNameEntry(int my, int pc) {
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

    openAtTheNameEntry(120, 40);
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
    openAtTheNameEntry(300, 20);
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
    EXPECT_TRUE(QFileInfo(path_ + ".lock").isFile()) << "the lock stays, the player's";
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
        // The other user's own folder and file, which that user may write but not read.
        for (const QString& mine : {dir_.path(), path_})
            ASSERT_EQ(::chown(QFile::encodeName(mine).constData(), 65534, 65534), 0);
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
        // Through the process's own link to its program, which another user can follow even
        // where the program's folder is closed to them (a clone in root's home).
        child.start(QStringLiteral("/proc/self/exe"), {});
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
    EXPECT_TRUE(scorePathProblem(path_).startsWith(
        QStringLiteral("your link leads to %1, which belongs to someone else (%2)")
            .arg(foreign, ::geteuid() == 0 ? QStringLiteral("nobody") : QStringLiteral("root"))))
        << scorePathProblem(path_).toStdString();
    EXPECT_FALSE(updateScoreFile(path_, clearedTable(), [](ScoreTable&) {}).ok);
    EXPECT_EQ(fileBytes(foreign), foreignBefore);
    EXPECT_TRUE(QFileInfo(path_).isSymLink());

    if (::geteuid() == 0) {
        ASSERT_TRUE(QFile::remove(path_));
        ASSERT_TRUE(QFile::link(real, path_));
        ASSERT_EQ(::lchown(QFile::encodeName(path_).constData(), 65534, 65534), 0);
        EXPECT_TRUE(scorePathProblem(path_).startsWith(
            QStringLiteral("the link %1 belongs to someone else (nobody)").arg(path_)))
            << scorePathProblem(path_).toStdString();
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

// A file of some age, as a save killed long ago or the player's own older work would be.
void putOldFile(const QString& path, const QByteArray& bytes) {
    putBytes(path, bytes);
    const timeval ages[2] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(::utimes(QFile::encodeName(path).constData(), ages), 0);
}

TEST_F(ScoresSafe, TheStartRemovesOnlyTheGamesOwnStaleTemporaries) {
    // The player's own files beside the scores, named as a person names files, and as an
    // earlier save named its temporaries: all kept.
    const QStringList players{"Quorvane.sco.backup",
                              "Quorvane.sco.before",
                              "Quorvane.sco.bak001",
                              "Quorvane.sco.aB3xY9",
                              "Quorvane.sco.lock.rmlock",
                              ".Quorvane.sco.quorvane-tmp-short",
                              "thesis.backup",
                              "thesis.draft1"};
    for (const QString& name : players)
        putOldFile(dir_.filePath(name), "mine");
    const QString ours = QStringLiteral(".Quorvane.sco.quorvane-tmp-");
    putOldFile(dir_.filePath(ours + "aB3xY9cD0eF1"), "half a save");
    putOldFile(dir_.filePath(".thesis.quorvane-tmp-000000000000"), "half a save");
    putBytes(dir_.filePath(ours + "Fresh1Fresh2"), "a save in progress right now");
    // Named like one of the game's temporaries, but a link to the player's file, a folder.
    ASSERT_TRUE(
        QFile::link(dir_.filePath("Quorvane.sco.backup"), dir_.filePath(ours + "Link00Link00")));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(ours + "Folder000000"));

    struct Case {
        const char* scoreFile;
        int removed;
        const char* gone;
    };
    const Case cases[] = {
        {"Quorvane.sco", 1, ".Quorvane.sco.quorvane-tmp-aB3xY9cD0eF1"},
        {"thesis", 1, ".thesis.quorvane-tmp-000000000000"},
        {"Quorvane.sco", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scoreFile);
        EXPECT_EQ(removeStaleTemporaries(dir_.filePath(c.scoreFile)), c.removed);
        if (c.gone) {
            EXPECT_FALSE(QFileInfo::exists(dir_.filePath(c.gone)));
        }
        for (const QString& name : players)
            EXPECT_EQ(fileBytes(dir_.filePath(name)), "mine") << name.toStdString();
        EXPECT_TRUE(QFileInfo::exists(dir_.filePath(ours + "Fresh1Fresh2")));
        EXPECT_TRUE(QFileInfo(dir_.filePath(ours + "Link00Link00")).isSymLink());
        EXPECT_TRUE(QFileInfo(dir_.filePath(ours + "Folder000000")).isDir());
    }
}

// Another user's link named like the score file, into the player's folder: the clean-up
// never reaches through it.
TEST_F(ScoresSafe, TheCleanUpNeverFollowsAnotherUsersLink) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a link to another user needs root";
    const QString reports = dir_.filePath(QStringLiteral("reports"));
    ASSERT_TRUE(QDir().mkpath(reports));
    const QString ours = QStringLiteral(".report.quorvane-tmp-aB3xY9cD0eF1");
    putOldFile(QDir(reports).filePath(ours), "the player's");
    putOldFile(QDir(reports).filePath("report.backup"), "the player's");
    ASSERT_TRUE(QFile::link(QDir(reports).filePath("report"), path_));
    ASSERT_EQ(::lchown(QFile::encodeName(path_).constData(), 65534, 65534), 0);
    EXPECT_EQ(removeStaleTemporaries(path_, 0), 0);
    EXPECT_EQ(fileBytes(QDir(reports).filePath(ours)), "the player's");
    EXPECT_EQ(fileBytes(QDir(reports).filePath("report.backup")), "the player's");
}

// ---- shared folders and other users --------------------------------------------------------

// The second user of these tests: nobody.
constexpr uid_t kOtherUser = 65534;
constexpr gid_t kOtherGroup = 65534;

void giveToOtherUser(const QString& path) {
    ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), kOtherUser, kOtherGroup), 0)
        << path.toStdString();
}

void setMode(const QString& path, mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

void makeLink(const QString& target, const QString& link) {
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()),
              0)
        << link.toStdString();
}

// A home of the player's and a shared folder beside it, the player's .bashrc in the home.
class SharedFolders : public ScoresSafe {
protected:
    void SetUp() override {
        ScoresSafe::SetUp();
        ASSERT_TRUE(QDir(dir_.path()).mkpath("home") && QDir(dir_.path()).mkpath("shared"));
        home_ = dir_.filePath("home");
        shared_ = dir_.filePath("shared");
        victim_ = QDir(home_).filePath(".bashrc");
        putBytes(victim_, kVictim);
    }
    static constexpr const char* kVictim = "alias ls='ls --color'\n";
    QString home_;
    QString shared_;
    QString victim_;
};

TEST_F(SharedFolders, ASaveGoesOnlyWhereNoOneElseCanChangeTheWay) {
    struct Case {
        const char* what;
        bool needsRoot;
        // Lays the folders out; returns the path the game is given.
        std::function<void()> build;
        const char* given;   // relative to the test's folder
        const char* written; // the file that takes the save, or null: refused
        const char* reason;  // part of the refusal
    };
    const QString& home = home_;
    const QString& shared = shared_;
    const QString& victim = victim_;
    const auto playersLinkIntoShared = [&] {
        makeLink(QDir(shared).filePath("Quorvane.sco"), QDir(home).filePath("Quorvane.sco"));
    };
    // The player's link into the shared folder, where the name is another user's link to
    // the player's .bashrc, or the player's own file.
    const auto linkedInto = [&](mode_t mode, bool othersLink) {
        return [&, mode, othersLink] {
            setMode(shared, mode);
            playersLinkIntoShared();
            const QString there = QDir(shared).filePath("Quorvane.sco");
            if (othersLink) {
                makeLink(victim, there);
                giveToOtherUser(there);
            } else {
                putBytes(there, sampleBytes());
            }
        };
    };
    const Case cases[] = {
        {"another user's link in a world-writable folder", true, linkedInto(0777, true),
         "home/Quorvane.sco", nullptr, "can be changed by other users"},
        {"the player's own file in a world-writable folder", false, linkedInto(0777, false),
         "home/Quorvane.sco", nullptr, "can be changed by other users"},
        {"another user's link in a sticky folder", true, linkedInto(01777, true),
         "home/Quorvane.sco", nullptr, "/shared/Quorvane.sco belongs to someone else (nobody)"},
        {"the player's own file in a sticky folder", false, linkedInto(01777, false),
         "home/Quorvane.sco", "shared/Quorvane.sco", nullptr},
        {"another user's folder on the way", true,
         [&] {
             giveToOtherUser(shared);
             playersLinkIntoShared();
         },
         "home/Quorvane.sco", nullptr, "belongs to someone else"},
        {"a chain of the player's links", false,
         [&] {
             putBytes(QDir(home).filePath("real.sco"), sampleBytes());
             makeLink("real.sco", QDir(home).filePath("b"));
             makeLink(QDir(home).filePath("b"), QDir(home).filePath("a"));
         },
         "home/a", "home/real.sco", nullptr},
        {"another user's link in the middle of a chain", true,
         [&] {
             makeLink(victim, QDir(home).filePath("b"));
             giveToOtherUser(QDir(home).filePath("b"));
             makeLink("b", QDir(home).filePath("a"));
         },
         "home/a", nullptr, "/home/b belongs to someone else (nobody)"},
        {"another user's link to a folder on the way", true,
         [&] {
             makeLink(shared, QDir(home).filePath("scores"));
             giveToOtherUser(QDir(home).filePath("scores"));
         },
         "home/scores/Quorvane.sco", nullptr, "the link"},
        {"a loop of links", false,
         [&] {
             makeLink("b", QDir(home).filePath("a"));
             makeLink("a", QDir(home).filePath("b"));
         },
         "home/a", nullptr, "Too many levels of symbolic links"},
        {"a link to a folder of the player's on the way", false,
         [&] { makeLink(shared, QDir(home).filePath("scores")); }, "home/scores/Quorvane.sco",
         "shared/Quorvane.sco", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && ::geteuid() != 0)
            continue; // only root can give a file to another user
        for (const char* name : {"home/Quorvane.sco", "home/a", "home/b", "home/real.sco",
                                 "home/scores", "shared/Quorvane.sco"})
            QFile::remove(dir_.filePath(name));
        putBytes(victim_, kVictim);
        setMode(shared_, 0755);
        ASSERT_EQ(::chown(QFile::encodeName(shared_).constData(), ::geteuid(), ::getegid()), 0);
        c.build();
        if (HasFatalFailure())
            return;
        const ScoreFileWrite written = updateScoreFile(dir_.filePath(c.given), clearedTable(),
                                                       [](ScoreTable& t) { t.meGamesWon = "7"; });
        EXPECT_EQ(fileBytes(victim_), kVictim) << "the player's .bashrc is untouched";
        EXPECT_EQ(written.ok, c.written != nullptr) << written.error.toStdString();
        if (c.written) {
            EXPECT_EQ(readScoreFile(dir_.filePath(c.written)).meGamesWon, "7");
            EXPECT_EQ(readScoreFile(dir_.filePath(c.given)).meGamesWon, "7");
        } else {
            EXPECT_TRUE(written.error.contains(QLatin1String(c.reason)))
                << written.error.toStdString();
            EXPECT_EQ(scorePathProblem(dir_.filePath(c.given)), written.error);
        }
    }
}

// Another user at work in a folder the player's link leads into: puts a plain file and a link
// to `target` at `name` in turn, each in one rename, for up to ten seconds. It is a child of
// this process that makes only system calls between fork and _exit, so that it needs no exec:
// the test program's own folder may be closed to other users (a clone in root's home is).
class Swapper {
public:
    Swapper(const QString& name, const QString& target)
        : name_(QFile::encodeName(name)), target_(QFile::encodeName(target)),
          link_(name_ + ".swap-link"), plain_(name_ + ".swap-plain") {
        int ends[2];
        if (::pipe(ends) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ends[0]);
            _exit(swap(ends[1]));
        }
        ::close(ends[1]);
        started_ = ends[0];
    }
    ~Swapper() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (started_ >= 0)
            ::close(started_);
    }
    Swapper(const Swapper&) = delete;
    Swapper& operator=(const Swapper&) = delete;

    // True once the child runs as the other user and swaps; false when it could not become
    // that user or did not start within the bound.
    bool waitUntilSwapping(int milliseconds) {
        pollfd ready{started_, POLLIN, 0};
        char said = 0;
        if (pid_ > 0 && ::poll(&ready, 1, milliseconds) == 1 && ::read(started_, &said, 1) == 1 &&
            said == 's')
            return true;
        running(); // a child that gave up is reaped, so that exitStatus() says why
        return false;
    }
    bool running() {
        if (pid_ <= 0 || ::waitpid(pid_, &status_, WNOHANG) == 0)
            return pid_ > 0;
        pid_ = -1;
        return false;
    }
    int exitStatus() const { return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1; }

private:
    int swap(int started) const {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kOtherGroup) != 0 || ::setuid(kOtherUser) != 0)
            return 9;
        if (::write(started, "s", 1) != 1)
            return 7;
        timespec begun{};
        ::clock_gettime(CLOCK_MONOTONIC, &begun);
        for (;;) {
            timespec now{};
            ::clock_gettime(CLOCK_MONOTONIC, &now);
            if (now.tv_sec - begun.tv_sec >= 10)
                return 0;
            ::unlink(link_.constData());
            if (::symlink(target_.constData(), link_.constData()) != 0 ||
                ::rename(link_.constData(), name_.constData()) != 0)
                return 8;
            const int fd = ::open(plain_.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 || ::close(fd) != 0 || ::rename(plain_.constData(), name_.constData()) != 0)
                return 8;
        }
    }

    QByteArray name_, target_, link_, plain_;
    pid_t pid_ = -1;
    int started_ = -1;
    int status_ = 0;
};

// Another user swaps the name the player's link leads to between a plain file and a link to
// the player's .bashrc as fast as it can, while the player saves again and again.
TEST_F(SharedFolders, ARacingSwapperNeverGetsASaveOntoThePlayersFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "running the swapper as another user needs root";
    setMode(dir_.path(), 0755);
    setMode(shared_, 0777);
    makeLink(QDir(shared_).filePath("Quorvane.sco"), QDir(home_).filePath("Quorvane.sco"));
    Swapper swapper(QDir(shared_).filePath("Quorvane.sco"), victim_);
    ASSERT_TRUE(swapper.waitUntilSwapping(30000)) << "exit status " << swapper.exitStatus();
    int saves = 0;
    for (; saves < 300 && swapper.running(); ++saves) {
        updateScoreFile(QDir(home_).filePath("Quorvane.sco"), clearedTable(),
                        [](ScoreTable& t) { t.meGamesWon = "7"; });
        ASSERT_EQ(fileBytes(victim_), kVictim) << "save " << saves << " wrote onto .bashrc";
    }
    EXPECT_GE(saves, 50) << "the swapper stopped early, exit status " << swapper.exitStatus();
}

// Two copies of the game save over and over at once, one through a link, one by the file's
// own name: every result of both is in the file.
TEST_F(ScoresSafe, TwoCopiesThroughTwoNamesOfOneFileLoseNothing) {
    putBytes(path_, QByteArray::fromStdString(writeScoreText(clearedTable())));
    const QString alias = dir_.filePath(QStringLiteral("alias.sco"));
    makeLink(path_, alias);
    constexpr int kSaves = 30;
    const QList<std::pair<QString, QString>> result{
        {"QUORVANE_CHILD_MY", "90"},
        {"QUORVANE_CHILD_PC", "10"},
        {"QUORVANE_CHILD_NAME", "Ann"},
        {"QUORVANE_CHILD_COUNT", QString::number(kSaves)}};
    std::array<QProcess, 2> copies;
    for (int i = 0; i < 2; ++i) {
        copies[i].setProcessEnvironment(childEnvironment("save-many", i ? alias : path_, result));
        copies[i].start(QCoreApplication::applicationFilePath(), {});
    }
    for (QProcess& copy : copies) {
        ASSERT_TRUE(copy.waitForFinished(120000));
        EXPECT_EQ(copy.exitCode(), 0) << copy.readAllStandardError().constData();
    }
    EXPECT_EQ(readScoreFile(path_).meGamesWon, std::to_string(2 * kSaves));
    EXPECT_TRUE(QFileInfo(alias).isSymLink());
    EXPECT_EQ(leftovers(dir_.path()), QStringList{"alias.sco"});
}

// Whatever stands where the lock goes: the save is refused at once, with the lock file named
// and what to do, and the thing is left as it was; a lock of the player's own that a dead copy
// left is taken over.
TEST_F(ScoresSafe, TheLockNeverBlocksAndSaysWhatStandsInItsWay) {
    const QString lock = path_ + QStringLiteral(".lock");
    const QString fifo = dir_.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case {
        const char* what;
        bool needsRoot;
        std::function<void()> plant;
        const char* said; // null: the save goes through
    };
    const Case cases[] = {
        {"a FIFO", false,
         [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0); },
         "it is a pipe, not a file; remove it"},
        {"a link to a FIFO", false, [&] { makeLink(fifo, lock); },
         "it is a link, not a file; remove it"},
        {"a link to /dev/zero", false, [&] { makeLink("/dev/zero", lock); },
         "it is a link, not a file; remove it"},
        {"a dangling link", false, [&] { makeLink(dir_.filePath("nothing"), lock); },
         "it is a link, not a file; remove it"},
        {"a folder", false, [&] { ASSERT_TRUE(QDir().mkpath(lock)); },
         "it is a folder, not a file; remove it"},
        {"another user's lock, its copy dead", true,
         [&] {
             putBytes(lock, "4000000\nQuorvane\nother-host\n");
             giveToOtherUser(lock);
         },
         "belongs to another user (nobody); ask them or the administrator to remove it"},
        {"the player's own lock, its copy dead", false,
         [&] { putBytes(lock, "4000000\nQuorvane\nthis-host\n"); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && ::geteuid() != 0)
            continue;
        QFile::remove(lock);
        QDir(lock).removeRecursively();
        putBytes(path_, sampleBytes());
        c.plant();
        struct stat before {};
        ASSERT_EQ(::lstat(QFile::encodeName(lock).constData(), &before), 0);
        const ChildRun run = runChild("save", path_,
                                      {{"QUORVANE_CHILD_MY", "300"},
                                       {"QUORVANE_CHILD_PC", "20"},
                                       {"QUORVANE_CHILD_NAME", "Cy"}},
                                      20000);
        ASSERT_TRUE(run.finished) << "the save hung on the lock";
        if (!c.said) {
            EXPECT_EQ(run.exitCode, 0) << run.errLines.join('|').toStdString();
            EXPECT_EQ(readScoreFile(path_).rows[0].name, "Cy");
            EXPECT_TRUE(QFileInfo(lock).isFile()) << "the player's lock stays";
            continue;
        }
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_EQ(fileBytes(path_), sampleBytes());
        ASSERT_EQ(run.errLines.size(), 1) << run.errLines.join('|').toStdString();
        EXPECT_TRUE(run.errLines.front().contains(lock) &&
                    run.errLines.front().contains(QLatin1String(c.said)))
            << run.errLines.front().toStdString();
        struct stat after {};
        ASSERT_EQ(::lstat(QFile::encodeName(lock).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << "left where it was";
        EXPECT_EQ(after.st_mode, before.st_mode);
    }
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
    const QString stale = home.filePath(QStringLiteral(".Quorvane.sco.quorvane-tmp-Ab12Cd34Ef56"));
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
    // A real file-size limit far below what the recording, and the sound library's shared
    // memory, need: the game is not killed, and says why it is silent if it is.
    const QString limited = home.filePath(QStringLiteral("limited.jsonl"));
    for (const QString& target : {fifo, QStringLiteral("/dev/full"), limited}) {
        SCOPED_TRACE(target.toStdString());
        // The reader is there before the game opens the pipe.
        int reader = -1;
        if (target == fifo) {
            reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            ASSERT_GE(reader, 0);
        }
        QProcess game;
        game.setProcessEnvironment(gameEnvironment(home.path()));
        if (target == limited) {
            game.setChildProcessModifier([] {
                const rlimit bytes{200, 200};
                if (::setrlimit(RLIMIT_FSIZE, &bytes) != 0)
                    ::_exit(6);
            });
        }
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
                return errors.join('|').contains(QLatin1String("the recording stopped"));
            })) << "no word of the stopped recording";
            QThread::msleep(300);
            EXPECT_EQ(game.state(), QProcess::Running) << "the game goes on";
        }
        // Closing writes the last lines, into the pipe nobody reads any more.
        game.terminate();
        ASSERT_TRUE(game.waitForFinished(30000));
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "not killed by SIGPIPE or SIGXFSZ";
        EXPECT_EQ(game.exitCode(), 0);
        errors += gameErrors(game);
        // Under the limit, a machine where no audio output opens hears why it is silent.
        if (target == limited && errors.size() == 2) {
            EXPECT_TRUE(errors.front().contains(QLatin1String("the game plays silent")))
                << errors.front().toStdString();
            errors.removeFirst();
        }
        ASSERT_EQ(errors.size(), 1) << errors.join('|').toStdString();
        EXPECT_TRUE(errors.front().contains(QLatin1String("the recording stopped")));
        if (target == limited) {
            EXPECT_LE(fileBytes(limited).size(), 200);
        }
    }
}

// Settings that are not a plain file, or whose lock is not: the game starts on the defaults,
// says so in one line, and ends when asked. Settings that cannot be saved are reported; a save
// that works says nothing, even over a line the settings could not read, and a link of the
// player's keeps pointing at the file rewritten.
TEST(WholeProgramSafety, SettingsNeverBlockTheGameAndOnlyAFailedSaveIsReported) {
    struct Case {
        const char* what;
        std::function<void(const QString& settings)> plant;
        const char* said; // the one line on stderr, or null: none
    };
    const auto fifo = [](const QString& path) {
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    };
    const Case cases[] = {
        {"the settings file is a FIFO", [&](const QString& settings) { fifo(settings); },
         "is a pipe, not a file; the game uses the default settings"},
        {"the settings lock is a FIFO", [&](const QString& settings) { fifo(settings + ".lock"); },
         "is a pipe, not a file; remove it, then save again; the game uses the default settings"},
        {"the settings lock is a link to /dev/zero",
         [](const QString& settings) { makeLink("/dev/zero", settings + ".lock"); },
         "is a link, not a file; remove it, then save again; the game uses the default settings"},
        {"the settings file is a folder",
         [](const QString& settings) { ASSERT_TRUE(QDir().mkpath(settings)); },
         "is a folder, not a file; the game uses the default settings"},
        {"the settings folder is a file",
         [](const QString& settings) {
             QDir(QFileInfo(settings).path()).removeRecursively();
             putBytes(QFileInfo(settings).path(), "a file where the settings folder should be");
         },
         "cannot save the settings"},
        {"a line the settings cannot read",
         [](const QString& settings) {
             putBytes(settings, "[Settings]\nMainLeft=1500\n\x01\xff garbage without a key\n");
         },
         nullptr},
        {"the player's link to the settings",
         [](const QString& settings) {
             putBytes(settings + ".real", "[Settings]\nMainLeft=1500\n");
             makeLink(settings + ".real", settings);
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QDir().mkpath(home.filePath("config/Quorvane")));
        const QString settings = home.filePath(QStringLiteral("config/Quorvane/Quorvane.conf"));
        c.plant(settings);
        struct stat planted {};
        ::lstat(QFile::encodeName(settings).constData(), &planted);
        const QString recording = home.filePath(QStringLiteral("run.jsonl"));
        QProcess game;
        game.setProcessEnvironment(gameEnvironment(home.path()));
        game.start(QStringLiteral(QUORVANE_BINARY),
                   {"--record", recording, "--score-file", home.filePath("Quorvane.sco")});
        ASSERT_TRUE(game.waitForStarted(10000));
        const bool up =
            waitFor(game, [&] { return recordingShows(recording, "\"name\":\"title\""); });
        game.terminate();
        if (!game.waitForFinished(30000)) {
            game.kill();
            game.waitForFinished(10000);
            ADD_FAILURE() << "the game did not end when asked";
            continue;
        }
        EXPECT_TRUE(up) << "the game never showed its title";
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 0);
        const QStringList errors = gameErrors(game);
        if (c.said) {
            ASSERT_EQ(errors.size(), 1) << errors.join('|').toStdString();
            EXPECT_TRUE(errors.front().contains(QLatin1String(c.said)))
                << errors.front().toStdString();
            struct stat after {};
            ::lstat(QFile::encodeName(settings).constData(), &after);
            EXPECT_EQ(after.st_mode, planted.st_mode) << "left as it was";
        } else {
            EXPECT_EQ(errors, QStringList{});
            QSettings saved(settings, QSettings::IniFormat);
            EXPECT_NE(saved.value("Settings/MainLeft").toString(), QString())
                << "the position is saved";
            EXPECT_EQ(QFileInfo(settings).isSymLink(), S_ISLNK(planted.st_mode));
        }
    }
}

// Without any display: one line that says so, status 1, and nothing touched: the recording
// named on the command line keeps what it held, and the old temporary beside the scores stays.
TEST(WholeProgramSafety, WithoutADisplayTheGameSaysSoAndTouchesNothing) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString recording = home.filePath(QStringLiteral("last.jsonl"));
    putBytes(recording, "an earlier recording\n");
    const QString stale = home.filePath(QStringLiteral(".Quorvane.sco.quorvane-tmp-Ab12Cd34Ef56"));
    putOldFile(stale, "half a save");
    QProcessEnvironment environment = gameEnvironment(home.path());
    for (const char* display : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(display));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(QUORVANE_BINARY),
               {"--record", recording, "--score-file", home.filePath("Quorvane.sco")});
    ASSERT_TRUE(game.waitForFinished(30000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 1);
    const QStringList errors = gameErrors(game);
    ASSERT_EQ(errors.size(), 1) << errors.join('|').toStdString();
    EXPECT_TRUE(errors.front().contains(QLatin1String("needs a display")))
        << errors.front().toStdString();
    EXPECT_EQ(fileBytes(recording), "an earlier recording\n");
    EXPECT_TRUE(QFileInfo::exists(stale));
}

} // namespace
} // namespace quorvane
