// SPDX-License-Identifier: GPL-3.0-or-later
// The tests, and every program they start, run as on a machine of their own: a home and XDG
// folders inside a temporary folder (none of the user's settings, fonts or caches), none of
// the user's display or session bus, and English whatever the machine's locale.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace quorvane::testing {

inline void usePrivateSession(const QString& home) {
    const QByteArray path = QFile::encodeName(home);
    // The sound test plays on the machine's real output when there is one (it skips where
    // there is none, as on CI): the sound server stays reachable from the private runtime
    // folder.
    const QByteArray userRuntime = qgetenv("XDG_RUNTIME_DIR");
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER") && !userRuntime.isEmpty() &&
        QFile::exists(QFile::decodeName(userRuntime + "/pulse/native")))
        qputenv("PULSE_SERVER", "unix:" + userRuntime + "/pulse/native");
    QDir(home).mkpath(QStringLiteral("run"));
    QFile::setPermissions(home + QStringLiteral("/run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    qputenv("XDG_CACHE_HOME", path + "/.cache");
    qputenv("XDG_RUNTIME_DIR", path + "/run");
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                             "SESSION_MANAGER", "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE"})
        qunsetenv(name);
    // The game the tests know is the English one, with English dates and numbers; the tests
    // of the other languages ask for them.
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANGUAGE", "en");
}

} // namespace quorvane::testing
