// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ScoreLock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quorvane {

namespace {

// How often a copy waiting for the lock looks again; a save holds it for milliseconds.
constexpr int kRetryMs = 20;

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

ScoreLock::ScoreLock(const ResolvedPath& file, int waitMs)
    : folder_(file.folder.get()), name_(file.name + ".lock"),
      shown_(file.shown + QStringLiteral(".lock")) {
    const QDeadlineTimer deadline(waitMs);
    while (!tryOnce() && problem_.isEmpty()) {
        if (deadline.hasExpired()) {
            problem_ = QStringLiteral("another copy of the game is saving its scores");
            return;
        }
        QThread::msleep(kRetryMs);
    }
}

// The lock file stays: were it removed after each save, anyone who may add names to the folder
// (a sticky one, as /tmp) could put a lock of theirs in its place and shut the player out.
ScoreLock::~ScoreLock() = default;

QString ScoreLock::problemWith(const struct stat& there, const QString& shown) {
    if (!S_ISREG(there.st_mode))
        return QCoreApplication::translate(
                   "ScoreFile", "the lock file %1 cannot be used: %2; remove it, then save again")
            .arg(shown, notRegularReason(there.st_mode));
    if (there.st_uid != ::geteuid())
        return QCoreApplication::translate("ScoreFile",
                                           "the lock file %1 belongs to another user (%2); ask "
                                           "them or the administrator to remove it, or keep your "
                                           "files in a folder of your own")
            .arg(shown, userName(there.st_uid));
    return {};
}

QString ScoreLock::problemWith(const ResolvedPath& file) {
    struct stat there {};
    const QByteArray name = file.name + ".lock";
    if (::fstatat(file.folder.get(), name.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0)
        return {};
    return problemWith(there, file.shown + QStringLiteral(".lock"));
}

Descriptor ScoreLock::openLockFile() {
    // A new lock file is made exclusively, so nothing that stood there is ever opened.
    Descriptor made(::openat(folder_, name_.constData(),
                             O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                             0600));
    if (made.isOpen() || errno != EEXIST) {
        if (!made.isOpen())
            problem_ = systemError(errno);
        return made;
    }
    // One is there: looked at without opening it, and opened only if it is a plain file of
    // the player's (which no one else can swap in a folder the resolution trusted).
    struct stat there {};
    if (::fstatat(folder_, name_.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0)
        return Descriptor(); // gone since: try again
    if (problem_ = problemWith(there, shown_); !problem_.isEmpty())
        return Descriptor();
    Descriptor opened(
        ::openat(folder_, name_.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!opened.isOpen() && errno != ENOENT)
        problem_ = systemError(errno);
    return opened;
}

bool ScoreLock::tryOnce() {
    Descriptor fd = openLockFile();
    if (!fd.isOpen())
        return false;
    struct stat locked {};
    if (::fstat(fd.get(), &locked) != 0 || !S_ISREG(locked.st_mode) ||
        locked.st_uid != ::geteuid()) {
        problem_ = changedWhileSaving();
        return false;
    }
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            problem_ = systemError(errno);
        return false;
    }
    struct stat there {};
    if (::fstatat(folder_, name_.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0 ||
        !sameFile(there, locked))
        return false; // removed meanwhile (as older copies of the game did): start again
    fd_ = std::move(fd);
    return true;
}

} // namespace quorvane
