// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/KeptFile.h"

#include "scores/ScoreLock.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string_view>
#include <utility>

namespace quorvane {

namespace {

// A save takes milliseconds; a copy of the game that holds the lock longer has hung.
constexpr int kLockWaitMs = 4000;
// The game's own temporaries: ".<file name>.quorvane-tmp-" and twelve random letters or
// digits. No person names a file so, which is what lets the start remove a killed save's
// temporary without ever taking a file of the player's ("Quorvane.sco.backup").
constexpr char kTemporaryMark[] = ".quorvane-tmp-";
constexpr int kTemporaryRandom = 12;
// A new file is everyone's to read and write as far as the player's umask allows.
constexpr mode_t kNewFileMode = 0666;

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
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

// What stands at the resolved name, looked at without opening it: nothing (std::nullopt and
// no problem), the player's own plain file, or a problem.
struct Found {
    std::optional<struct stat> info;
    QString problem;
};

QString someoneElses(const ResolvedPath& file, uid_t owner) {
    if (file.throughLink)
        return QCoreApplication::translate("ScoreFile",
                                           "your link leads to %1, which belongs to someone else "
                                           "(%2); each user keeps files of their own")
            .arg(file.shown, userName(owner));
    return QCoreApplication::translate("ScoreFile",
                                       "the file %1 belongs to someone else (%2); each user keeps "
                                       "files of their own")
        .arg(file.shown, userName(owner));
}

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
        return {std::nullopt, someoneElses(file, info.st_uid)};
    return {info, {}};
}

// The bytes of the resolved file, opened without following a link and without blocking, and
// checked again on what was opened.
KeptRead readResolved(const ResolvedPath& file, qint64 maxBytes) {
    KeptRead result;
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
    char buffer[4096];
    while (result.bytes.size() < maxBytes) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.error = systemError(errno);
            result.bytes.clear();
            return result;
        }
        if (got == 0)
            break;
        result.bytes.append(buffer, got);
    }
    result.bytes.truncate(maxBytes);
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

