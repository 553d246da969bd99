// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/RecordingFile.h"

#include "scores/KeptFile.h"
#include "shell/CommandLine.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace quorvane {

// Compares the opened recording with the score file before emptying it, then hands its descriptor
// to a QFile; each failure returns early with no file and a message.
RecordingFile openRecording(const QString& path, const QString& scorePath) {
    OpenedForWriting opened = openForWriting(path);
    if (!opened.fd.isOpen())
        return {nullptr, recordFileError(path, opened.error)};
    if (const std::optional<struct stat> scores = keptFileIdentity(scorePath);
        scores && scores->st_dev == opened.info.st_dev && scores->st_ino == opened.info.st_ino)
        return {nullptr, recordOverScoresError(path)};
    // Only a regular file is cut to nothing; ftruncate would fail on a pipe.
    if (S_ISREG(opened.info.st_mode) && ::ftruncate(opened.fd.get(), 0) != 0)
        return {nullptr, recordFileError(path, QString::fromLocal8Bit(std::strerror(errno)))};
    auto file = std::make_unique<QFile>(path);
    if (!file->open(opened.fd.get(), QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        return {nullptr, recordFileError(path, file->errorString())};
    // With AutoCloseHandle the QFile closes the descriptor, so opened.fd must give it up first.
    opened.fd.release();
    return {std::move(file), {}};
}

} // namespace quorvane
