// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SettingsFile.h"

#include "platform/Version.h"
#include "scores/KeptFile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <utility>

namespace quorvane {

namespace {

// Settings files are a few hundred bytes; anything past this is not one of ours.
constexpr qint64 kMaxSettingsBytes = 1 << 20;

// A folder of the game's own for the store it works on; it must be there before the store, so
// it is a base that comes first.
struct PrivateFolder {
    QTemporaryDir folder;
    // The store's file in the folder, holding `bytes`.
    QString holding(const QByteArray& bytes) {
        const QString path = folder.filePath(QStringLiteral("settings.conf"));
        QFile file(path);
        if (!bytes.isEmpty() && file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }
};

// Settings that start empty and go with the program: reading or writing them never reaches
// the player's files.
class UnkeptSettings final : private PrivateFolder, public QSettings {
public:
    UnkeptSettings() : QSettings(holding({}), QSettings::IniFormat) {}
};

// The player's settings, worked on in a copy of the game's own: Qt reads and writes its files
// by name, following links and trusting every folder on the way, so the player's file itself
// is only ever read and replaced as the scores are (KeptFile.h).
class KeptSettings final : private PrivateFolder, public QSettings {
public:
    KeptSettings(QString path, const QByteArray& bytes)
        : QSettings(holding(bytes), QSettings::IniFormat), path_(std::move(path)), read_(bytes) {}
    const QString& keptPath() const { return path_; }
    const QByteArray& read() const { return read_; }

private:
    QString path_;
    QByteArray read_;
};

QString usesDefaults(const QString& problem) {
    return QStringLiteral("%1: %2; the game uses the default settings and keeps none")
        .arg(QString::fromLatin1(kAppName), problem);
}

} // namespace

QString settingsFilePath() {
    const QString name = QString::fromLatin1(kAppName);
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(name + QLatin1Char('/') + name + QStringLiteral(".conf"));
}

QString settingsPathProblem(const QString& path) {
    if (const QString problem = keptPathProblem(path); !problem.isEmpty())
        return QStringLiteral("the settings file %1 cannot be used: %2").arg(path, problem);
    return keptLockProblem(path);
}

std::unique_ptr<QSettings> openSettingsFile(const QString& path) {
    QString problem = settingsPathProblem(path);
    KeptRead read;
    if (problem.isEmpty()) {
        read = readKeptFile(path, kMaxSettingsBytes);
        if (!read.ok())
            problem =
                QStringLiteral("the settings file %1 cannot be read: %2").arg(path, read.error);
    }
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(usesDefaults(problem)));
        return std::make_unique<UnkeptSettings>();
    }
    return std::make_unique<KeptSettings>(path, read.bytes);
}

QString saveSettings(QSettings& settings) {
    settings.sync();
    bool saved = settings.status() == QSettings::NoError;
    if (settings.status() == QSettings::FormatError) {
        // What the store holds now, read afresh: everything it holds, and nothing it cannot
        // read, once the save went through.
        const QSettings written(settings.fileName(), settings.format());
        saved = written.status() == QSettings::NoError;
        for (const QString& key : settings.allKeys())
            saved = saved && written.value(key) == settings.value(key);
    }
    const auto* kept = dynamic_cast<const KeptSettings*>(&settings);
    QString reason;
    if (saved && kept) {
        QFile copy(settings.fileName());
        const QByteArray bytes = copy.open(QIODevice::ReadOnly) ? copy.readAll() : QByteArray();
        // Nothing changed: the player's file is left as it is.
        if (bytes != kept->read())
            reason = updateKeptFile(kept->keptPath(), kMaxSettingsBytes,
                                    [&bytes](const QByteArray&) { return bytes; });
    }
    if (saved && reason.isEmpty())
        return {};
    const QString file = kept ? kept->keptPath() : settings.fileName();
    if (reason.isEmpty())
        return QStringLiteral("%1: cannot save the settings to %2")
            .arg(QString::fromLatin1(kAppName), file);
    return QStringLiteral("%1: cannot save the settings to %2: %3")
        .arg(QString::fromLatin1(kAppName), file, reason);
}

} // namespace quorvane
