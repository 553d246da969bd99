// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/ScoreTable.h"
#include "scores/KeptFile.h"

#include <QString>

#include <functional>

namespace quorvane {

// Where the score file lives: `overridePath` when one was given (--score-file); otherwise
// "Quorvane.sco" beside the program when the program's folder is the player's, writable by the
// player and by no one else (a portable copy, the build tree), else in the user's
// application-data folder.
// A "Quorvane.sco" beside the program that is a link someone else planted is never used.
QString scoreFilePath(const QString& overridePath = {});

// Where the scores are kept and, when a score file beside the program is passed over, the line
// that says which, why, and where they go instead.
struct ScoreFileChoice {
    QString path;
    QString note;
};
ScoreFileChoice scoreFileChoice(const QString& overridePath);
// The choice for a program that lies in `programDir`.
ScoreFileChoice chooseScoreFile(const QString& programDir);
// The path alone.
QString defaultScoreFilePath(const QString& programDir);

// Why the game must not read or write `path`, or empty when it may: the path is a FIFO, a
// socket, a device or a folder, a file or a link that is neither the player's nor root's (or
// a link that leads to a file the player does not own), or a folder on the way that someone
// else can change. Looks without opening, so it never blocks.
QString scorePathProblem(const QString& path);

// What was read: `error` is empty when the table is the file's (a missing file is a cleared
// table, and a damaged one gives what could be read of it); otherwise it says why the file,
// which is there, could not be read, and the table is cleared.
struct ScoreFileRead {
    ScoreTable table;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

ScoreFileRead loadScoreFile(const QString& path);

// The table alone, whatever became of the reading.
ScoreTable readScoreFile(const QString& path);

// What became of a write, for the recording and the player: `text` is the whole file as
// written (or as it would have been, when `ok` is false), `table` the table it holds, and
// `error` why it failed.
struct ScoreFileWrite {
    QString path;
    bool ok = false;
    QString text;
    QString error;
    ScoreTable table;
};

// Replaces the whole file with the table, in UTF-8, as updateKeptFile() replaces a file: a
// crash, a full disk or a read-only folder leaves the previous file byte for byte. A failure
// is warned about in one line on stderr.
ScoreFileWrite writeScoreFile(const QString& path, const ScoreTable& table);

// A change made against the file as it stands: under the resolved file's lock (so that a
// second copy of the game saving at the same moment, by whatever name, waits its turn; see
// updateKeptFile), the file is read afresh, `change` is applied to it and the result written.
// When the file cannot be read (or locked), `change` is applied to `fallback` so the player can
// still see the result, and nothing is written.
ScoreFileWrite updateScoreFile(const QString& path, const ScoreTable& fallback,
                               const std::function<void(ScoreTable&)>& change);

} // namespace quorvane
