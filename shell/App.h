// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/MatchState.h"
#include "shell/Links.h"
#include "shell/PlayersBox.h"
#include "widgets/Questions.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QSettings;

namespace quorvane {

class Clock;
class Controls;
class MainWindow;
class PaceSetting;
class PictureStore;
class PlayersSetting;
class Random;
class Recorder;
class ScreenHost;
class Sound;
class SoundBackend;

// Everything the program runs on, chosen before it starts: the real ones in play, doubles in
// tests. `recorder` writes to a device on `clock`, so both come in together.
struct AppSetup {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Random> random;
    std::uint64_t seed = 0; // what `random` was seeded with, for the recording
    double speed = 1.0;     // the command line's --speed, when speedGiven
    bool speedGiven = false;
    // Changes the clock's speed as the player's pace asks; empty: a clock that has none.
    std::function<void(double)> setClockSpeed;
    std::unique_ptr<Recorder> recorder; // null: no recording
    std::unique_ptr<SoundBackend> soundBackend;
    // Where the frame's position is kept; null: programSettings().
    std::unique_ptr<QSettings> settings;
    Questions::Answerer answerer; // empty: the real question box over the frame
    PlayersBox::Asker askPlayers; // empty: the real players box over the frame
    QString scoreFilePath;
    QString scoreFileNote; // why a score file beside the program was passed over, or empty
    Links links;
    LinkOpener opener = &openWithDesktop;
    std::function<QString()> today; // empty: the user's short date format
    std::function<void()> quit;     // ends the event loop once the frame has closed
    double pictureScale = 2.0;      // pixels per screen pixel in the stored pictures
};

// The program, wired: the clock, the chance, the recording, the controls, the sound, the
// questions, the pictures, the shared match totals and player name, the frame and its
// screens, and the menu's commands.
class App : public QObject {
    Q_OBJECT
public:
    explicit App(AppSetup setup);
    ~App() override;

    // Shows the frame and the title screen.
    void start();

    MainWindow& window() const { return *window_; }
    ScreenHost& screens() const { return *screens_; }
    Controls& controls() const { return *controls_; }
    Sound& sound() const { return *sound_; }
    Questions& questions() const { return *questions_; }
    const PictureStore& pictures() const { return *pictures_; }
    MatchTotals& totals() { return totals_; }
    PlayersSetting& players() const { return *players_; }
    QString& playerName() { return playerName_; }

    static QString newGameQuestion();
    static QString leaveQuestion();

private:
    void newGame();
    void playersChosen();
    // Starts a match, asking first while one is under way; `askSeats`: who plays it is asked
    // in the players box, else the remembered choice plays.
    void startMatch(bool askSeats);
    // The players box, offering the remembered choice; what it chooses is remembered.
    std::optional<Seats> askForSeats();
    // Who plays a match started from the table's "Click for New Game".
    std::optional<Seats> seatsForNewMatch();
    void exitChosen();
    void close();

    // Declared in the order they are made; the frame goes before what its screens use.
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Recorder> recorder_;
    std::unique_ptr<QSettings> settings_;
    std::unique_ptr<PaceSetting> pace_;
    std::unique_ptr<PlayersSetting> players_;
    PlayersBox::Asker askPlayers_;
    std::function<void()> quit_;
    std::unique_ptr<Controls> controls_;
    std::unique_ptr<Sound> sound_;
    std::unique_ptr<Questions> questions_;
    std::unique_ptr<PictureStore> pictures_;
    MatchTotals totals_;
    QString playerName_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<ScreenHost> screens_;
    QTimer pictureDrawer_; // draws the pictures the title screen does not show
};

// The settings store: ~/.config/Quorvane/Quorvane.conf (see SettingsFile.h), opened by its
// path, because the application has no organisation name (that keeps its data folder
// ~/.local/share/Quorvane); a default-constructed QSettings would reach nothing.
std::unique_ptr<QSettings> programSettings();

// The whole program: reads the command line, builds everything, runs until the frame
// closes. Returns the exit status.
int runQuorvane(int argc, char** argv);

} // namespace quorvane
