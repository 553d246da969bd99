// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ResolvedPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <grp.h>
#include <linux/magic.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace quorvane {

Descriptor::~Descriptor() {
    if (fd_ >= 0)
        ::close(fd_);
}

// Closes what this one held, then takes over the other's descriptor and leaves -1 there, so that
// one descriptor never has two owners closing it. Without the self check, moving onto itself would
// close the very descriptor being kept.
Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

int Descriptor::close() {
    // The member is set to -1 before the close, so the destructor does not close the same number
    // again, even when the close reports an error. That result is what a save checks before it
    // renames.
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

// Room for one entry of the user or group database; a group of many members needs more.
constexpr std::size_t kEntryBytes = 1 << 16;

// The path shown in messages; nothing is opened by it. A ".." drops the last name: "/home/ann"
// becomes "/home", and "/home" or "/" becomes "/". Cutting the text is right because links have
// been replaced by their targets before they get into `folder`.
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
    // ".." stays in the list: it has to be looked up in the folder actually reached, since after a
    // link the parent is not the name written before it.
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
    // readlinkat adds no terminating zero and cuts a long target without saying so, so a target
    // that fills the whole buffer counts as unreadable, as an empty one does.
    if (length <= 0 || length >= static_cast<ssize_t>(sizeof target))
        return std::nullopt;
    return QByteArray(target, static_cast<int>(length));
}

// True for a folder of /proc, whose links to a process's open files (fd/1) may name no path.
bool onProcessFiles(int folder) {
    struct statfs info {};
    return ::fstatfs(folder, &info) == 0 && info.f_type == PROC_SUPER_MAGIC;
}

// Opens the start of every walk and holds "/" to the same rules as any other folder. The caller
// must test `problem`, not the descriptor, which can be open although the folder was refused.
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

QString userName(uid_t user) {
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(kEntryBytes);
    // The entry's strings lie in `buffer`, so the name is converted before that goes. A user
    // without an entry, or a failed lookup, is shown by number.
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QFile::decodeName(found->pw_name);
    return QString::number(user);
}

