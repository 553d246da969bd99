// SPDX-License-Identifier: GPL-3.0-or-later
// The files the game writes for a player (the scores and their lock, the settings, the
// recording) with real users and groups of this machine: accounts made for the test with
// useradd and groupadd (removed at its end however it ends), the player's part run as that
// user in a second process, another user's part as nobody. Every wait is bounded.

#include "TestFiles.h"
#include "WholeProgram.h"
#include "rules/ScoreFormat.h"
#include "rules/ScoreTable.h"
#include "scores/KeptFile.h"
#include "scores/ScoreFile.h"
#include "shell/RecordingFile.h"
#include "shell/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <vector>

namespace quorvane {
namespace {
using testing::fileBytes;
using testing::gameEnvironment;
using testing::putBytes;

// The other user of these tests, who plants links and locks.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

const QByteArray kNotes = "my private notes\n";

bool runTool(const QStringList& command) {
    QProcess tool;
    tool.start(command.front(), command.mid(1));
    if (!tool.waitForFinished(30000)) {
        tool.kill();
        tool.waitForFinished(5000);
        return false;
    }
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// Accounts and groups made for one test with the system's own tools, and removed again when it
// ends, however it ends.
class MadeAccounts {
public:
    MadeAccounts() = default;
    MadeAccounts(const MadeAccounts&) = delete;
    MadeAccounts& operator=(const MadeAccounts&) = delete;
    ~MadeAccounts() {
        for (auto user = users_.rbegin(); user != users_.rend(); ++user)
            runTool({"userdel", *user});
        for (auto group = groups_.rbegin(); group != groups_.rend(); ++group)
            runTool({"groupdel", *group});
    }

    // A name no account on this machine has: the process number and a letter.
    static QString uniqueName(char letter) {
        return QStringLiteral("qvt%1%2").arg(::getpid()).arg(QLatin1Char(letter));
    }
    // A user with a group of their own by the same name (a user-private group).
    bool addUserWithOwnGroup(const QString& name) {
        if (!runTool({"useradd", "--no-create-home", "--user-group", "--shell", "/usr/sbin/nologin",
                      name}))
            return false;
        users_.push_back(name);
        groups_.push_back(name); // userdel removes it; groupdel then finds nothing
        return true;
    }
    // A user whose primary group is `group`, which is not theirs alone.
    bool addUserInGroup(const QString& name, const QString& group) {
        if (!runTool({"useradd", "--no-create-home", "--no-user-group", "--gid", group, "--shell",
                      "/usr/sbin/nologin", name}))
            return false;
        users_.push_back(name);
        return true;
    }
    bool addGroup(const QString& name) {
        if (!runTool({"groupadd", name}))
            return false;
        groups_.push_back(name);
        return true;
    }
    static bool addMember(const QString& user, const QString& group) {
        return runTool({"gpasswd", "--add", user, group});
    }

    static uid_t uidOf(const QString& name) {
        const passwd* entry = ::getpwnam(QFile::encodeName(name).constData());
        return entry ? entry->pw_uid : uid_t(-1);
    }
    static gid_t gidOf(const QString& name) {
        const group* entry = ::getgrnam(QFile::encodeName(name).constData());
        return entry ? entry->gr_gid : gid_t(-1);
    }

private:
    std::vector<QString> users_;
    std::vector<QString> groups_;
};

bool canMakeAccounts() {
    return ::geteuid() == 0 && QFileInfo::exists(QStringLiteral("/usr/sbin/useradd"));
}

void setOwner(const QString& path, uid_t user, gid_t group) {
    ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), user, group), 0) << path.toStdString();
}

void setMode(const QString& path, mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

void makeLink(const QString& target, const QString& link) {
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()),
              0)
        << link.toStdString();
}

mode_t modeOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

uid_t ownerOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_uid : uid_t(-1);
}

