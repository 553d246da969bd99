#include "scores/ScoreFile.h"

#include "platform/Version.h"
#include "rules/ScoreFormat.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtGlobal>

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
    return result;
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

QString scoreFilePath(const QString& overridePath) {
    if (!overridePath.isEmpty())
        return overridePath;
    const QString programDir = QCoreApplication::applicationDirPath();
    if (!programDir.isEmpty() && QFileInfo(programDir).isWritable() && !isInstalledCopy(programDir))
        return QDir(programDir).filePath(scoreFileName());
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(scoreFileName());
}

ScoreTable readScoreFile(const QString& path) {
    if (path.isEmpty())
        return clearedTable();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return clearedTable();
    const QByteArray bytes = file.read(kMaxScoreFileBytes);
    return readScoreText(scoreBytesToText(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

ScoreFileWrite writeScoreFile(const QString& path, const ScoreTable& table) {
    const std::string text = writeScoreText(table);
    ScoreFileWrite result{path, false, QString::fromStdString(text)};

    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return failed(std::move(result), QStringLiteral("cannot create the folder %1").arg(folder));

    // The text goes to a temporary file beside the old one and is renamed over it only once it
    // is complete on disk; until then the old file is untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(std::move(result), file.errorString());
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failed(std::move(result), reason);
    }
    if (!file.commit())
        return failed(std::move(result), file.errorString());
    result.ok = true;
    return result;
}

} // namespace quorvane
