// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace quorvane {

// The exit status of a start without any display.
inline constexpr int kNoDisplayStatus = 1;

QStringList commandLineArguments(int argc, const char* const* argv);

// The line that says the game needs a display, or empty when one may be there: Qt's window
// system is the one named by -platform, else by QT_QPA_PLATFORM, else X11 or Wayland, and
// each of those it may try (a list split by ';') needs its display named (DISPLAY; or
// WAYLAND_DISPLAY, or the default wayland-0 socket). Other window systems (offscreen, vnc,
// eglfs...) are left to Qt. Whether a named display answers is Qt's to find out.
QString missingDisplay(const QStringList& arguments, const QProcessEnvironment& environment);

} // namespace quorvane