// What a save of the player's, run as that user in a second process, did.
struct PlayersSave {
    bool ran = false;
    int exitCode = -1;
    QString said; // the game's lines on stderr
};

// Saves a match result as `user` (their groups only: their primary one) under `mask`, in this
// test program started again in its "save" role.
PlayersSave saveAs(uid_t user, gid_t group, mode_t mask, const QString& home, const QString& path) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QList<std::pair<const char*, QString>> settings{
        {"QUORVANE_TEST_CHILD", QStringLiteral("save")},
        {"QUORVANE_CHILD_PATH", path},
        {"QUORVANE_CHILD_MY", QStringLiteral("300")},
        {"QUORVANE_CHILD_PC", QStringLiteral("20")},
        {"QUORVANE_CHILD_NAME", QStringLiteral("Kim")},
        {"QT_QPA_PLATFORM", QStringLiteral("offscreen")},
        {"HOME", home},
        {"XDG_RUNTIME_DIR", home},
        {"XDG_CONFIG_HOME", home + QStringLiteral("/.config")},
        {"XDG_DATA_HOME", home + QStringLiteral("/.local/share")},
        {"XDG_CACHE_HOME", home + QStringLiteral("/.cache")}};
    for (const auto& [name, value] : settings)
        environment.insert(QString::fromLatin1(name), value);
    child.setProcessEnvironment(environment);
    child.setChildProcessModifier([user, group, mask] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0)
            ::_exit(9);
        ::umask(mask);
    });
    // Through the process's own link to its program: the player may have no way to the test
    // program's folder by name (a clone in root's home, mode 0700).
    child.start(QStringLiteral("/proc/self/exe"), {});
    PlayersSave save;
    if (!child.waitForStarted(10000))
        return save;
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished(5000);
        return save;
    }
    save.ran = child.exitStatus() == QProcess::NormalExit && child.exitCode() != 9 &&
               child.exitCode() != 127;
    save.exitCode = child.exitCode();
    for (const QString& line : QString::fromUtf8(child.readAllStandardError()).split('\n')) {
        if (line.startsWith(QLatin1String("Quorvane:")))
            save.said += line;
    }
    return save;
}

// Runs `act` as nobody in a child of this process that makes only system calls, and returns
// its exit status (-1 when it could not run).
int asNobody(const std::function<int()>& act) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNoGroup) != 0 || ::setuid(kNobody) != 0)
            ::_exit(99);
        ::_exit(act());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Sets the umask for the time of one scope.