// Writes `bytes` into a new temporary in the resolved folder and renames it over the resolved
// name, which must still be what `old` found there (nothing, or that file). Returns the reason
// on failure, having removed the temporary; the old file is untouched then.
QString replaceResolved(const ResolvedPath& file, const std::optional<struct stat>& old,
                        std::string_view bytes) {
    const int folder = file.folder.get();
    const QByteArray prefix = temporaryPrefix(file.name);
    // A first file is made as the umask says; a file that was there keeps its permissions,
    // which the temporary takes only once it is the player's alone.
    const mode_t made = old ? (S_IRUSR | S_IWUSR) : kNewFileMode;
    QByteArray temporary;
    Descriptor written;
    for (int attempt = 0; attempt < 100 && !written.isOpen(); ++attempt) {
        temporary = prefix + randomLetters(kTemporaryRandom);
        written = Descriptor(::openat(folder, temporary.constData(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, made));
        if (!written.isOpen() && errno != EEXIST)
            return systemError(errno);
    }
    if (!written.isOpen())
        return systemError(EEXIST);
    auto discard = [&](const QString& reason) {
        ::unlinkat(folder, temporary.constData(), 0);
        return reason;
    };
    if ((old && ::fchmod(written.get(), old->st_mode & 07777) != 0) ||
        !writeAll(written.get(), bytes) || ::fsync(written.get()) != 0)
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

// The file resolved for a save (missing folders made), or why not.
Resolution resolveForSaving(const QString& path) {
    Resolution resolution = resolvePath(path, MissingFolders::Create);
    if (resolution.problem.isEmpty() && !resolution.file)
        resolution.problem = systemError(ENOENT);
    return resolution;
}

// What may be written to as a recording: a plain file of the player's, or a pipe or a device
// of the player's or root's (/dev/null, /dev/full, a terminal).
QString writableProblem(const ResolvedPath& file, const struct stat& info) {
    if (S_ISREG(info.st_mode))
        return info.st_uid == ::geteuid() ? QString() : someoneElses(file, info.st_uid);
    if (!S_ISFIFO(info.st_mode) && !S_ISCHR(info.st_mode))
        return notRegularReason(info.st_mode);
    if (info.st_uid != ::geteuid() && info.st_uid != 0)
        return someoneElses(file, info.st_uid);
    return {};
}

} // namespace

QString keptPathProblem(const QString& path) {
    const Resolution resolution = resolvePath(path, MissingFolders::Absent);
    if (!resolution.problem.isEmpty() || !resolution.file)
        return resolution.problem;
    return examine(*resolution.file).problem;
}

QString keptLockProblem(const QString& path) {
    const Resolution resolution = resolvePath(path, MissingFolders::Absent);
    if (!resolution.problem.isEmpty() || !resolution.file)
        return resolution.problem;
    return ScoreLock::problemWith(*resolution.file);
}

KeptRead readKeptFile(const QString& path, qint64 maxBytes) {
    KeptRead result;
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
    return readResolved(*resolution.file, maxBytes);
}

QString updateKeptFile(const QString& path, qint64 maxBytes,
                       const std::function<QByteArray(const QByteArray& now)>& change) {
    const Resolution resolution = resolveForSaving(path);
    if (!resolution.problem.isEmpty())
        return resolution.problem;
    const ResolvedPath& file = *resolution.file;
    if (const Found found = examine(file); !found.problem.isEmpty())
        return found.problem;

    const ScoreLock lock(file, kLockWaitMs);
    if (!lock.held())
        return lock.problem();
    // Under the lock, the file as another copy may just have left it.
    const Found found = examine(file);
    if (!found.problem.isEmpty())
        return found.problem;
    const KeptRead now = readResolved(file, maxBytes);
    if (!now.ok())
        return QCoreApplication::translate("ScoreFile", "the file %1 cannot be read (%2)")
            .arg(file.shown, now.error);
    const QByteArray bytes = change(now.bytes);
    return replaceResolved(file, found.info,
                           std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

OpenedForWriting openForWriting(const QString& path) {
    OpenedForWriting result;
    const Resolution resolution = resolvePath(path, MissingFolders::Absent);
    if (!resolution.problem.isEmpty() || !resolution.file) {
        result.error = resolution.problem.isEmpty() ? systemError(ENOENT) : resolution.problem;
        return result;
    }
    const ResolvedPath& file = *resolution.file;
    const int folder = file.folder.get();
    // A process's own link to a file it has open is followed by the kernel alone; the file is
    // judged once open.
    const int follow = file.openFileLink ? 0 : O_NOFOLLOW;
    struct stat before {};
    const bool there = !file.openFileLink &&
                       ::fstatat(folder, file.name.constData(), &before, AT_SYMLINK_NOFOLLOW) == 0;
    if (there) {
        if (result.error = writableProblem(file, before); !result.error.isEmpty())
            return result;
    }
    // Blocks on a pipe until its reader is there, as writing to a pipe does.
    result.fd = Descriptor(::openat(folder, file.name.constData(),
                                    O_WRONLY | O_CREAT | O_CLOEXEC | follow, kNewFileMode));
    if (!result.fd.isOpen()) {
        result.error = errno == ELOOP ? changedWhileSaving() : systemError(errno);
        return result;
    }
    if (::fstat(result.fd.get(), &result.info) != 0) {
        result.error = systemError(errno);
        result.fd = Descriptor();
        return result;
    }
    if (const QString problem = writableProblem(file, result.info);
        !problem.isEmpty() || (there && !sameFile(before, result.info))) {
        result.error = problem.isEmpty() ? changedWhileSaving() : problem;
        result.fd = Descriptor();
    }
    return result;
}

std::optional<struct stat> keptFileIdentity(const QString& path) {
    const Resolution resolution = resolvePath(path, MissingFolders::Absent);
    if (!resolution.problem.isEmpty() || !resolution.file)
        return std::nullopt;
    struct stat info {};
    const int flags = resolution.file->openFileLink ? 0 : AT_SYMLINK_NOFOLLOW;
    if (::fstatat(resolution.file->folder.get(), resolution.file->name.constData(), &info, flags) !=
        0)
        return std::nullopt;
    return info;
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
