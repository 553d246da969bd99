// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ResolvedPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>

namespace quorvane {

Descriptor::~Descriptor() {
    if (fd_ >= 0)
        ::close(fd_);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

int Descriptor::close() {
    return ::close(std::exchange(fd_, -1));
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
    if (S_ISLNK(mode))
        return QStringLiteral("it is a link, not a file");
    return QStringLiteral("it is not a regular file");
}

QString changedWhileSaving() {
    return QCoreApplication::translate(
        "ScoreFile", "someone else changed the folder while the scores were being saved");
}

namespace {

// The kernel's own bound on links followed in one path.
constexpr int kMaxLinks = 40;

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The player, and root, who can change anything anyway.
bool trustedOwner(uid_t owner) {
    return owner == ::geteuid() || owner == 0;
}

// Why a folder on the way cannot be trusted with the names in it, or empty. Like sudo and
// OpenSSH: its owner must be the player or root, and no one else may write in it, unless the
// sticky bit keeps each entry to its own owner (/tmp); a group-writable folder is refused even
// when the group is the player's alone, since nothing here can tell who else is in it.
QString folderProblem(const struct stat& info, const QString& shown) {
    if (!trustedOwner(info.st_uid))
        return QCoreApplication::translate("ScoreFile", "the folder %1 belongs to someone else")
            .arg(shown);
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (info.st_mode & S_ISVTX) == 0)
        return QCoreApplication::translate("ScoreFile",
                                           "the folder %1 can be changed by other users")
            .arg(shown);
    return {};
}

QString joined(const QString& folder, const QByteArray& name) {
    const QString entry = QFile::decodeName(name);
    if (name == "..") {
        const int slash = folder.lastIndexOf(QLatin1Char('/'));
        return slash <= 0 ? QStringLiteral("/") : folder.left(slash);
    }
    return folder.endsWith(QLatin1Char('/')) ? folder + entry : folder + QLatin1Char('/') + entry;
}

// The names of a path, in order; "." and empty names (doubled slashes) say nothing.
std::deque<QByteArray> namesOf(const QByteArray& path) {
    std::deque<QByteArray> names;
    for (const QByteArray& name : path.split('/')) {
        if (!name.isEmpty() && name != ".")
            names.push_back(name);
    }
    return names;
}

std::optional<QByteArray> readLink(int folder, const QByteArray& name) {
    char target[PATH_MAX];
    const ssize_t length = ::readlinkat(folder, name.constData(), target, sizeof target);
    if (length <= 0 || length >= static_cast<ssize_t>(sizeof target))
        return std::nullopt;
    return QByteArray(target, static_cast<int>(length));
}

Descriptor openRoot(QString& problem) {
    Descriptor root(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat info {};
    if (!root.isOpen() || ::fstat(root.get(), &info) != 0)
        problem = systemError(errno);
    else
        problem = folderProblem(info, QStringLiteral("/"));
    return root;
}

} // namespace

Resolution resolvePath(const QString& path, MissingFolders missing) {
    Resolution result;
    if (path.isEmpty()) {
        result.problem = systemError(ENOENT);
        return result;
    }
    std::deque<QByteArray> names = namesOf(
        QFile::encodeName(QDir::isAbsolutePath(path) ? path : QDir::current().filePath(path)));
    Descriptor folder = openRoot(result.problem);
    if (!result.problem.isEmpty())
        return result;
    QString shown = QStringLiteral("/");
    int links = 0;
    bool throughLink = false;

    while (!names.empty()) {
        const QByteArray name = names.front();
        names.pop_front();
        const bool last = names.empty();
        struct stat info {};
        if (::fstatat(folder.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT && errno != ENOTDIR) {
                result.problem = systemError(errno);
                return result;
            }
            if (last) {
                result.file =
                    ResolvedPath{std::move(folder), name, joined(shown, name), throughLink};
                return result;
            }
            if (missing == MissingFolders::Absent)
                return result;
            if ((::mkdirat(folder.get(), name.constData(), 0755) != 0 && errno != EEXIST) ||
                ::fstatat(folder.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
                result.problem = QStringLiteral("cannot create the folder %1: %2")
                                     .arg(joined(shown, name), systemError(errno));
                return result;
            }
        }
        if (S_ISLNK(info.st_mode)) {
            if (!trustedOwner(info.st_uid)) {
                result.problem = last ? QStringLiteral("it is a link that belongs to someone else")
                                      : QCoreApplication::translate(
                                            "ScoreFile", "the link %1 belongs to someone else")
                                            .arg(joined(shown, name));
                return result;
            }
            const std::optional<QByteArray> target = readLink(folder.get(), name);
            if (++links > kMaxLinks || !target) {
                result.problem = systemError(ELOOP);
                return result;
            }
            const std::deque<QByteArray> more = namesOf(*target);
            names.insert(names.begin(), more.begin(), more.end());
            if (target->startsWith('/')) {
                folder = openRoot(result.problem);
                if (!result.problem.isEmpty())
                    return result;
                shown = QStringLiteral("/");
            }
            // A link to a folder ("link/.") leaves nothing to name: the folder is the file.
            if (names.empty())
                names.push_back(QByteArrayLiteral("."));
            throughLink = true;
            continue;
        }
        if (last) {
            // What the file is, the caller checks on what it opens.
            result.file = ResolvedPath{std::move(folder), name, joined(shown, name), throughLink};
            return result;
        }
        Descriptor next(::openat(folder.get(), name.constData(),
                                 O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next.isOpen()) {
            // A file where a folder should be: nothing can be there to read, nor be made.
            if (errno == ENOTDIR && missing == MissingFolders::Absent)
                return result;
            result.problem = errno == ENOTDIR ? QStringLiteral("cannot create the folder %1: %2")
                                                    .arg(joined(shown, name), systemError(errno))
                                              : systemError(errno);
            return result;
        }
        struct stat opened {};
        if (::fstat(next.get(), &opened) != 0) {
            result.problem = systemError(errno);
            return result;
        }
        shown = joined(shown, name);
        if (result.problem = folderProblem(opened, shown); !result.problem.isEmpty())
            return result;
        folder = std::move(next);
    }
    // The path named the root itself, or a link led to a folder.
    result.file = ResolvedPath{std::move(folder), QByteArrayLiteral("."), shown, throughLink};
    return result;
}

} // namespace quorvane
