// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class QSettings;

namespace quorvane {

// The player's settings file: Quorvane.conf in the player's configuration folder
// (~/.config/Quorvane/Quorvane.conf), where Qt's own settings for the application would be.
QString settingsFilePath();

// Why the settings at `path` must not be opened, or empty: they are refused as a score file
// would be (not a plain file of the player's, a link or a folder on the way that someone else
// can change; see KeptFile.h), or the lock beside them is not a plain file of the player's.
// Looks without opening anything, so it never blocks.
QString settingsPathProblem(const QString& path);

// The settings at `path`, in Qt's INI format, worked on in a copy of the game's own. When
// settingsPathProblem() refuses the path, nothing there is opened: one line on stderr says so,
// and the game runs on the defaults in a store of its own that is thrown away at the end.
std::unique_ptr<QSettings> openSettingsFile(const QString& path);

// Writes the settings out (for settings from openSettingsFile(), to the player's file as the
// scores are written: resolved once, under its lock, replaced whole), and returns empty when
// that worked, else the line that says it did not, naming the file and why. Judged by the
// write alone: QSettings keeps the status of its first error, so a line it could not read when
// it opened the file would otherwise stand for a failed save.
QString saveSettings(QSettings& settings);

} // namespace quorvane
