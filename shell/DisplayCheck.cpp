// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DisplayCheck.h"

#include <QDir>
#include <QFileInfo>

namespace quorvane {

// Judges from the arguments and the environment whether a display is there for Qt to open.
// commandLineArguments drops the program's name and gives the kind of list missingDisplay scans.
// missingDisplay settles which window systems may be tried and asks waylandThere or xThere about
// each, until one passes.
QStringList commandLineArguments(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

namespace {

bool waylandThere(const QProcessEnvironment& environment) {
    if (!environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty())
        return true;
    const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    // An empty runtime folder is ruled out first, because QDir would take it for the current
    // directory.
    return !runtime.isEmpty() && QFileInfo::exists(QDir(runtime).filePath("wayland-0"));
}

bool xThere(const QProcessEnvironment& environment) {
    return !environment.value(QStringLiteral("DISPLAY")).isEmpty();
}

} // namespace

QString missingDisplay(const QStringList& arguments, const QProcessEnvironment& environment) {
    QString chosen = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    // Qt takes "-platform NAME" and "--platform NAME"; the last one given wins.
    for (int i = 0; i + 1 < arguments.size(); ++i) {
        // An argument replaces the environment's choice, and a later one replaces an earlier.
        if (arguments[i] == QLatin1String("-platform") ||
            arguments[i] == QLatin1String("--platform"))
            chosen = arguments[i + 1];
    }
    const QStringList candidates =
        chosen.isEmpty() ? QStringList{QStringLiteral("xcb"), QStringLiteral("wayland")}
                         : chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& candidate : candidates) {
        // Cuts off plugin parameters, so "xcb:name=value" counts as "xcb".
        const QString name = candidate.section(QLatin1Char(':'), 0, 0);
        // One usable candidate is enough: "wayland;xcb" with only DISPLAY set fails the first
        // test, passes the second and gives no message.
        if (name == QLatin1String("xcb")                ? xThere(environment)
            : name.startsWith(QLatin1String("wayland")) ? waylandThere(environment)
                                                        : true)
            return {};
    }
    return QStringLiteral("quorvane: needs a display to show its window, and none is named (no "
                          "DISPLAY for X11, no WAYLAND_DISPLAY for Wayland); start it on a "
                          "desktop, or with -platform offscreen to run it unseen");
}

} // namespace quorvane