class Umask {
public:
    explicit Umask(mode_t mask) : before_(::umask(mask)) {}
    ~Umask() { ::umask(before_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t before_;
};

class EveryUsersFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Other users pass through the test's folder, as through a home's parent.
        setMode(dir_.path(), 0755);
    }
    QString at(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

// A player whose group is their own, with umask 002: `mkdir -p` makes their folders 0775, and
// every score is kept, in a file of 0664. A group that someone else is in stays refused, and
// the refusal names the folder, its group and the fix.
TEST_F(EveryUsersFiles, AGroupOfThePlayersOwnKeepsEveryScoreAndAGroupOfTwoIsRefused) {
    if (!canMakeAccounts())
        GTEST_SKIP() << "making accounts needs root and useradd";
    struct Case {
        const char* what;
        // Makes the accounts; returns the player's name and the group of their folders.
        std::function<std::pair<QString, QString>(MadeAccounts&)> make;
        bool kept;
    };
    const QString player = MadeAccounts::uniqueName('p');
    const QString other = MadeAccounts::uniqueName('o');
    const QString shared = MadeAccounts::uniqueName('g');
    const Case cases[] = {
        {"the player's own group",
         [&](MadeAccounts& made) -> std::pair<QString, QString> {
             if (!made.addUserWithOwnGroup(player))
                 return {};
             return {player, player};
         },
         true},
        {"the player's own group, naming the player as its member",
         [&](MadeAccounts& made) -> std::pair<QString, QString> {
             if (!made.addUserWithOwnGroup(player) || !MadeAccounts::addMember(player, player))
                 return {};
             return {player, player};
         },
         true},
        {"the player's group with a second member",
         [&](MadeAccounts& made) -> std::pair<QString, QString> {
             if (!made.addUserWithOwnGroup(player) || !made.addUserWithOwnGroup(other) ||
                 !MadeAccounts::addMember(other, player))
                 return {};
             return {player, player};
         },
         false},
        {"a group that is another account's primary group",
         [&](MadeAccounts& made) -> std::pair<QString, QString> {
             if (!made.addGroup(shared) || !made.addUserInGroup(player, shared) ||
                 !made.addUserInGroup(other, shared))
                 return {};
             return {player, shared};
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MadeAccounts made;
        const auto [name, groupName] = c.make(made);
        ASSERT_FALSE(name.isEmpty()) << "the accounts could not be made";
        const uid_t uid = MadeAccounts::uidOf(name);
        const gid_t gid = MadeAccounts::gidOf(groupName);
        // The home and the data folder as `mkdir -p` makes them under umask 002.
        const QString home = at(name);
        const QString data = home + QStringLiteral("/.local/share");
        ASSERT_TRUE(QDir().mkpath(data));
        for (const QString& folder : {home, home + QStringLiteral("/.local"), data}) {
            setOwner(folder, uid, gid);
            setMode(folder, 0775);
        }
        const QString scores = data + QStringLiteral("/Quorvane/Quorvane.sco");
        const PlayersSave save = saveAs(uid, gid, 0002, home, scores);
        ASSERT_TRUE(save.ran) << "the test program cannot run as " << name.toStdString();
        if (c.kept) {
            EXPECT_EQ(save.exitCode, 0) << save.said.toStdString();
            // Read as bytes: root's own reading refuses a file of the player's.
            EXPECT_TRUE(fileBytes(scores).contains("\"Kim\"")) << fileBytes(scores).constData();
            EXPECT_EQ(ownerOf(scores), uid);
            EXPECT_EQ(modeOf(scores), mode_t(0664)) << "the umask decides";
        } else {
            EXPECT_EQ(save.exitCode, 3);
            EXPECT_FALSE(QFileInfo::exists(scores));
            for (const QString& part :
                 {QStringLiteral("cannot write the score file ") + scores, home,
                  QStringLiteral("the group ") + groupName, QStringLiteral("chmod g-w ") + home}) {
                EXPECT_TRUE(save.said.contains(part))
                    << save.said.toStdString() << "\nlacks " << part.toStdString();
            }
        }
        QDir(home).removeRecursively();
    }
}

// A new score file, settings file or recording takes its mode from the player's umask, in the
// player's own folder and in a shared sticky one alike.
TEST_F(EveryUsersFiles, ANewFilesModeFollowsTheUmask) {
    struct Writer {
        const char* what;
        std::function<bool(const QString& path)> write;
    };
    const Writer writers[] = {
        {"the scores",
         [](const QString& path) {
             return updateScoreFile(path, clearedTable(), [](ScoreTable& t) { t.meGamesWon = "1"; })
                 .ok;
         }},
        {"the settings",
         [](const QString& path) {
             const std::unique_ptr<QSettings> settings = openSettingsFile(path);
             settings->setValue(QStringLiteral("Settings/MainLeft"), 40);
             return saveSettings(*settings).isEmpty();
         }},
        {"the recording",
         [](const QString& path) {
             return openRecording(path, path + QStringLiteral(".sco")).file != nullptr;
         }},
    };
    const QString shared = at(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(shared));
    setMode(shared, 01777);
    for (const mode_t mask : {mode_t(077), mode_t(022), mode_t(002)}) {
        for (const QString& folder : {dir_.path(), shared}) {
            for (const Writer& writer : writers) {
                SCOPED_TRACE(QStringLiteral("%1 in %2, umask %3")
                                 .arg(QLatin1String(writer.what), folder)
                                 .arg(mask, 3, 8, QLatin1Char('0'))
                                 .toStdString());
                const QString path = folder + QStringLiteral("/new-file");
                QFile::remove(path);
                {
                    const Umask umask(mask);
                    ASSERT_TRUE(writer.write(path));
                }
                EXPECT_EQ(modeOf(path), mode_t(0666 & ~mask));
            }
        }
    }
}

// Another user's folder on the way to the settings, or another user's link where the settings
// or the recording go, leading to the player's private notes: nothing of the player's is ever
// written through them, and the refusal names the file and whose it is.
TEST_F(EveryUsersFiles, AnotherUsersLinksNeverTakeTheSettingsOrTheRecording) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a folder or a link to another user needs root";
    const QString notes = at(QStringLiteral("private/notes.txt"));
    ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("private"))));
    const QString shared = at(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(shared));
    setMode(shared, 01777);
    struct Case {
        const char* what;
        std::function<void()> plant;
        const char* given; // relative to the test's folder
        const char* said;  // part of the refusal
    };
    const Case cases[] = {
        {"another user's folder on the way",
         [&] {
             const QString theirs = shared + QStringLiteral("/theirs");
             ASSERT_TRUE(QDir().mkpath(theirs + QStringLiteral("/Quorvane")));
             makeLink(notes, theirs + QStringLiteral("/Quorvane/Quorvane.conf"));
             for (const QString& path : {theirs, theirs + QStringLiteral("/Quorvane"),
                                         theirs + QStringLiteral("/Quorvane/Quorvane.conf")})
                 setOwner(path, kNobody, kNoGroup);
         },
         "shared/theirs/Quorvane/Quorvane.conf", "belongs to someone else (nobody)"},
        {"another user's link in a sticky folder",
         [&] {
             makeLink(notes, shared + QStringLiteral("/Quorvane.conf"));
             setOwner(shared + QStringLiteral("/Quorvane.conf"), kNobody, kNoGroup);
         },
         "shared/Quorvane.conf", "belongs to someone else (nobody)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(shared).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(shared));
        setMode(shared, 01777);
        putBytes(notes, kNotes);
        setMode(notes, 0600);
        c.plant();
        if (HasFatalFailure())
            return;
        const QString given = at(QLatin1String(c.given));

        EXPECT_TRUE(settingsPathProblem(given).contains(QLatin1String(c.said)))
            << settingsPathProblem(given).toStdString();
        const std::unique_ptr<QSettings> settings = openSettingsFile(given);
        settings->setValue(QStringLiteral("Settings/MainLeft"), 1234);
        saveSettings(*settings);
        EXPECT_EQ(fileBytes(notes), kNotes) << "the settings went through the link";

        const RecordingFile recording = openRecording(given, at(QStringLiteral("Quorvane.sco")));
        EXPECT_EQ(recording.file, nullptr);
        EXPECT_TRUE(recording.error.contains(given) &&
                    recording.error.contains(QLatin1String(c.said)))
            << recording.error.toStdString();
        EXPECT_EQ(fileBytes(notes), kNotes) << "the recording went through the link";
    }
}

// The whole program, told to record through another user's link: it says so, ends with status
// 2, and the notes the link leads to keep every byte.
TEST_F(EveryUsersFiles, TheGameNeverRecordsThroughAnotherUsersLink) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a link to another user needs root";
    const QString notes = at(QStringLiteral("notes.txt"));
    putBytes(notes, kNotes);
    const QString shared = at(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(shared));
    setMode(shared, 01777);
    const QString link = shared + QStringLiteral("/run.jsonl");
    makeLink(notes, link);
    setOwner(link, kNobody, kNoGroup);
    QProcess game;
    game.setProcessEnvironment(gameEnvironment(dir_.path()));
    game.start(QStringLiteral(QUORVANE_BINARY),
               {"--record", link, "--score-file", at(QStringLiteral("Quorvane.sco"))});
    ASSERT_TRUE(game.waitForFinished(30000));
    EXPECT_EQ(game.exitCode(), 2);
    const QString said = QString::fromUtf8(game.readAllStandardError());
    EXPECT_TRUE(said.contains(QLatin1String("cannot write the recording")) &&
                said.contains(QLatin1String("belongs to someone else (nobody)")))
        << said.toStdString();
    EXPECT_EQ(fileBytes(notes), kNotes);
}

