// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scores/ResolvedPath.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace quorvane {

// Keeps every other copy of the game from changing a score file while this one reads and
// replaces it. The lock is "<name>.lock" beside the resolved file, so every name that leads
// to one file (a link, the real name) takes the same lock.
//
// It is an advisory lock (flock) on the open lock file, not the file's being there: the
// kernel lets go of it the moment its holder ends, however it ends, so a killed copy leaves
// nothing that blocks, and there is no process number or age to judge a lock by and no other
// copy's lock to read (reading what stands at the lock name is what hangs on a FIFO). The lock
// file is the player's own and stays once made, so that no one else can put one in its place
// later; it is made 0600, since anyone who can open a file can hold a lock on it. It is opened
// only when it is a plain file of the player's, never through a link and never in a way that
// can block; anything else there is refused with a message that names it, its owner and what
// to do.
class ScoreLock {
public:
    // Takes the lock, waiting up to `waitMs` while another copy holds it.
    ScoreLock(const ResolvedPath& file, int waitMs);
    // Lets go; the lock file stays.
    ~ScoreLock();
    ScoreLock(const ScoreLock&) = delete;
    ScoreLock& operator=(const ScoreLock&) = delete;

    // Why what stands at the lock's name beside `file` could not be locked, or empty (nothing
    // there, or a lock of the player's). Looks without opening.
    static QString problemWith(const ResolvedPath& file);

    bool held() const { return problem_.isEmpty(); }
    // Why the lock could not be taken, naming the lock file and what to do.
    const QString& problem() const { return problem_; }

private:
    static QString problemWith(const struct stat& there, const QString& shown);
    // One try: true when held, false when another copy holds it; sets problem_ otherwise.
    bool tryOnce();
    Descriptor openLockFile();

    int folder_;
    QByteArray name_;
    QString shown_;
    Descriptor fd_;
    QString problem_;
};

} // namespace quorvane