QString groupName(gid_t group) {
    struct group entry {};
    struct group* found = nullptr;
    std::vector<char> buffer(kEntryBytes);
    if (::getgrgid_r(group, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QFile::decodeName(found->gr_name);
    return QString::number(group);
}

// Tells whether write permission for the group lets in nobody but the player. It needs both the
// group's member list and the whole user database, and any failed lookup answers false, so doubt
// leads to refusal.
bool groupIsPlayersAlone(gid_t group) {
    const uid_t player = ::geteuid();
    std::vector<char> buffer(kEntryBytes);
    passwd me{};
    passwd* meFound = nullptr;
    if (::getpwuid_r(player, &me, buffer.data(), buffer.size(), &meFound) != 0 || !meFound)
        return false;
    // Copied, because the group lookup below reuses the buffer that the entry's strings point
    // into.
    const std::string myName = meFound->pw_name;

    struct group entry {};
    struct group* found = nullptr;
    if (::getgrgid_r(group, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return false;
    // This list names the extra members only, and is often empty even for a group in use, which is
    // why the accounts are searched as well. The player's own name in it does no harm.
    for (char** member = found->gr_mem; member && *member; ++member) {
        if (myName != *member)
            return false;
    }
    // Nor is any other account in it by its primary group. The database is read to its end
    // (a failure to read it counts as someone else).
    bool alone = true;
    ::setpwent();
    // The position in the user database is shared by the whole process: setpwent rewinds it, and
    // every way out of the loop is a break, so that endpwent runs.
    for (;;) {
        passwd account{};
        passwd* next = nullptr;
        const int error = ::getpwent_r(&account, buffer.data(), buffer.size(), &next);
        // The end of the database comes as ENOENT, or as success without an entry; other errors
        // are real failures.
        if (error == ENOENT || (error == 0 && !next))
            break;
        if (error != 0) {
            alone = false;
            break;
        }
        if (account.pw_gid == group && account.pw_uid != player) {
            alone = false;
            break;
        }
    }
    ::endpwent();
    return alone;
}

// The order of the tests matters: owner first, then the sticky bit, then everyone's write
// permission, then the group's. Mode 0755 passes; 0775 passes only if the folder is the player's
// and the group is theirs alone; a root-owned 0775 is refused.
QString folderProblem(const struct stat& info, const QString& shown) {
    if (!trustedOwner(info.st_uid))
        return QCoreApplication::translate("ScoreFile",
                                           "the folder %1 belongs to someone else (%2); the game "
                                           "keeps its files only in folders of your own")
            .arg(shown, userName(info.st_uid));
    // In a sticky folder only the owner of an entry, the owner of the folder or root may rename or
    // remove it, so a root-owned 1777 folder such as /tmp passes although everyone can write
    // there.
    if ((info.st_mode & S_ISVTX) != 0)
        return {};
    // Only the owner can change the mode, so the chmod advice is given just for the player's own
    // folders.
    const bool ours = info.st_uid == ::geteuid();
    if ((info.st_mode & S_IWOTH) != 0) {
        if (!ours)
            return QCoreApplication::translate("ScoreFile",
                                               "the folder %1 can be changed by other users "
                                               "(everyone); the game keeps its files only in "
                                               "folders of your own")
                .arg(shown);
        return QCoreApplication::translate("ScoreFile",
                                           "the folder %1 can be changed by other users "
                                           "(everyone); make it yours alone with: chmod o-w %1")
            .arg(shown);
    }
    if ((info.st_mode & S_IWGRP) == 0 || (ours && groupIsPlayersAlone(info.st_gid)))
        return {};
    if (!ours)
        return QCoreApplication::translate("ScoreFile",
                                           "the folder %1 can be changed by other users (the "
                                           "group %2); the game keeps its files only in folders "
                                           "of your own")
            .arg(shown, groupName(info.st_gid));
    return QCoreApplication::translate("ScoreFile",
                                       "the folder %1 can be changed by other users (the group "
                                       "%2), and a file of the game's belongs to one user; make "
                                       "the folder yours alone with: chmod g-w %1")
        .arg(shown, groupName(info.st_gid));
}

// Walks the path one name at a time from "/", holding the current folder open and looking up each
// name in it without following links. A link's target is put at the front of the names still to
// do, so its folders are checked like the rest. The result holds a file, or a problem, or neither,
// when a folder on the way is missing and must not be made.
Resolution resolvePath(const QString& path, MissingFolders missing) {
    Resolution result;
    if (path.isEmpty()) {
        result.problem = systemError(ENOENT);
        return result;
    }
    // A relative path is first put behind the current folder, so that the folders above that one
    // are checked too.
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
            // A missing last name is no error: the caller gets the open folder and the name to
            // create in it.
            if (last) {
                result.file =
                    ResolvedPath{std::move(folder), name, joined(shown, name), throughLink};
                return result;
            }
            // Neither file nor problem: readers take this as nothing kept yet.
            if (missing == MissingFolders::Absent)
                return result;
            // Another process may make the folder first, so EEXIST is accepted. The second look
            // fills `info` with what stands there now, which goes through the same link and folder
            // checks as something found at once.
            if ((::mkdirat(folder.get(), name.constData(), 0755) != 0 && errno != EEXIST) ||
                ::fstatat(folder.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
                result.problem = QStringLiteral("cannot create the folder %1: %2")
                                     .arg(joined(shown, name), systemError(errno));
                return result;
            }
        }
        if (S_ISLNK(info.st_mode)) {
            // Whoever owns a link decides where it leads, so its owner is checked before its
            // target is read.
            if (!trustedOwner(info.st_uid)) {
                result.problem = QCoreApplication::translate(
                                     "ScoreFile", "the link %1 belongs to someone else (%2); the "
                                                  "game follows only links of your own")
                                     .arg(joined(shown, name), userName(info.st_uid));
                return result;
            }
            const std::optional<QByteArray> target = readLink(folder.get(), name);
            // The count runs over the whole path, not one chain: links that lead to each other in
            // a circle end here at the 41st.
            if (++links > kMaxLinks || !target) {
                result.problem = systemError(ELOOP);
                return result;
            }
            // A target such as "pipe:[123]" is no path that could be walked, so the link itself is
            // handed back, marked for the caller to let the kernel follow it. An absolute target
            // is walked like that of any other link.
            if (last && !target->startsWith('/') && onProcessFiles(folder.get())) {
                result.file =
                    ResolvedPath{std::move(folder), name, joined(shown, name), throughLink, true};
                return result;
            }
            const std::deque<QByteArray> more = namesOf(*target);
            // With "x.sco" still to do, a link to "games/q" makes the list games, q, x.sco. A
            // relative target goes on from the folder that holds the link, which is still open; an
            // absolute one starts again at the root.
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
        // A link put in this place since the look above makes the open fail instead of being
        // followed. Opening for reading also means that each folder on the way must be readable,
        // not just searchable.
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
        // Judged on the open descriptor, not on the earlier `info`, so the folder checked is the
        // very one the walk goes on in.
        if (::fstat(next.get(), &opened) != 0) {
            result.problem = systemError(errno);
            return result;
        }
        shown = joined(shown, name);
        if (result.problem = folderProblem(opened, shown); !result.problem.isEmpty())
            return result;
        // Moving closes the parent; from here on names are looked up in the checked folder, even
        // if its path is renamed meanwhile.
        folder = std::move(next);
    }
    // The path named the root itself, or a link led to a folder.
    result.file = ResolvedPath{std::move(folder), QByteArrayLiteral("."), shown, throughLink};
    // "." stands for the open folder itself, so a caller that examines it finds a folder and
    // refuses it as not a file.
    return result;
}

} // namespace quorvane
