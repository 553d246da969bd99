// SPDX-License-Identifier: GPL-3.0-or-later
// Plays into the middle of a match on the test clock and saves a picture of the window:
//   screenshot <file.png> [scale]
// Used for the README's screenshot and the software centre's; nothing here waits in real time.
#include "art/PictureStore.h"
#include "platform/Random.h"
#include "platform/Recorder.h"
#include "platform/Sound.h"
#include "platform/TestClock.h"
#include "shell/App.h"
#include "shell/MainWindow.h"
#include "shell/ScreenHost.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace quorvane;

namespace {

class Clicker {
public:
    Clicker(TestClock& clock, QWidget& window) : clock_(clock), window_(window) {}

    QWidget* control(const char* name) const {
        return window_.findChild<QWidget*>(QString::fromLatin1(name));
    }
    bool clickable(const char* name) const {
        const QWidget* w = control(name);
        return w && w->isVisible() && w->isEnabled();
    }
    void click(const char* name) {
        QTest::mouseClick(control(name), Qt::LeftButton);
        clock_.settle();
    }
    // Lets the game run until `ready` holds, in virtual time; false if it never does.
    bool runUntil(const std::function<bool()>& ready) {
        // Asks `ready` before each step, so a condition that already holds costs no virtual time.
        // The count bounds the loop should `ready` never hold.
        for (int i = 0; i < 100000 && !ready(); ++i) {
            if (!clock_.step(60 * 60 * 1000))
                return ready();
        }
        return ready();
    }

private:
    TestClock& clock_;
    QWidget& window_;
};

} // namespace

int main(int argc, char** argv) {
    // The platform and the scale factor are read when QApplication is built, so both are set
    // before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshot <file.png> [scale]\n");
        return 2;
    }
    // atof gives 0 for text that is no number, and the test below then leaves Qt's scale alone.
    const double scale = argc > 2 ? std::atof(argv[2]) : 1.0;
    if (scale > 0 && scale != 1.0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    QApplication qapp(argc, argv);
    // Declared before the app, so the folder is removed only after the app is destroyed.
    QTemporaryDir dir;

    AppSetup setup;
    auto clock = std::make_unique<TestClock>();
    // Taken before the pointer is moved away; the clock object itself stays where it is.
    TestClock& testClock = *clock;
    setup.clock = std::move(clock);
    setup.seed = 20261216;
    setup.random = std::make_unique<SeededRandom>(setup.seed);
    setup.soundBackend = std::make_unique<SilentSoundBackend>();
    setup.settings =
        std::make_unique<QSettings>(dir.filePath(QStringLiteral("q.conf")), QSettings::IniFormat);
    setup.answerer = [](const QString&) { return true; };
    setup.scoreFilePath = dir.filePath(QStringLiteral("Quorvane.sco"));
    setup.opener = [](const QUrl&) { return true; };
    setup.quit = [] {};
    // Never below 1: a scale of 0.5 shrinks Qt's output but leaves this at 1.0, while 2 sets both
    // to 2.
    setup.pictureScale = scale > 1.0 ? scale : 1.0;
    App app(std::move(setup));
    app.start();
    QWidget& window = app.window();
    Clicker player(testClock, window);

    player.click("PlayGame");
    player.click("NewGame");
    // Three rounds played through, then the fourth stops with two dice held.
    for (int round = 1; round <= 4; ++round) {
        for (int turnThrow = 0; turnThrow < 2; ++turnThrow) {
            if (!player.runUntil([&] {
                    return player.clickable("CupStanding") || player.clickable("NextRound");
                }))
                break;
            if (player.clickable("NextRound"))
                player.click("NextRound");
            if (!player.runUntil([&] { return player.clickable("CupStanding"); }))
                break;
            const bool holding = player.clickable("Dice(1)");
            if (holding && round == 4) {
                player.click("Dice(2)");
                player.click("Dice(4)");
                // Leaves only the throw loop, but round 4 is the last, so play ends here with the
                // dice held.
                break;
            }
            player.click("CupStanding");
        }
    }
    const QPixmap shot = window.grab();
    if (!shot.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
