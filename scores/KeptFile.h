// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scores/ResolvedPath.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

#include <functional>
#include <optional>

namespace quorvane {

// The files the game keeps for the player (the scores, the settings) and the recording are all
// reached the same way: the name resolved once (resolvePath: links of the player's own
// followed, every folder on the way checked), then everything done in the folder that was
// resolved, held open. A file that is there must be a plain file of the player's.

// Why the game must not read or write the file at `path`, or empty when it may. Looks without
// opening, so it never blocks.
QString keptPathProblem(const QString& path);

// Why the lock beside the resolved file at `path` ("<name>.lock", never through a link) could
// not be taken, or empty: it is not a plain file, or not the player's. Looks without opening.
QString keptLockProblem(const QString& path);

// What reading a kept file found: its bytes (none when it is not there yet), or why it could
// not be read.
struct KeptRead {
    QByteArray bytes;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Reads at most `maxBytes` of the file, opened without following a link and without blocking.
KeptRead readKeptFile(const QString& path, qint64 maxBytes);

// Replaces the whole file with what `change` makes of it as it stands, under its lock
// ("<name>.lock" beside the resolved file, which stays there; see ScoreLock), so that a second copy
// of the game saving at the same moment, by whatever name, waits its turn. The new bytes go to a
// temporary in the same folder, every write and the flush to disk are checked, and only a complete
// file is renamed over the old one: a failure leaves the previous file byte for byte. A new file's
// mode is 0666 less the player's umask; a file that was there keeps its own. `change` is not called
// when the file cannot be resolved, locked or read. Returns why it failed, or empty.
QString updateKeptFile(const QString& path, qint64 maxBytes,
                       const std::function<QByteArray(const QByteArray& now)>& change);

// A file opened for writing through the same resolution (the recording): a plain file of the
// player's, made when missing (0666 less the umask), or a pipe or device that is the player's or
// root's, or a file this process already has open (/dev/stdout). Nothing is truncated, so that
// the caller can first make sure it is not a file that must be kept.
struct OpenedForWriting {
    Descriptor fd;
    struct stat info {};
    QString error;
};
OpenedForWriting openForWriting(const QString& path);

// What stands at `path` now, resolved as a save would resolve it, or nothing when it is not
// there (or cannot be resolved).
std::optional<struct stat> keptFileIdentity(const QString& path);

// Removes what a save killed between writing and renaming left behind: the game's own
// temporaries in the resolved folder of `path` (".<name>.quorvane-tmp-" and twelve letters or
// digits), plain files of the player's older than `minimumAgeSeconds`, never through a link.
// Nothing else is touched. Returns how many went.
int removeStaleTemporaries(const QString& path, int minimumAgeSeconds = 300);

} // namespace quorvane