// The score file named by the recording's own descriptor (/proc/self/fd/N), which leads to the
// recording only once it is open, or by a second name: the open files are compared, and a
// refused recording keeps its bytes.
TEST_F(EveryUsersFiles, TheScoreFileIsNeverTheRecordingByAnyName) {
    const QString recording = at(QStringLiteral("run.jsonl"));
    const QByteArray earlier = "an earlier recording\n";
    // Whichever descriptor the recording takes, the score file named by it is refused.
    bool refusedOne = false;
    for (int fd = 3; fd < 64; ++fd) {
        SCOPED_TRACE(fd);
        putBytes(recording, earlier);
        const RecordingFile opened =
            openRecording(recording, QStringLiteral("/proc/self/fd/%1").arg(fd));
        if (opened.file) {
            EXPECT_NE(opened.file->handle(), fd) << "the score file is the recording";
            continue;
        }
        refusedOne = true;
        EXPECT_TRUE(opened.error.contains(QLatin1String("the recording would wipe")))
            << opened.error.toStdString();
        EXPECT_EQ(fileBytes(recording), earlier);
    }
    EXPECT_TRUE(refusedOne);

    struct Case {
        const char* what;
        const char* scores;
        bool refused;
    };
    ASSERT_EQ(::link(QFile::encodeName(recording).constData(),
                     QFile::encodeName(at(QStringLiteral("hard.sco"))).constData()),
              0);
    for (const Case& c : {Case{"a second name of the recording", "hard.sco", true},
                          Case{"a score file of its own", "Quorvane.sco", false}}) {
        SCOPED_TRACE(c.what);
        putBytes(recording, earlier);
        const RecordingFile opened = openRecording(recording, at(QLatin1String(c.scores)));
        EXPECT_EQ(opened.file == nullptr, c.refused) << opened.error.toStdString();
        EXPECT_EQ(fileBytes(recording), c.refused ? earlier : QByteArray());
    }
}

