// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class QFile;

namespace quorvane {

// The file the recording goes to (--record FILE), or why there is none.
struct RecordingFile {
    std::unique_ptr<QFile> file;
    QString error; // the one line on stderr
};

// Opens the recording as the game's own files are opened (never through someone else's link,
// nor in a folder someone else can change), and empties it only once it is known not to be the
// score file at `scorePath` by any name: the open file itself is compared, so that a name that
// leads to it only once it is open (/proc/self/fd/N) is caught too.
RecordingFile openRecording(const QString& path, const QString& scorePath);

} // namespace quorvane
