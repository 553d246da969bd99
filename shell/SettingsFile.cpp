// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SettingsFile.h"

#include "platform/Version.h"
#include "scores/ResolvedPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cstdio>

namespace quorvane {

namespace {

// A folder of the game's own for a store that keeps nothing; it must be there before the
// store, so it is a base that comes first.
struct UnkeptFolder {
    QTemporaryDir folder;
};

// Settings that start empty and go with the program: reading or writing them never reaches
// the player's files.
class UnkeptSettings final : private UnkeptFolder, public QSettings {
public:
    UnkeptSettings()
        : QSettings(folder.filePath(QStringLiteral("unkept.conf")), QSettings::IniFormat) {}
};

// The file a link of the player's leads to, which a save rewrites; the path itself otherwise.
QString writtenFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}

} // namespace

QString settingsFilePath() {
    const QString name = QString::fromLatin1(kAppName);
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(name + QLatin1Char('/') + name + QStringLiteral(".conf"));
}

QString settingsPathProblem(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // A link of the player's to the settings is followed, by stat, which opens nothing.
    if (::stat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return QStringLiteral("the settings file %1 cannot be used: %2")
            .arg(path, notRegularReason(info.st_mode));
    // Qt reads a lock it finds to judge whether it is stale: only a plain file may stand there.
    const QString lock = path + QStringLiteral(".lock");
    if (::lstat(QFile::encodeName(lock).constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return QStringLiteral("the settings lock %1 cannot be used: %2")
            .arg(lock, notRegularReason(info.st_mode));
    return {};
}

std::unique_ptr<QSettings> openSettingsFile(const QString& path) {
    if (const QString problem = settingsPathProblem(path); !problem.isEmpty()) {
        std::fprintf(stderr, "%s: %s; the game uses the default settings and keeps none\n",
                     kAppName, qUtf8Printable(problem));
        return std::make_unique<UnkeptSettings>();
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

QString saveSettings(QSettings& settings) {
    settings.sync();
    bool saved = settings.status() == QSettings::NoError;
    if (settings.status() == QSettings::FormatError) {
        // What the file holds now, read afresh: everything this store holds, and nothing it
        // cannot read, once the save went through.
        const QSettings written(settings.fileName(), settings.format());
        saved = written.status() == QSettings::NoError;
        for (const QString& key : settings.allKeys())
            saved = saved && written.value(key) == settings.value(key);
    }
    if (saved)
        return {};
    const QString file = writtenFile(settings.fileName());
    return QStringLiteral("%1: cannot save the settings to %2")
        .arg(QString::fromLatin1(kAppName), file);
}

} // namespace quorvane