// The game's lock file stays where it is after a save, so that another user cannot put one of
// theirs in its place in a shared sticky folder; a lock that was another user's from the start
// is refused with its name, its owner and what to do.
TEST_F(EveryUsersFiles, ALockPlantedByAnotherUserNeverShutsThePlayerOut) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "planting as another user needs root";
    const QString shared = at(QStringLiteral("shared"));
    const QString scores = shared + QStringLiteral("/Quorvane.sco");
    const QByteArray lock = QFile::encodeName(scores + QStringLiteral(".lock"));
    const QByteArray planted = QFile::encodeName(shared + QStringLiteral("/planted"));
    // Puts a lock of nobody's at the lock's name, by making it or by renaming one over it.
    const auto plant = [&] {
        return asNobody([&] {
            const int made = ::open(lock.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (made >= 0)
                return ::close(made) == 0 ? 0 : 1;
            const int other = ::open(planted.constData(), O_WRONLY | O_CREAT, 0644);
            if (other < 0 || ::close(other) != 0)
                return 2;
            return ::rename(planted.constData(), lock.constData()) == 0 ? 0 : 3;
        });
    };
    const auto save = [&](const char* name) {
        return updateScoreFile(scores, clearedTable(), [name](ScoreTable& table) {
            insertRow(table, name, "100", "1/1/2025");
        });
    };
    struct Case {
        const char* what;
        bool saveFirst;
        bool planted; // the plant went in
    };
    for (const Case& c : {Case{"planted after the first save", true, false},
                          Case{"planted before any save", false, true}}) {
        SCOPED_TRACE(c.what);
        QDir(shared).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(shared));
        setMode(shared, 01777);
        if (c.saveFirst) {
            ASSERT_TRUE(save("Ann").ok);
        }
        EXPECT_EQ(plant() == 0, c.planted);
        const ScoreFileWrite second = save("Bea");
        if (!c.planted) {
            EXPECT_TRUE(second.ok) << second.error.toStdString();
            EXPECT_EQ(ownerOf(QFile::decodeName(lock)), ::geteuid());
            EXPECT_EQ(readScoreFile(scores).rows[1].name, "Bea");
            continue;
        }
        EXPECT_FALSE(second.ok);
        for (const QString& part :
             {QFile::decodeName(lock), QStringLiteral("another user (nobody)"),
              QStringLiteral("ask them or the administrator to remove it")}) {
            EXPECT_TRUE(second.error.contains(part)) << second.error.toStdString();
        }
    }
}

