// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ScoreFile.h"

#include "platform/Version.h"
#include "rules/ScoreFormat.h"

#include "scores/KeptFile.h"
#include "scores/ResolvedPath.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quorvane {

namespace {

// A real score file is a few hundred bytes; anything past this is not one of ours.
constexpr qint64 kMaxScoreFileBytes = 1 << 20;

QString scoreFileName() {
    return QString::fromUtf8(kAppName) + QStringLiteral(".sco");
}

ScoreFileWrite failed(ScoreFileWrite result, const QString& reason) {
    qWarning("%s: cannot write the score file %s: %s", kAppName, qUtf8Printable(result.path),
             qUtf8Printable(reason));
    result.ok = false;
    result.error = reason;
    return result;
}

ScoreTable tableOf(const QByteArray& bytes) {
    return readScoreText(scoreBytesToText(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

QByteArray bytesOf(const ScoreTable& table) {
    return QByteArray::fromStdString(writeScoreText(table));
}

// Why the program's own folder is no place for the scores, or empty: it must be one that no
// one else can change. A folder the player may write in that is not theirs is one that others
// can write in too, which folderProblem() says.
QString programFolderProblem(const QString& folder) {
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    // A sticky folder (/tmp) keeps no one from planting a name the scores would take.
    info.st_mode &= ~S_ISVTX;
    return folderProblem(info, folder);
}

} // namespace

// An installed program shares its folder with every user of the machine (and root can
// write there): its scores always go to the player's own data folder.
static bool isInstalledCopy(const QString& programDir) {
    const QString here = QFileInfo(programDir).canonicalFilePath();
    const QString installed =
        QFileInfo(QString::fromUtf8(QUORVANE_INSTALLED_BINDIR)).canonicalFilePath();
    if (!installed.isEmpty() && here == installed)
        return true;
    return here.startsWith(QLatin1String("/usr/")) || here.startsWith(QLatin1String("/opt/"));
}

ScoreFileChoice scoreFileChoice(const QString& overridePath) {
    if (!overridePath.isEmpty())
        return {overridePath, {}};
    // Asked before the application exists (the command line is checked first), the program's
    // folder is where the running program lies.
    return chooseScoreFile(QCoreApplication::instance()
                               ? QCoreApplication::applicationDirPath()
                               : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
}

QString scoreFilePath(const QString& overridePath) {
    return scoreFileChoice(overridePath).path;
}

ScoreFileChoice chooseScoreFile(const QString& programDir) {
    const QString inDataFolder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
            .filePath(scoreFileName());
    if (programDir.isEmpty() || isInstalledCopy(programDir))
        return {inDataFolder, {}};
    // Beside the program only in a folder that is the player's alone: in /tmp or a shared
    // folder anyone could plant a file named Quorvane.sco, or a link, and take the scores.
    if (!QFileInfo(programDir).isWritable())
        return {inDataFolder, {}};
    const QString beside = QDir(programDir).filePath(scoreFileName());
    QString problem = programFolderProblem(programDir);
    if (problem.isEmpty())
        problem = scorePathProblem(beside);
    if (problem.isEmpty())
        return {beside, {}};
    // Scores beside the program that cannot be used: the player is told why, and where the
    // scores go instead.
    struct stat there {};
    if (::lstat(QFile::encodeName(beside).constData(), &there) != 0)
        return {inDataFolder, {}};
    return {inDataFolder, QCoreApplication::translate(
                              "ScoreFile", "the scores beside the program, %1, are not used: %2; "
                                           "the scores are kept in %3")
                              .arg(beside, problem, inDataFolder)};
}

QString defaultScoreFilePath(const QString& programDir) {
    return chooseScoreFile(programDir).path;
}

QString scorePathProblem(const QString& path) {
    return keptPathProblem(path);
}

ScoreFileRead loadScoreFile(const QString& path) {
    const KeptRead read = readKeptFile(path, kMaxScoreFileBytes);
    if (!read.ok())
        return {clearedTable(), read.error};
    return {tableOf(read.bytes), {}};
}

ScoreTable readScoreFile(const QString& path) {
    return loadScoreFile(path).table;
}

ScoreFileWrite writeScoreFile(const QString& path, const ScoreTable& table) {
    return updateScoreFile(path, table, [&table](ScoreTable& now) { now = table; });
}

ScoreFileWrite updateScoreFile(const QString& path, const ScoreTable& fallback,
                               const std::function<void(ScoreTable&)>& change) {
    std::optional<ScoreTable> made;
    const QString problem = updateKeptFile(path, kMaxScoreFileBytes, [&](const QByteArray& now) {
        made = tableOf(now);
        change(*made);
        return bytesOf(*made);
    });
    // Not saved before the change was made: it is made on what the player saw.
    if (!made) {
        made = fallback;
        change(*made);
    }
    ScoreFileWrite result{path, problem.isEmpty(), QString::fromUtf8(bytesOf(*made)), {}, *made};
    if (!problem.isEmpty())
        return failed(std::move(result), problem);
    return result;
}

} // namespace quorvane
