// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ScoreFile.h"

#include "platform/Version.h"
#include "rules/ScoreFormat.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QtGlobal>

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
// A lock older than kStaleLockMs is taken over, whoever holds it: that also frees the empty
// lock file of a copy killed as it was making it.
constexpr int kLockWaitMs = 4000;
constexpr int kStaleLockMs = 2000;
// QTemporaryFile-style suffix: a dot and six letters or digits.
constexpr int kTemporarySuffix = 6;

QString scoreFileName() {
    return QString::fromUtf8(kAppName) + QStringLiteral(".sco");
}

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

std::optional<struct stat> statOf(const QString& path, bool followLinks) {
    struct stat info {};
    const QByteArray name = native(path);
    const int result =
        followLinks ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info);
    if (result != 0)
        return std::nullopt;
    return info;
}

QString notRegularReason(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder, not a file");
    if (S_ISFIFO(mode))
        return QStringLiteral("it is a pipe, not a file");
    if (S_ISSOCK(mode))
        return QStringLiteral("it is a socket, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("it is a device, not a file");
    return QStringLiteral("it is not a regular file");
}

// The file a link leads to, followed to the end, or the path itself.
QString resolvedPath(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

ScoreFileWrite failed(ScoreFileWrite result, const QString& reason) {
    qWarning("%s: cannot write the score file %s: %s", kAppName, qUtf8Printable(result.path),
             qUtf8Printable(reason));
    result.ok = false;
    result.error = reason;
    return result;
}

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, for the error a close can report (NFS reports a full disk there).
    int close() { return ::close(std::exchange(fd_, -1)); }

private:
    int fd_;
};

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

// Writes `text` into a new temporary beside `target` and renames it over `target`. Returns
// the reason on failure, having removed the temporary; the target is untouched then.
QString replaceFile(const QString& target, std::string_view text) {
    const QByteArray targetName = native(target);
    QByteArray pattern = targetName + ".XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return systemError(errno);
    Descriptor file(fd);
    auto discard = [&pattern](int error) {
        ::unlink(pattern.constData());
        return systemError(error);
    };
    // The new file keeps the old one's permissions; a first file is readable by all, as
    // a file made by an ordinary save would be (minus what the umask takes away is not
    // known here, so owner read-write, others read).
    mode_t mode = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
    if (const auto old = statOf(target, true))
        mode = old->st_mode & 07777;
    if (::fchmod(file.get(), mode) != 0)
        return discard(errno);
    if (!writeAll(file.get(), text))
        return discard(errno);
    if (::fsync(file.get()) != 0)
        return discard(errno);
    if (file.close() != 0)
        return discard(errno);
    if (::rename(pattern.constData(), targetName.constData()) != 0)
        return discard(errno);
    // The rename itself reaches the disk with the folder.
    const QByteArray folder = native(QFileInfo(target).absolutePath());
    if (const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

// Why nothing can be written beside `target` (a full disk, a size limit, a read-only
// folder), found by writing one byte there; empty when that works.
QString writeProblemBeside(const QString& target) {
    QByteArray pattern = native(target) + ".XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return systemError(errno);
    Descriptor file(fd);
    const bool written = writeAll(file.get(), "x");
    const int error = errno;
    ::unlink(pattern.constData());
    return written ? QString() : systemError(error);
}

// True when the folder may be written by users other than its owner, or is not the player's.
bool sharedFolder(const QString& folder) {
    const auto info = statOf(folder, true);
    if (!info)
        return true;
    return (info->st_mode & (S_IWGRP | S_IWOTH)) != 0 || info->st_uid != ::geteuid();
}

int removeLeftovers(const QString& path, int minimumAgeSeconds, bool temporaries) {
    const QFileInfo score(resolvedPath(path));
    const QDir folder = score.absoluteDir();
    const QString prefix = score.fileName() + QLatin1Char('.');
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    // A lock being taken over is renamed to ".rmlock" first; a kill then leaves that too.
    const QString rmlock = prefix + QStringLiteral("lock.rmlock");
    for (const QString& name :
         folder.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QString suffix = name.mid(prefix.size());
        const bool temporary = suffix.size() == kTemporarySuffix &&
                               std::all_of(suffix.begin(), suffix.end(), [](QChar c) {
                                   return c.isDigit() || (c.unicode() < 128 && c.isLetter());
                               });
        if (!(temporary && temporaries) && !name.startsWith(rmlock))
            continue;
        const QString full = folder.filePath(name);
        const auto info = statOf(full, false);
        if (!info || !S_ISREG(info->st_mode) || info->st_uid != ::geteuid() ||
            now - info->st_mtime < minimumAgeSeconds)
            continue;
        if (::unlink(native(full).constData()) == 0)
            ++removed;
    }
    return removed;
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
    const auto link = statOf(path, false);
    if (!link)
        return {};
    const uid_t me = ::geteuid();
    if (S_ISLNK(link->st_mode)) {
        if (link->st_uid != me)
            return QStringLiteral("it is a link that belongs to someone else");
        const auto target = statOf(path, true);
        if (!target)
            return {};
        if (target->st_uid != me)
            return QStringLiteral("it is a link to a file that belongs to someone else");
        if (!S_ISREG(target->st_mode))
            return notRegularReason(target->st_mode);
        return {};
    }
    if (!S_ISREG(link->st_mode))
        return notRegularReason(link->st_mode);
    return {};
}

ScoreFileRead loadScoreFile(const QString& path) {
    ScoreFileRead result{clearedTable(), {}};
    if (path.isEmpty())
        return result;
    if (QString problem = scorePathProblem(path); !problem.isEmpty()) {
        result.error = std::move(problem);
        return result;
    }
    // Non-blocking, and checked again on what was opened: a FIFO slipped in since the look
    // above must not hang the game.
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Nothing there, or a folder on the way that is a file: nothing to read yet.
        if (errno != ENOENT && errno != ENOTDIR)
            result.error = systemError(errno);
        return result;
    }
    Descriptor file(fd);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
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
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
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

ScoreTable readScoreFile(const QString& path) {
    return loadScoreFile(path).table;
}

ScoreFileWrite writeScoreFile(const QString& path, const ScoreTable& table) {
    const std::string text = writeScoreText(table);
    ScoreFileWrite result{path, false, QString::fromStdString(text), {}, table};

    if (const QString problem = scorePathProblem(path); !problem.isEmpty())
        return failed(std::move(result), problem);
    // A link of the player's own leads to the file that is replaced; the link stays.
    const QString target = resolvedPath(path);
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder))
        return failed(std::move(result), QStringLiteral("cannot create the folder %1").arg(folder));
    if (const QString reason = replaceFile(target, text); !reason.isEmpty())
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
    if (const QString problem = scorePathProblem(path); !problem.isEmpty())
        return failed(applied(fallback), problem);

    const QString folder = QFileInfo(resolvedPath(path)).absolutePath();
    if (!QDir().mkpath(folder))
        return failed(applied(fallback), QStringLiteral("cannot create the folder %1").arg(folder));
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(kStaleLockMs);
    // A copy killed while taking over a stale lock leaves its own lock on that (".rmlock"),
    // which Qt would wait half a minute for; at our age limit it is ours to remove.
    const bool locked =
        lock.tryLock(kLockWaitMs) ||
        (lock.error() == QLockFile::LockFailedError &&
         removeLeftovers(path, kStaleLockMs / 1000, false) > 0 && lock.tryLock(kLockWaitMs));
    if (!locked) {
        QString reason = QStringLiteral("another copy of the game is saving its scores");
        if (lock.error() != QLockFile::LockFailedError) {
            reason = writeProblemBeside(resolvedPath(path));
            if (reason.isEmpty())
                reason = QStringLiteral("cannot make the lock file beside it");
        }
        return failed(applied(fallback), reason);
    }
    const ScoreFileRead now = loadScoreFile(path);
    if (!now.ok())
        return failed(applied(fallback),
                      QStringLiteral("the file there cannot be read (%1)").arg(now.error));
    ScoreTable changed = now.table;
    change(changed);
    return writeScoreFile(path, changed);
}

int removeStaleTemporaries(const QString& path, int minimumAgeSeconds) {
    return removeLeftovers(path, minimumAgeSeconds, true);
}

} // namespace quorvane
