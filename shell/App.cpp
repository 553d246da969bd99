// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/App.h"

#include "art/PictureStore.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/RealClock.h"
#include "platform/Recorder.h"
#include "platform/Sound.h"
#include "platform/SoundEffects.h"
#include "platform/StopSignals.h"
#include "platform/Version.h"
#include "scores/KeptFile.h"
#include "scores/ScoreFile.h"
#include "shell/CommandLine.h"
#include "shell/DisplayCheck.h"
#include "shell/MainWindow.h"
#include "shell/PaceSetting.h"
#include "shell/PlayersSetting.h"
#include "shell/RecordingFile.h"
#include "shell/ScreenHost.h"
#include "shell/SettingsFile.h"
#include "shell/Translations.h"
#include "table/DiceTable.h"
#include "widgets/Controls.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSettings>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <optional>
#include <utility>

namespace quorvane {

std::unique_ptr<QSettings> programSettings() {
    return openSettingsFile(settingsFilePath());
}

App::App(AppSetup setup)
    : clock_(std::move(setup.clock)), random_(std::move(setup.random)),
      recorder_(std::move(setup.recorder)) {
    settings_ = setup.settings ? std::move(setup.settings) : programSettings();
    pace_ = std::make_unique<PaceSetting>(*settings_, std::move(setup.setClockSpeed),
                                          setup.speedGiven ? std::optional<double>(setup.speed)
                                                           : std::nullopt);
    players_ = std::make_unique<PlayersSetting>(*settings_);
    askPlayers_ = std::move(setup.askPlayers);
    // The recording opens with the seed and speed that make this run what it is, at 0 on
    // the clock that has only just started.
    if (recorder_)
        recorder_->start(setup.seed, pace_->speed());
    quit_ = std::move(setup.quit);

    controls_ = std::make_unique<Controls>(recorder_.get());
    sound_ = std::make_unique<Sound>(recorder_.get(), setup.soundBackend
                                                          ? std::move(setup.soundBackend)
                                                          : std::make_unique<SilentSoundBackend>());
    sound_->setOn(true); // every run starts with sounds on, whatever the last one chose
    questions_ = std::make_unique<Questions>(recorder_.get(), setup.answerer, clock_.get());
    pictures_ = std::make_unique<PictureStore>(setup.pictureScale);

    window_ = std::make_unique<MainWindow>(*settings_, *controls_, *sound_);
    if (!setup.answerer)
        questions_->setAnswerer(Questions::messageBox(window_.get()));
    if (!askPlayers_)
        askPlayers_ = PlayersBox::modalBox(window_.get());

    screens_ = std::make_unique<ScreenHost>(
        *window_,
        ScreenHost::Parts{*controls_, *sound_, *pictures_, *clock_, *random_, totals_, playerName_,
                          *questions_, setup.scoreFilePath, setup.links, setup.opener, setup.today,
                          pace_.get(), [this] { return seatsForNewMatch(); }, setup.scoreFileNote});

    MainWindow& frame = *window_;
    ScreenHost& screens = *screens_;
    connect(&frame, &MainWindow::newGameChosen, this, &App::newGame);
    connect(&frame, &MainWindow::playersChosen, this, &App::playersChosen);
    connect(&frame, &MainWindow::scoresChosen, &screens, &ScreenHost::showScores);
    connect(&frame, &MainWindow::optionsChosen, &screens, &ScreenHost::showOptions);
    connect(&frame, &MainWindow::exitChosen, this, &App::exitChosen);
    connect(&frame, &MainWindow::instructionsChosen, &screens, &ScreenHost::showHelp);
    connect(&frame, &MainWindow::supportChosen, &screens, &ScreenHost::showSupport);
    connect(&frame, &MainWindow::aboutChosen, &screens, &ScreenHost::showAbout);
    connect(&frame, &MainWindow::closing, this, &App::close);
    frame.setHintOffered([&screens] {
        const DiceTable* table = screens.game();
        return table && table->hintOffered();
    });
    connect(&frame, &MainWindow::hintChosen, this, [&screens] {
        if (DiceTable* table = screens.game())
            table->showHint();
    });
    connect(&frame, &MainWindow::reviewHoldsChanged, this, [&screens](bool review) {
        if (DiceTable* table = screens.game())
            table->setReviewHolds(review);
    });
}

App::~App() = default;

void App::start() {
    window_->showFrame();
    screens_->showTitle();
    // The title screen needs few pictures; the frame's icon and the table's pictures are
    // drawn one per turn of the event loop while the player reads it, so the title is up
    // and painted at once, and clicks go through.
    pictureDrawer_.setInterval(0);
    connect(&pictureDrawer_, &QTimer::timeout, this, [this, iconSet = false]() mutable {
        if (!std::exchange(iconSet, true))
            window_->setWindowIcon(pictures_->appIcon());
        else if (!pictures_->drawNext())
            pictureDrawer_.stop();
    });
    pictureDrawer_.start();
}

QString App::newGameQuestion() {
    return tr("Are you sure you want to start a new game ?");
}

QString App::leaveQuestion() {
    return tr("Are you sure you want to leave %1  ?").arg(QString::fromLatin1(kAppName));
}

// A player who never chose plays against the computer at once, as always; two players who
// played last are asked again, so that they can swap names or let the computer play.
void App::newGame() {
    startMatch(players_->seats().twoPlayers());
}

void App::playersChosen() {
    startMatch(true);
}

void App::startMatch(bool askSeats) {
    // "Click for New Game" on show is how the table tells that no match is under way.
    const DiceTable* table = screens_->game();
    if (table && table->isMatchRunning() && !questions_->ask(newGameQuestion()))
        return;
    const std::optional<Seats> seats = askSeats ? askForSeats() : players_->seats();
    if (!seats)
        return;
    if (DiceTable* opened = screens_->openGame())
        opened->startNewMatch(*seats);
}

std::optional<Seats> App::askForSeats() {
    Seats offered = players_->seats();
    // The first player is most likely the one who last entered a high score.
    if (offered.names[0].isEmpty())
        offered.names[0] = playerName_;
    // Like a question box, the players box holds the clock: no step of a match runs behind it.
    const Clock::Hold hold(*clock_);
    std::optional<Seats> chosen = askPlayers_(offered);
    if (chosen)
        players_->choose(*chosen);
    return chosen;
}

std::optional<Seats> App::seatsForNewMatch() {
    if (!players_->seats().twoPlayers())
        return players_->seats();
    return askForSeats();
}

void App::exitChosen() {
    const DiceTable* table = screens_->game();
    if (table && table->isMatchRunning() && !questions_->ask(leaveQuestion()))
        return;
    window_->close();
}

void App::close() {
    screens_->shutDown();
    // The frame has put its position in the settings; a store that cannot take it says so.
    if (const QString failure = saveSettings(*settings_); !failure.isEmpty())
        qWarning("%s", qUtf8Printable(failure));
    if (recorder_)
        recorder_->end();
    if (quit_)
        quit_();
}

namespace {

void printLine(std::FILE* to, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fputc('\n', to);
}

} // namespace

int runQuorvane(int argc, char** argv) {
    // Qt's own options are left to QApplication; ours are checked whole before anything else
    // happens, so that --help, --version and a mistake need no display and truncate nothing.
    const CommandLine commandLine = readCommandLine(argc, argv);
    if (commandLine.action != CommandLine::Action::Run) {
        printLine(commandLine.printsToStderr() ? stderr : stdout, commandLine.text);
        return commandLine.exitStatus();
    }
    const RunOptions& options = commandLine.options;
    // No organisation name: the program's data then lives in ~/.local/share/Quorvane, and
    // its settings are opened by name (programSettings()).
    QCoreApplication::setApplicationName(QString::fromLatin1(kAppName));
    if (const QString problem = environmentProblem(); !problem.isEmpty()) {
        printLine(stderr, problem);
        return CommandLine::kUsageError;
    }
    const ScoreFileChoice scoreChoice = scoreFileChoice(options.scoreFile);
    const QString& scorePath = scoreChoice.path;
    if (!options.recordFile.isEmpty() && sameFile(options.recordFile, scorePath)) {
        printLine(stderr, recordOverScoresError(options.recordFile));
        return CommandLine::kUsageError;
    }
    // Without any display there is nothing to play on: said plainly, before anything is
    // touched (Qt would abort only after the recording had been emptied).
    if (const QString missing = missingDisplay(commandLineArguments(argc, argv),
                                               QProcessEnvironment::systemEnvironment());
        !missing.isEmpty()) {
        printLine(stderr, missing);
        return kNoDisplayStatus;
    }
    // A reader of the recording that goes away (`quorvane --record /dev/stdout | head`) must
    // not take the game with it: the write fails instead, and the recording stops.
    std::signal(SIGPIPE, SIG_IGN);
    // A file-size limit (ulimit -f) makes a write too large fail with "File too large", which
    // the save reports, instead of killing the game in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);

    // Connecting to the display comes before any file is touched: a display that cannot be
    // reached ends the program here, and leaves the recording and the scores as they were.
    QApplication application(argc, argv);
    // The recording file is opened before any window is shown, so that a mistyped path never
    // opens one.
    std::unique_ptr<QFile> recording;
    if (!options.recordFile.isEmpty()) {
        RecordingFile opened = openRecording(options.recordFile, scorePath);
        if (!opened.file) {
            printLine(stderr, opened.error);
            return CommandLine::kUsageError;
        }
        recording = std::move(opened.file);
    }
    if (!scoreChoice.note.isEmpty())
        printLine(stderr, QString::fromLatin1(kAppName) + QStringLiteral(": ") + scoreChoice.note);
    // What a save killed between its last two steps left behind.
    removeStaleTemporaries(scorePath);

    QApplication::setApplicationName(QString::fromLatin1(kAppName));
    // The window is the desktop entry's, for the task bar's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.velmora.Quorvane"));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    // The frame's close ends the program itself, once it has tidied up.
    QApplication::setQuitOnLastWindowClosed(false);
    // The player's own language where the program speaks it (LANGUAGE, LC_ALL, LC_MESSAGES,
    // LANG), English otherwise.
    const Translations translations(QLocale::system().uiLanguages());

    AppSetup setup;
    // Pictures are drawn for the sharpest screen there is, and never coarser than 1:1.
    setup.pictureScale = 1.0;
    for (const QScreen* screen : QGuiApplication::screens())
        setup.pictureScale = std::max(setup.pictureScale, screen->devicePixelRatio());
    setup.soundBackend = QSoundEffectBackend::makeSystemSoundBackend(&QApplication::beep);
    setup.scoreFilePath = scorePath;
    setup.scoreFileNote = scoreChoice.note;
    setup.settings = programSettings();
    setup.links = Links::fromSettings(*setup.settings);
    setup.quit = [] { QCoreApplication::quit(); };
    setup.speed = options.speed;
    setup.speedGiven = options.speedGiven;
    setup.seed =
        options.seed.value_or(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
    setup.random = std::make_unique<SeededRandom>(setup.seed);
    // The clock starts last, so that the recording's first line stands at 0.
    auto clock = std::make_unique<RealClock>(options.speed);
    setup.setClockSpeed = [ticking = clock.get()](double speed) { ticking->setSpeed(speed); };
    setup.clock = std::move(clock);
    if (recording)
        setup.recorder = std::make_unique<Recorder>(std::move(recording), *setup.clock);

    auto app = std::make_unique<App>(std::move(setup));
    // Asked to stop from outside (a logout, `kill`, Ctrl+C in the terminal), the program
    // ends as when its window is closed: position saved, match abandoned, recording ended.
    // Caught before the title shows, so a signal sent once it is up is never missed; it is
    // acted on in the event loop.
    auto stopSignals = std::make_unique<StopSignals>([&app] { app->window().close(); });
    app->start();
    const int status = QApplication::exec();
    stopSignals.reset();
    // "doorshut" gets a moment to be heard before the program is gone.
    app->sound().waitUntilQuiet(500);
    app.reset();
    return status;
}

} // namespace quorvane
