// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's headers come first here: moc cannot read <coroutine>'s concepts before them.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include "match/Seats.h"
#include "platform/Task.h"
#include "shell/FocusKeeper.h"
#include "shell/Links.h"

#include <functional>
#include <optional>
#include <vector>

namespace quorvane {

class AboutBox;
class Clock;
class Controls;
class DiceTable;
class HelpScreen;
class MainWindow;
class OptionsScreen;
class PaceSetting;
class PictureStore;
class Questions;
class Random;
class ScoresScreen;
class Sound;
class TitleScreen;
class SupportScreen;
struct MatchTotals;

// The screens inside the frame. A screen is loaded the first time it is shown, placed,
// shown on top and recorded; showing it again only brings it to the front; its Return or
// OK unloads it. The dice table, once loaded, stays; the title screen is shown once, at
// start-up, and "Play Game" takes it away for good. The keyboard stays with the screen in
// front (FocusKeeper).
class ScreenHost : public QObject {
    Q_OBJECT
public:
    // What the screens are made of; all of it outlives the host.
    struct Parts {
        Controls& controls;
        Sound& sound;
        const PictureStore& pictures;
        Clock& clock;
        Random& random;
        MatchTotals& totals;
        QString& playerName; // the last name typed for the high scores in this run
        Questions& questions;
        QString scoreFilePath;
        Links links;
        LinkOpener opener = &openWithDesktop;
        std::function<QString()> today = {}; // the date beside a new high score
        PaceSetting* pace = nullptr;         // the options screen's pace; none: not offered
        // Who plays a match that "Click for New Game" starts; none: the match is not started.
        // Empty: the seats of the last match.
        std::function<std::optional<Seats>()> seatsForNewMatch = {};
        // Why a score file beside the program was passed over, said on the high scores.
        QString scoreFileNote = {};
    };

    ScreenHost(MainWindow& frame, Parts parts);
    ~ScreenHost() override;
    ScreenHost(const ScreenHost&) = delete;
    ScreenHost& operator=(const ScreenHost&) = delete;

    // At start-up, right after the frame: the title screen. Never again after "Play Game".
    void showTitle();

    // The dice table: loaded and shown, or brought to the front.
    void showGame();
    // The dice table for a new match: loaded and shown when it is not open yet, but left
    // where it is when it is, so that a screen covering it stays on top.
    // Null once the host has shut down with the frame: nothing opens after that.
    DiceTable* openGame();
    // The dice table, if it has been opened.
    DiceTable* game() const;

    // The high scores from the menu or the title screen. A match result still waiting is
    // applied as the screen loads; the host keeps that work until it ends or the screen goes.
    void showScores();
    // The high scores at the end of a match: the match goes on when the result has been
    // applied (name entry included), or at once when the screen was already open.
    Task<> showScoresForMatch();

    void showHelp();
    void showAbout();
    void showSupport();
    void showOptions();

    // Every loaded screen to its place by the frame's state (after a maximise or restore).
    void placeAll();

    // The program is ending: a match under way is abandoned and the high-score update
    // dropped, so nothing of either runs again; from now on nothing loads or unloads.
    void shutDown();

    // The loaded screen of that name ("frmScores"), or null.
    QWidget* screen(const QString& name) const;
    // The loaded screen on top, or null.
    QWidget* frontScreen() const;

    // What a screen reader calls each screen: its caption.
    static QString caption(const QString& screenName);

private:
    enum class Spot { Title, Full, About };

    QPoint placeFor(Spot spot) const;
    void present(QWidget* screen, QPoint at);
    bool bringToFront(QWidget* screen);
    template <typename S, typename Make> void showScreen(QPointer<S>& slot, Spot spot, Make make);
    template <typename S> void unload(QPointer<S>& slot);
    ScoresScreen* loadScores();
    void unloadScores(const ScoresScreen* screen);
    void playGame();
    // Every screen the host shows, null where it is not loaded.
    std::vector<QWidget*> loaded() const;

    MainWindow& frame_;
    Parts parts_;

    QPointer<TitleScreen> title_;
    QPointer<DiceTable> game_;
    QPointer<ScoresScreen> scores_;
    QPointer<HelpScreen> help_;
    QPointer<AboutBox> about_;
    QPointer<SupportScreen> support_;
    QPointer<OptionsScreen> options_;

    bool titleDone_ = false;
    bool shutDown_ = false;
    // The high-score update of a screen opened from the menu or the title screen.
    Task<> scoresUpdate_;
    FocusKeeper focus_;
};

} // namespace quorvane
