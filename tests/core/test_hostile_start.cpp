// SPDX-License-Identifier: GPL-3.0-or-later
// The program started where everything is against it: a home it cannot write to, no sound
// card, a score file that is a folder, settings someone has been editing by hand.

#include "ShellTestApp.h"
#include "TestFiles.h"
#include "WarningCatcher.h"

#include "platform/SoundEffects.h"
#include "platform/Task.h"
#include "scores/ScoreFile.h"
#include "shell/Links.h"
#include "table/DiceTable.h"

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMediaDevices>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <vector>

namespace quorvane {
namespace {
using testing::fileBytes;

using testing::countLines;
using testing::lineIs;
using testing::ShellTestApp;
using testing::WarningCatcher;

// A build whose publisher offers both links, so that there is something to fall back to.
const Links kPublisherLinks{QStringLiteral("support@velmora.example.org"),
                            QStringLiteral("https://velmora.example.org/")};

// The program wired as runQuorvane wires it (links read from the same settings, every
// question answered yes), but on the test clock, with the settings and score file wherever
// the test puts them. It is up, title screen shown, once made.

ShellTestApp::Options hostileOptions(const QString& settingsPath, const QString& scorePath,
                                     std::unique_ptr<SoundBackend> sound) {
    ShellTestApp::Options options;
    options.seed = 11;
    options.settingsPath = settingsPath;
    options.scorePath = scorePath;
    options.sound = std::move(sound);
    options.linksFromSettings = true;
    options.publisherLinks = kPublisherLinks;
    options.unscriptedAnswer = true;
    return options;
}

class HostileApp : public ShellTestApp {
public:
    HostileApp(const QString& settingsPath, const QString& scorePath,
               std::unique_ptr<SoundBackend> sound = std::make_unique<SilentSoundBackend>())
        : ShellTestApp(hostileOptions(settingsPath, scorePath, std::move(sound))) {
        app().start();
    }

    QString text(const QString& screenName, const QString& name) {
        auto* label = control<QLabel>(screenName, name);
        return label ? label->text() : QStringLiteral("<missing>");
    }

    void click(const QString& screenName, const QString& name) {
        QWidget* control = this->control(screenName, name);
        ASSERT_NE(control, nullptr) << name.toStdString();
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
        settle();
    }
    // The end of a match the player won 120 to 80: the high scores open, take the name and
    // write the file. Returns once the match would go on. `emptyBefore`: the file held no
    // scores, so every row is blank until the name is in.
    void finishAMatchAsAnn(bool emptyBefore) {
        app().totals() = {120, 80};
        Task<> match = app().screens().showScoresForMatch();
        match.start();
        settle();
        ASSERT_NE(screen(QStringLiteral("frmScores")), nullptr);
        for (int row = 0; emptyBefore && row < kScoreRows; ++row)
            EXPECT_EQ(text("frmScores", QStringLiteral("NameList(%1)").arg(row)), QString())
                << "row " << row << " before the name is in";
        auto* name = control<QLineEdit>("frmScores", "NameBox");
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("Ann"));
        click("frmScores", "OKButton");
        EXPECT_TRUE(match.done()) << "the match must not wait on a file it cannot write";
    }

    // The throw-off: the player's die is rolled and named, the computer's turn comes.
    void playTheThrowOff() {
        choose("mnuNewGame");
        settle();
        ASSERT_NE(app().screens().game(), nullptr);
        ASSERT_TRUE(app().screens().game()->isMatchRunning());
        click("frmGame", "CupStanding");
        for (int step = 0; step < 200 && !text("frmGame", "Message(2)").startsWith("YOU ROLLED");
             ++step)
            clock().step(10000);
        EXPECT_TRUE(text("frmGame", "Message(2)").startsWith("YOU ROLLED"));
        EXPECT_EQ(text("frmGame", "Message(3)"), QStringLiteral("PC'S TURN"));
    }
};

bool canCreateIn(const QString& folder) {
    QFile probe(QDir(folder).filePath(QStringLiteral(".probe")));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.remove();
    return true;
}

QString scoreLineText(const std::vector<QJsonObject>& lines, const QString& path, bool ok) {
    for (const QJsonObject& line : lines) {
        if (lineIs(line, {{"ev", "scorefile"}, {"path", path}, {"ok", ok}}))
            return line.value(QStringLiteral("text")).toString();
    }
    return {};
}

// ---- a score file path that is a folder --------------------------------------------------

TEST(HostileStart, AScoreFileThatIsAFolderOpensEmptyCannotBeWrittenAndIsLeftAlone) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Quorvane.sco"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString inside = QDir(folder).filePath(QStringLiteral("keep.txt"));
    {
        QFile keep(inside);
        ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
        keep.write("mine");
    }

    WarningCatcher warnings;
    HostileApp shell(dir.filePath(QStringLiteral("Quorvane.conf")), folder);
    shell.finishAMatchAsAnn(true);

