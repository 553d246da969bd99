#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

// Every Qt test runs headless, with settings and data kept away from the user's own.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The game the tests know is the English one, whatever the machine's language; the tests
    // of the other languages ask for them. The programs the tests start inherit this too.
    qputenv("LANGUAGE", "en");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
