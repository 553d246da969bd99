// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateSession.h"
#include "table/TableAccessibility.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

// A second process some tests start from this same program (see test_scores_safe.cpp);
// returns -1 when this run is not one.
int runTestChild();

// Every Qt test runs headless, with settings and data kept away from the user's own.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A session of this run's own, which the programs the tests start inherit; a test's
    // second process keeps the one its test gave it.
    std::optional<QTemporaryDir> home;
    if (qEnvironmentVariableIsEmpty("QUORVANE_TEST_SESSION")) {
        home.emplace();
        if (!home->isValid())
            return 2;
        quorvane::testing::usePrivateSession(home->path());
        qputenv("QUORVANE_TEST_SESSION", QFile::encodeName(home->path()));
    }
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    // The table's news is read as soon as the program turns to its event loop, with no screen
    // reader to wait for.
    quorvane::TableAccessibility::setNewsPause(std::chrono::milliseconds(0));
    if (const int status = runTestChild(); status >= 0)
        return status;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
