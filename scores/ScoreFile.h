#pragma once

#include "rules/ScoreTable.h"

#include <QString>

namespace quorvane {

// Where the score file lives: `overridePath` when one was given (--score-file); otherwise
// "Quorvane.sco" beside the program when the program's folder is writable (a portable copy, the
// build tree), else in the user's application-data folder.
QString scoreFilePath(const QString& overridePath = {});

// The table in the file; a missing or unreadable file is a cleared table, and a damaged one
// gives what could be read of it.
ScoreTable readScoreFile(const QString& path);

// What became of a write, for the recording: `text` is the whole file as written (or as it
// would have been, when `ok` is false).
struct ScoreFileWrite {
    QString path;
    bool ok = false;
    QString text;
};

// Replaces the whole file with the table, in UTF-8. The new file takes the old one's place in
// one step, so a crash, a full disk or a read-only folder leaves the previous file whole; a
// failure is warned about on stderr and nothing else.
ScoreFileWrite writeScoreFile(const QString& path, const ScoreTable& table);

} // namespace quorvane
