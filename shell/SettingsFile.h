// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class QSettings;

namespace quorvane {

// The player's settings file: Quorvane.conf in the player's configuration folder
// (~/.config/Quorvane/Quorvane.conf), where Qt's own settings for the application would be.
QString settingsFilePath();

// Why the settings at `path` must not be opened, or empty: the file (or what a link of it
// leads to) or its lock is a pipe, a folder, a device or a socket, or the lock is a link.
// Looks without opening anything, so it never blocks.
QString settingsPathProblem(const QString& path);

// The settings at `path`, in Qt's INI format. When settingsPathProblem() refuses the path,
// nothing there is opened: one line on stderr says so, and the game runs on the defaults in
// a store of its own that is thrown away at the end.
std::unique_ptr<QSettings> openSettingsFile(const QString& path);

// Writes the settings out, and returns empty when that worked, else the line that says it
// did not, naming the file written (for a link of the player's, the file it leads to, which is
// what is rewritten; the link stays). Judged by the write alone: QSettings keeps the status of
// its first error, so a line it could not read when it opened the file would otherwise stand
// for a failed save.
QString saveSettings(QSettings& settings);

} // namespace quorvane
