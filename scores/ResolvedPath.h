// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

#include <optional>
#include <utility>

namespace quorvane {

// Closes a descriptor on every way out.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor();
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    // Hands the descriptor over to a new owner.
    int release() { return std::exchange(fd_, -1); }
    bool isOpen() const { return fd_ >= 0; }
    // Closes now, for the error a close can report (NFS reports a full disk there).
    int close();

private:
    int fd_ = -1;
};

// A file's name, resolved once: the folder it lies in, held open, and its name there, which
// is not a link (the file may not exist yet). Everything done to the file afterwards is done
// relative to `folder`, so no name on the way can be swapped between a check and a use.
struct ResolvedPath {
    Descriptor folder;
    QByteArray name;          // one name, no slash
    QString shown;            // the folder's path and the name, for messages
    bool throughLink = false; // a link of the player's own led here
    // The name is the process's own link to a file it has open that has no path (a pipe, a
    // socket: /dev/stdout): the kernel leads it to that file, and only opening it can.
    bool openFileLink = false;
};

// What resolving a path found: the resolved file, or why the path must not be used, or
// neither when a folder on the way does not exist (and was not to be made).
struct Resolution {
    std::optional<ResolvedPath> file;
    QString problem;
};

enum class MissingFolders { Absent, Create };

// Who a user or a group is, for messages: the name, or the number when there is none.
QString userName(uid_t user);
QString groupName(gid_t group);

// True when no one but the player can be in `group`: its member list is empty or names only the
// player, and no other account has it as its primary group (a user-private group).
bool groupIsPlayersAlone(gid_t group);

// Why no file of the game's may be kept in this folder, or empty. Like sudo and OpenSSH: its
// owner must be the player or root, and no one else may write in it, unless the sticky bit keeps
// each entry to its own owner (/tmp). A folder of the player's whose group has no member but the
// player is the player's alone, as Debian's OpenSSH judges it. Each refusal names the folder,
// whose it is, and what to do. `shown` is the folder's path.
QString folderProblem(const struct stat& info, const QString& shown);

// Walks `path` from the root one name at a time, each folder opened without following a link
// and checked as it is open; a link is followed (at most 40) only when it is the player's or
// root's. Each folder on the way is judged by folderProblem(). In a sticky
// folder no one but its owner and an entry's owner can remove or rename that entry, and every
// entry taken from it is checked for its own owner in turn (a folder, a link); a name in it
// that does not exist yet can be made by anyone, but the final rename never follows a link and
// cannot replace another user's entry there, so nothing of someone else's is written.
// With MissingFolders::Create a missing folder is made (the player's alone: 0755, less what
// the umask takes), else the resolution ends with neither file nor problem.
Resolution resolvePath(const QString& path, MissingFolders missing);

// Why a file of this type is not one the game may read or write.
QString notRegularReason(mode_t mode);

// What a save says when a name it checked in a resolved folder no longer is what it was.
QString changedWhileSaving();

} // namespace quorvane