    EXPECT_EQ(warnings.naming(folder), 1)
        << "one warning, naming the path: " << warnings.joined().toStdString();
    for (const QString& warning : warnings.warnings())
        EXPECT_FALSE(warning.contains(QLatin1Char('\n'))) << warning.toStdString();
    EXPECT_TRUE(scoreLineText(shell.lines(), folder, false).contains(QLatin1String("Ann")));
    // The table on screen keeps the result it could not save.
    ASSERT_NE(shell.screen("frmScores"), nullptr);
    EXPECT_EQ(shell.text("frmScores", "NameList(0)"), QStringLiteral("Ann"));
    EXPECT_EQ(shell.text("frmScores", "ScoreList(0)"), QStringLiteral("120"));
    EXPECT_EQ(shell.text("frmScores", "MeGamesWon"), QStringLiteral("1"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(fileBytes(inside), QByteArray("mine"));

    // Nothing was saved, so the next showing is empty again.
    shell.click("frmScores", "ReturnButton");
    ASSERT_EQ(shell.screen("frmScores"), nullptr);
    shell.choose("mnuScores");
    shell.settle();
    EXPECT_EQ(shell.text("frmScores", "NameList(0)"), QString());
    EXPECT_EQ(shell.text("frmScores", "MeGamesWon"), QStringLiteral("0"));

    shell.frame().close();
    EXPECT_EQ(shell.quits, 1);
}

// ---- a home that cannot be written to ----------------------------------------------------

TEST(HostileStart, AReadOnlyHomeStartsPlaysWarnsAboutTheScoreAndKeepsWhatWasSaved) {
    QTemporaryDir dir;
    QString home = dir.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(home));
    const QString settingsName = QStringLiteral("Quorvane.conf");
    const QString scoreName = QStringLiteral("Quorvane.sco");
    {
        QSettings saved(QDir(home).filePath(settingsName), QSettings::IniFormat);
        saved.setValue(QStringLiteral("Settings/MainLeft"), QStringLiteral("1500"));
        saved.setValue(QStringLiteral("Settings/MainTop"), QStringLiteral("900"));
    }
    ScoreTable table = clearedTable();
    table.rows[0] = {"BEA", "1/1/2020", "150"};
    ASSERT_TRUE(writeScoreFile(QDir(home).filePath(scoreName), table).ok);
    for (const QString& name : {settingsName, scoreName})
        QFile::setPermissions(QDir(home).filePath(name), QFile::ReadOwner | QFile::ReadGroup);
    QFile::setPermissions(home, QFile::ReadOwner | QFile::ExeOwner);
    // However the test ends, the temporary folder must be removable again.
    struct Writable {
        QString folder;
        ~Writable() {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    } const restore{home};

    // Permission bits stop nobody who runs as root: a folder under a plain file stops
    // everyone, though nothing can have been saved there.
    const bool permissionsHold = geteuid() != 0 && !canCreateIn(home);
    if (!permissionsHold) {
        const QString plain = dir.filePath(QStringLiteral("plain"));
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        home = plain + QStringLiteral("/home");
    }
    const QString settingsPath = QDir(home).filePath(settingsName);
    const QString scorePath = QDir(home).filePath(scoreName);
    const QByteArray settingsBefore = fileBytes(settingsPath);
    const QByteArray scoresBefore = fileBytes(scorePath);

    WarningCatcher warnings;
    {
        HostileApp shell(settingsPath, scorePath);
        if (permissionsHold) {
            EXPECT_EQ(shell.frame().mainPosition(), (FramePosition{1500, 900}));
        }
        shell.finishAMatchAsAnn(!permissionsHold);
        EXPECT_EQ(warnings.naming(scorePath), 1)
            << "one warning, naming the path: " << warnings.joined().toStdString();
        EXPECT_EQ(shell.text("frmScores", "NameList(0)"),
                  permissionsHold ? QStringLiteral("BEA") : QStringLiteral("Ann"));
        EXPECT_TRUE(scoreLineText(shell.lines(), scorePath, false).contains(QLatin1String("Ann")));
        shell.click("frmScores", "ReturnButton");

        shell.playTheThrowOff();

        // The position cannot be kept either; closing goes on regardless.
        shell.frame().close();
        EXPECT_EQ(shell.quits, 1);
        ASSERT_FALSE(shell.lines().empty());
        EXPECT_TRUE(lineIs(shell.lines().back(), {{"ev", "end"}}));
    }
    EXPECT_EQ(fileBytes(settingsPath), settingsBefore);
    EXPECT_EQ(fileBytes(scorePath), scoresBefore);
    if (permissionsHold) {
        EXPECT_EQ(readScoreFile(scorePath).rows[0].name, "BEA");
    }
}

// ---- no audio device ----------------------------------------------------------------------

TEST(HostileStart, WithoutAnAudioDeviceTheGameIsSilentAndNeverWaits) {
    if (!QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "this machine has an audio output";
    std::unique_ptr<SoundBackend> system = QSoundEffectBackend::makeSystemSoundBackend([] {});
    EXPECT_NE(dynamic_cast<SilentSoundBackend*>(system.get()), nullptr);

    // A wait would have to turn the event loop to let the sound finish; the timer shows
    // whether it did.
    QObject context;
    bool loopTurned = false;
    QTimer::singleShot(0, &context, [&loopTurned] { loopTurned = true; });
    system->play(QStringLiteral("doorshut"));
    system->waitUntilQuiet(500);
    EXPECT_FALSE(loopTurned);
    QCoreApplication::processEvents();
    EXPECT_TRUE(loopTurned);

    QTemporaryDir dir;
    HostileApp shell(dir.filePath(QStringLiteral("Quorvane.conf")),
                     dir.filePath(QStringLiteral("Quorvane.sco")),
                     QSoundEffectBackend::makeSystemSoundBackend([] {}));
    shell.playTheThrowOff();
    shell.frame().close();
    EXPECT_EQ(shell.quits, 1);
    const auto lines = shell.lines();
    EXPECT_GE(countLines(lines, {{"ev", "sound"}, {"muted", false}}), 2)
        << "the game still asks for its sounds, and records them";
    EXPECT_EQ(countLines(lines, {{"ev", "sound"}, {"name", "doorshut"}}), 1);
}

// ---- settings edited by hand --------------------------------------------------------------

struct GarbageCase {
    const char* settingsText; // the whole settings file, as found
};

// Every mail or web link the player could click, on the support screen and in the
// instructions.
void clickEveryLink(HostileApp& shell) {
    shell.choose("Support");
    shell.settle();
    shell.click("frmSupport", "Label4");
    shell.click("frmSupport", "Label6");
    shell.click("frmSupport", "cmdOK");
    shell.choose("mnuInstr");
    shell.settle();
    QWidget* help = shell.screen("frmHelp");
    ASSERT_NE(help, nullptr);
    auto* browser = help->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    int anchors = 0;
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor() && !format.anchorHref().isEmpty()) {
                ++anchors;
                Q_EMIT browser->anchorClicked(QUrl(format.anchorHref()));
            }
        }
    }
    EXPECT_GE(anchors, 2);
}

