// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleScores.h"
#include "TestFiles.h"
#include "WarningCatcher.h"
#include "scores/ScoreFile.h"

#include "rules/ScoreFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace quorvane {
namespace {
using testing::fileBytes;
using testing::putBytes;
using testing::sampleTable;
using testing::WarningCatcher;

// Checks that score tables survive a trip through a real file, and how reading and writing behave
// when the file or its folder is missing, old or locked. Each test gets its own temporary folder,
// removed along with the fixture, and a failed assertion in SetUp keeps the test body from
// running. Expected file contents come from writeScoreText, so these tests cover storage and leave
// the text format itself aside.
class ScoreFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString pathIn(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
};

TEST_F(ScoreFileTest, WrittenTableReadsBackAndTheFileIsItsText) {
    const QString path = pathIn("Quorvane.sco");
    const ScoreFileWrite written = writeScoreFile(path, sampleTable());
    EXPECT_TRUE(written.ok);
    EXPECT_EQ(written.path, path);
    const std::string text = writeScoreText(sampleTable());
    EXPECT_EQ(written.text, QString::fromStdString(text));
    EXPECT_EQ(fileBytes(path), QByteArray::fromStdString(text)) << "stored as UTF-8";
    EXPECT_EQ(readScoreFile(path), sampleTable());
}

TEST_F(ScoreFileTest, RewritingReplacesTheWholeFile) {
    const QString path = pathIn("Quorvane.sco");
    // The exact comparison below would show any of these filler bytes left behind by the new
    // table.
    putBytes(path, QByteArray(5000, 'x'));
    ASSERT_TRUE(writeScoreFile(path, clearedTable()).ok);
    EXPECT_EQ(fileBytes(path), QByteArray::fromStdString(writeScoreText(clearedTable())));
}

TEST_F(ScoreFileTest, WriteCreatesAMissingFolder) {
    // Two folder levels are missing here, so creating just the last one would not be enough.
    const QString path = pathIn("data/Quorvane/Quorvane.sco");
    EXPECT_TRUE(writeScoreFile(path, sampleTable()).ok);
    EXPECT_EQ(readScoreFile(path), sampleTable());
}

TEST_F(ScoreFileTest, MissingOrUnreadableFileIsAClearedTable) {
    // A missing file, a folder and a null path all read as a cleared table, so the caller gets a
    // usable table each time.
    EXPECT_EQ(readScoreFile(pathIn("none.sco")), clearedTable());
    EXPECT_EQ(readScoreFile(dir_.path()), clearedTable()) << "a folder is no score file";
    EXPECT_EQ(readScoreFile(QString()), clearedTable());
}

TEST_F(ScoreFileTest, LegacyCodePageFileReadsAsTheRightNames) {
    const QString path = pathIn("Quorvane.sco");
    // The high bytes are single-byte Windows-1252 characters and do not form valid UTF-8 here:
    // \xEB must come back as ë and \x80 as €. The literal is split after \x93 because the letters
    // of "Ace" are hex digits and would be taken into the escape.
    QByteArray bytes = "\"2\",\"1\"\r\n"
                       "\"Zo\xEB\",\"03.12.2024\",\"250\"\r\n"
                       "\"M\xFCller \x80\",\"\",\"120\"\r\n"
                       "\"\x8Aime \x93"
                       "Ace\x94\",\"\",\"90\"\r\n";
    putBytes(path, bytes);
    const ScoreTable table = readScoreFile(path);
    EXPECT_EQ(table.meGamesWon, "2");
    EXPECT_EQ(table.rows[0].name, "Zoë");
    EXPECT_EQ(table.rows[1].name, "Müller €");
    EXPECT_EQ(table.rows[2].name, "Šime “Ace”");
    EXPECT_EQ(table.rows[2].score, "90");
    // The file holds three rows, so the fourth must be left at its default.
    EXPECT_EQ(table.rows[3], ScoreRow{});
}

TEST_F(ScoreFileTest, ReadOnlyFolderFailsAndKeepsTheOldFile) {
    const QString folder = pathIn("locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath("Quorvane.sco");
    const QByteArray old = QByteArray::fromStdString(writeScoreText(sampleTable()));
    putBytes(path, old);
    // Taken before the folder is locked, so that Unlock can put the same permissions back.
    const auto writable = QFile::permissions(folder);
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    // The destructor restores the permissions on every way out, including the skip and failed
    // assertions below. It runs before the fixture's temporary folder is removed, which needs a
    // writable subfolder to delete the file in it.
    struct Unlock {
        QString folder;
        QFile::Permissions permissions;
        ~Unlock() { QFile::setPermissions(folder, permissions); }
    } unlock{folder, writable};
    {
        // Permission bits do not stop every user, so a trial write decides whether the folder is
        // really locked before the test relies on it.
        QFile probe(QDir(folder).filePath("probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            GTEST_SKIP() << "this user can write into a read-only folder (running as root?)";
        }
    }

    WarningCatcher warnings;
    const ScoreFileWrite written = writeScoreFile(path, clearedTable());
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.path, path);
    // A failed write still reports the path and the full text it meant to store, so the caller
    // keeps the contents.
    EXPECT_EQ(written.text, QString::fromStdString(writeScoreText(clearedTable())));
    EXPECT_EQ(fileBytes(path), old);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Quorvane.sco"}) << "no leftovers";
    ASSERT_EQ(warnings.warnings().size(), 1);
    EXPECT_TRUE(warnings.warnings().front().contains(path));
    EXPECT_FALSE(warnings.warnings().front().contains('\n'));
}

TEST_F(ScoreFileTest, FolderThatCannotBeMadeFailsWithOneWarning) {
    const QString notAFolder = pathIn("plain");
    putBytes(notAFolder, "I am a file");
    // The parent of this path is a regular file, so the folder cannot be created and the write
    // must fail without touching that file.
    const QString path = notAFolder + "/Quorvane.sco";
    WarningCatcher warnings;
    const ScoreFileWrite written = writeScoreFile(path, sampleTable());
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.text, QString::fromStdString(writeScoreText(sampleTable())));
    EXPECT_EQ(fileBytes(notAFolder), "I am a file");
    ASSERT_EQ(warnings.warnings().size(), 1);
    EXPECT_TRUE(warnings.warnings().front().contains(path));
}

TEST(ScoreFilePath, OverrideWinsElseBesideTheProgram) {
    // The override comes back unchanged, although nothing here creates that file or its folder.
    EXPECT_EQ(scoreFilePath("/some/where/else.sco"), "/some/where/else.sco");
    const QString programDir = QCoreApplication::applicationDirPath();
    ASSERT_TRUE(QFileInfo(programDir).isWritable()) << "the build tree is writable";
    EXPECT_EQ(scoreFilePath(), QDir(programDir).filePath("Quorvane.sco"));
    // A null override counts as none, so it gives the same default path.
    EXPECT_EQ(scoreFilePath(QString()), scoreFilePath());
}

} // namespace
} // namespace quorvane