// Scores beside a copy of the program in a folder that others can change are passed over, and
// the player is told which file, why, the fix, and where the scores go instead.
TEST_F(EveryUsersFiles, ScoresPassedOverBesideTheProgramAreNamedWithTheReason) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a folder to a shared group needs root";
    const QString program = at(QStringLiteral("game"));
    ASSERT_TRUE(QDir().mkpath(program));
    const QString beside = program + QStringLiteral("/Quorvane.sco");
    // nogroup: the primary group of nobody, so not the player's alone.
    setOwner(program, ::geteuid(), kNoGroup);
    setMode(program, 0775);
    const QString group = QString::fromLocal8Bit(::getgrgid(kNoGroup)->gr_name);
    EXPECT_EQ(chooseScoreFile(program).note, QString()) << "nothing there to pass over";
    putBytes(beside, "\"1\",\"2\"\r\n");
    const ScoreFileChoice choice = chooseScoreFile(program);
    EXPECT_NE(choice.path, beside);
    for (const QString& part : {beside, QStringLiteral("the group ") + group,
                                QStringLiteral("chmod g-w ") + program, choice.path}) {
        EXPECT_TRUE(choice.note.contains(part))
            << choice.note.toStdString() << "\nlacks " << part.toStdString();
    }
    // Made the player's alone, the scores beside the program are used again.
    setMode(program, 0755);
    EXPECT_EQ(chooseScoreFile(program).path, beside);
    EXPECT_EQ(chooseScoreFile(program).note, QString());
}

// A folder named in the environment by bytes that are no text in the system's encoding would
// be decoded as another folder: the game says which variable, and ends before touching a file.
TEST_F(EveryUsersFiles, EnvironmentPathsAreCheckedForTheirEncoding) {
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "HOME"}) {
        SCOPED_TRACE(name);
        // The shell puts the byte 0xff (octal 377) into the variable; Qt's own environment
        // holds text only.
        QProcess game;
        game.setProcessEnvironment(gameEnvironment(dir_.path()));
        game.start(QStringLiteral("/bin/sh"),
                   {"-c",
                    QStringLiteral(
                        "%1=\"$2$(printf '\\377')\"; export %1; exec \"$1\" --score-file \"$3\"")
                        .arg(QLatin1String(name)),
                    "sh", QStringLiteral(QUORVANE_BINARY), at(QStringLiteral("data")),
                    at(QStringLiteral("Quorvane.sco"))});
        ASSERT_TRUE(game.waitForFinished(30000));
        EXPECT_EQ(game.exitCode(), 2);
        const QString said = QString::fromUtf8(game.readAllStandardError());
        EXPECT_TRUE(said.contains(QLatin1String(name)) &&
                    said.contains(QLatin1String("is not text in this system's encoding")))
            << said.toStdString();
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{})
            << "nothing made";
    }
}

} // namespace
} // namespace quorvane