TEST(HostileStart, GarbageSettingsOpenTheFrameCentredAndOnlyMailOrWebLinksAreOpened) {
    const GarbageCase cases[] = {
        {"[Settings]\nMainLeft=abc\nMainTop=1e999\n"
         "[Links]\nSupportMail=javascript:alert(1)\nWebSite=file:///etc/passwd\n"},
        {"[Settings]\nMainLeft=1e999\nMainTop=-1e999\n"
         "[Links]\nSupportMail=\"mailto:a@b.example?attach=/etc/shadow\"\n"
         "WebSite=\"; xdg-open /bin/sh\"\n"},
        {"[Settings]\nMainLeft=99999999999999999999999\nMainTop=2147483648\n"
         "[Links]\nSupportMail=@example.com\nWebSite=ftp://example.com/\n"},
        {"[Settings]\nMainLeft=-2147483648\nMainTop=-99999999\n"
         "[Links]\nSupportMail=a@b.example\\nBcc: c@d.example\nWebSite=https://\n"},
        {"[Settings]\nMainLeft=-150000\nMainTop=-150000\n"
         "[Links]\nSupportMail=\"a@b.example, c@d.example\"\n"
         "WebSite=https://user:pw@example.com/\n"},
        {"[Settings]\nMainLeft=nan\nMainTop=inf\n"
         "[Links]\nSupportMail=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x5garbage)\n"
         "WebSite=@ByteArray(smb://server/share)\n"},
        {"[Settings]\nMainLeft=@Rect(1 2 3 4)\nMainTop=\"1, 2, 3\"\n"
         "[Links]\nSupportMail=\\\\\\\\server\\\\share\\\\run.exe\nWebSite=data:text/html,x\n"},
        {"[Settings]\nMainLeft=\nMainTop=0x10\n\x01\xff\xfe garbage line without a key\n"},
    };
    const FramePosition centred =
        centredPosition(QGuiApplication::primaryScreen()->availableGeometry());
    for (const GarbageCase& garbage : cases) {
        SCOPED_TRACE(garbage.settingsText);
        QTemporaryDir dir;
        const QString settingsPath = dir.filePath(QStringLiteral("Quorvane.conf"));
        {
            QFile file(settingsPath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(garbage.settingsText);
        }
        HostileApp shell(settingsPath, dir.filePath(QStringLiteral("Quorvane.sco")));
        EXPECT_EQ(shell.frame().mainPosition(), centred);
        EXPECT_EQ(shell.frame().pos(), centred.pixels());

        clickEveryLink(shell);
        ASSERT_FALSE(shell.opened.empty());
        for (const QUrl& url : shell.opened) {
            SCOPED_TRACE(url.toString().toStdString());
            EXPECT_TRUE(url == kPublisherLinks.mailUrl() || url == kPublisherLinks.webUrl());
        }

        // And closing writes a sane position over the garbage.
        shell.frame().close();
        EXPECT_EQ(shell.quits, 1);
        QSettings after(settingsPath, QSettings::IniFormat);
        EXPECT_EQ(after.value(QStringLiteral("Settings/MainLeft")).toString(),
                  QString::number(shell.frame().pos().x() * kTwipsPerPixel));
    }
}

} // namespace
} // namespace quorvane
