#include "table/TableAccessibility.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

// Every Qt test runs headless, with settings and data kept away from the user's own.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    // The table's news is read as soon as the program turns to its event loop, with no screen
    // reader to wait for.
    quorvane::TableAccessibility::setNewsPause(std::chrono::milliseconds(0));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
