// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests that start the real program give it: an offscreen screen, and settings and
// data folders of their own inside a temporary home.
#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace quorvane::testing {

inline QProcessEnvironment gameEnvironment(const QString& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    return environment;
}

} // namespace quorvane::testing
