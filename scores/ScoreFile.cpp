// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ScoreFile.h"

#include "platform/Version.h"
#include "rules/ScoreFormat.h"

#include "scores/ResolvedPath.h"
#include "scores/ScoreLock.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QtGlobal>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quorvane {

namespace {

// A real score file is a few hundred bytes; anything past this is not one of ours.
constexpr qint64 kMaxScoreFileBytes = 1 << 20;
// A save takes milliseconds; a copy of the game that holds the lock longer has hung.
constexpr int kLockWaitMs = 4000;
// The game's own temporaries: ".<file name>.quorvane-tmp-" and twelve random letters or
// digits. No person names a file so, which is what lets the start remove a killed save's
// temporary without ever taking a file of the player's ("Quorvane.sco.backup").
constexpr char kTemporaryMark[] = ".quorvane-tmp-";
constexpr int kTemporaryRandom = 12;

QString scoreFileName() {
    return QString::fromUtf8(kAppName) + QStringLiteral(".sco");
}

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

ScoreFileWrite failed(ScoreFileWrite result, const QString& reason) {
    qWarning("%s: cannot write the score file %s: %s", kAppName, qUtf8Printable(result.path),
             qUtf8Printable(reason));
    result.ok = false;
    result.error = reason;
    return result;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What stands at the resolved name, looked at without opening it: nothing (std::nullopt and
// no problem), the player's own plain file, or a problem.
struct Found {
    std::optional<struct stat> info;
    QString problem;
};

Found examine(const ResolvedPath& file) {
    struct stat info {};
    if (::fstatat(file.folder.get(), file.name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return {};
        return {std::nullopt, systemError(errno)};
    }
    if (!S_ISREG(info.st_mode))
        return {std::nullopt, notRegularReason(info.st_mode)};
    if (info.st_uid != ::geteuid())
        return {std::nullopt,
                file.throughLink
                    ? QStringLiteral("it is a link to a file that belongs to someone else")
                    : QCoreApplication::translate("ScoreFile", "it belongs to someone else")};
    return {info, {}};
}

// The table in the resolved file, opened without following a link and without blocking, and
// checked again on what was opened.
ScoreFileRead readResolved(const ResolvedPath& file) {
    ScoreFileRead result{clearedTable(), {}};
    Descriptor fd(::openat(file.folder.get(), file.name.constData(),
                           O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.isOpen()) {
        if (errno != ENOENT)
            result.error = errno == ELOOP ? changedWhileSaving() : systemError(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        result.error = systemError(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = notRegularReason(info.st_mode);
        return result;
    }
    QByteArray bytes;
    char buffer[4096];
    while (bytes.size() < kMaxScoreFileBytes) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.error = systemError(errno);
            return result;
        }
        if (got == 0)
            break;
        bytes.append(buffer, got);
    }
    bytes.truncate(kMaxScoreFileBytes);
    result.table = readScoreText(scoreBytesToText(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
    return result;
}

QByteArray temporaryPrefix(const QByteArray& name) {
    return '.' + name + kTemporaryMark;
}

QByteArray randomLetters(int count) {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray letters;
    for (int i = 0; i < count; ++i)
        letters.append(kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters) - 1)]);
    return letters;
}

bool isTemporaryOf(const QByteArray& entry, const QByteArray& prefix) {
    if (!entry.startsWith(prefix) || entry.size() != prefix.size() + kTemporaryRandom)
        return false;
    return std::all_of(entry.begin() + prefix.size(), entry.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

// Writes `text` into a new temporary in the resolved folder and renames it over the resolved
// name, which must still be what `old` found there (nothing, or that file). Returns the reason
// on failure, having removed the temporary; the old file is untouched then.
QString replaceResolved(const ResolvedPath& file, const std::optional<struct stat>& old,
                        std::string_view text) {
    const int folder = file.folder.get();
    const QByteArray prefix = temporaryPrefix(file.name);
    QByteArray temporary;
    Descriptor written;
    for (int attempt = 0; attempt < 100 && !written.isOpen(); ++attempt) {
        temporary = prefix + randomLetters(kTemporaryRandom);
        written = Descriptor(::openat(folder, temporary.constData(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!written.isOpen() && errno != EEXIST)
            return systemError(errno);
    }
    if (!written.isOpen())
        return systemError(EEXIST);
    auto discard = [&](const QString& reason) {
        ::unlinkat(folder, temporary.constData(), 0);
        return reason;
    };
    // The new file keeps the old one's permissions; a first file is readable by all, as a
    // file made by an ordinary save would be.
    const mode_t mode = old ? (old->st_mode & 07777) : (S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
    if (::fchmod(written.get(), mode) != 0 || !writeAll(written.get(), text) ||
        ::fsync(written.get()) != 0)
        return discard(systemError(errno));
    // The temporary is still the file written, and the name to replace still what was checked.
    struct stat ours {};
    struct stat temporaryNow {};
    struct stat targetNow {};
    const bool targetThere =
        ::fstatat(folder, file.name.constData(), &targetNow, AT_SYMLINK_NOFOLLOW) == 0;
    if (::fstat(written.get(), &ours) != 0 ||
        ::fstatat(folder, temporary.constData(), &temporaryNow, AT_SYMLINK_NOFOLLOW) != 0 ||
        !sameFile(ours, temporaryNow) || targetThere != old.has_value() ||
        (old && !sameFile(*old, targetNow)))
        return discard(changedWhileSaving());
    if (written.close() != 0)
        return discard(systemError(errno));
    // A rename replaces the name itself and never follows a link.
    if (::renameat(folder, temporary.constData(), folder, file.name.constData()) != 0)
        return discard(systemError(errno));
    // The rename itself reaches the disk with the folder.
    ::fsync(folder);
    return {};
}

// The resolved score file, ready for a save: made folders, checked file.
struct Target {
    Resolution resolution;
    Found found;
    QString problem() const {
        return resolution.problem.isEmpty() ? found.problem : resolution.problem;
    }
};

Target resolveForSaving(const QString& path) {
    Target target{resolvePath(path, MissingFolders::Create), {}};
    if (target.resolution.problem.isEmpty() && !target.resolution.file)
        target.resolution.problem = systemError(ENOENT);
    if (target.resolution.problem.isEmpty())
        target.found = examine(*target.resolution.file);
    return target;
}

// True when the folder may be written by users other than its owner, or is not the player's.
bool sharedFolder(const QString& folder) {
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0)
        return true;
    return (info.st_mode & (S_IWGRP | S_IWOTH)) != 0 || info.st_uid != ::geteuid();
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
    // Asked before the application exists (the command line is checked first), the program's
    // folder is where the running program lies.
    return defaultScoreFilePath(QCoreApplication::instance()
                                    ? QCoreApplication::applicationDirPath()
                                    : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
}

QString defaultScoreFilePath(const QString& programDir) {
    // Beside the program only in a folder that is the player's alone: in /tmp or a shared
    // folder anyone could plant a link named Quorvane.sco and have the next save overwrite
    // whatever it points at.
    if (!programDir.isEmpty() && QFileInfo(programDir).isWritable() &&
        !isInstalledCopy(programDir) && !sharedFolder(programDir)) {
        const QString beside = QDir(programDir).filePath(scoreFileName());
        if (scorePathProblem(beside).isEmpty())
            return beside;
    }
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(scoreFileName());
}

QString scorePathProblem(const QString& path) {
    const Resolution resolution = resolvePath(path, MissingFolders::Absent);
    if (!resolution.problem.isEmpty() || !resolution.file)
        return resolution.problem;
    return examine(*resolution.file).problem;
}

ScoreFileRead loadScoreFile(const QString& path) {
    ScoreFileRead result{clearedTable(), {}};
    if (path.isEmpty())
        return result;
    const Resolution resolution = resolvePath(path, MissingFolders::Absent);
    if (!resolution.problem.isEmpty()) {
        result.error = resolution.problem;
        return result;
    }
    // A folder on the way that is missing (or a file): nothing to read yet.
    if (!resolution.file)
        return result;
    if (Found found = examine(*resolution.file); !found.problem.isEmpty()) {
        result.error = std::move(found.problem);
        return result;
    }
    return readResolved(*resolution.file);
}

ScoreTable readScoreFile(const QString& path) {
    return loadScoreFile(path).table;
}

ScoreFileWrite writeScoreFile(const QString& path, const ScoreTable& table) {
    const std::string text = writeScoreText(table);
    ScoreFileWrite result{path, false, QString::fromStdString(text), {}, table};
    const Target target = resolveForSaving(path);
    if (const QString problem = target.problem(); !problem.isEmpty())
        return failed(std::move(result), problem);
    if (const QString reason = replaceResolved(*target.resolution.file, target.found.info, text);
        !reason.isEmpty())
        return failed(std::move(result), reason);
    result.ok = true;
    return result;
}

ScoreFileWrite updateScoreFile(const QString& path, const ScoreTable& fallback,
                               const std::function<void(ScoreTable&)>& change) {
    auto applied = [&](ScoreTable table) {
        change(table);
        return ScoreFileWrite{
            path, false, QString::fromStdString(writeScoreText(table)), {}, std::move(table)};
    };
    const Target target = resolveForSaving(path);
    if (const QString problem = target.problem(); !problem.isEmpty())
        return failed(applied(fallback), problem);
    const ResolvedPath& file = *target.resolution.file;

    const ScoreLock lock(file, kLockWaitMs);
    if (!lock.held())
        return failed(applied(fallback), lock.problem());
    // Under the lock, the file as another copy may just have left it.
    const Found found = examine(file);
    if (!found.problem.isEmpty())
        return failed(applied(fallback), found.problem);
    const ScoreFileRead now = readResolved(file);
    if (!now.ok())
        return failed(applied(fallback),
                      QStringLiteral("the file there cannot be read (%1)").arg(now.error));
    ScoreFileWrite result = applied(now.table);
    if (const QString reason = replaceResolved(file, found.info, result.text.toStdString());
        !reason.isEmpty())
        return failed(std::move(result), reason);
    result.ok = true;
    return result;
}

int removeStaleTemporaries(const QString& path, int minimumAgeSeconds) {
    const Resolution resolution = resolvePath(path, MissingFolders::Absent);
    if (!resolution.problem.isEmpty() || !resolution.file)
        return 0;
    const ResolvedPath& file = *resolution.file;
    // A descriptor of its own for the listing, which reads through it.
    const int listing = ::openat(file.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return 0;
    DIR* const entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return 0;
    }
    const QByteArray prefix = temporaryPrefix(file.name);
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (!isTemporaryOf(name, prefix))
            continue;
        // Only a plain file of the player's, looked at where it is (a link is never followed),
        // that no save is still writing.
        struct stat info {};
        if (::fstatat(file.folder.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() || info.st_nlink != 1 ||
            now - info.st_mtime < minimumAgeSeconds)
            continue;
        if (::unlinkat(file.folder.get(), name.constData(), 0) == 0)
            ++removed;
    }
    ::closedir(entries);
    return removed;
}

} // namespace quorvane
