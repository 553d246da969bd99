// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/TableAccessibility.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

// A second process some tests start from this same program (see test_scores_safe.cpp);
// returns -1 when this run is not one.
int runTestChild();

// Every Qt test runs headless, with settings and data kept away from the user's own.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The game the tests know is the English one, whatever the machine's language; the tests
    // of the other languages ask for them. The programs the tests start inherit this too.
    qputenv("LANGUAGE", "en");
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
