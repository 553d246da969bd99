// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ScreenHost.h"

#include "scores/ScoresScreen.h"
#include "shell/AboutBox.h"
#include "shell/HelpScreen.h"
#include "shell/MainWindow.h"
#include "shell/OptionsScreen.h"
#include "shell/SupportScreen.h"
#include "shell/TitleScreen.h"
#include "table/DiceTable.h"
#include "widgets/Accessible.h"
#include "widgets/Controls.h"

#include <array>
#include <utility>

namespace quorvane {

// Loads, places, raises and unloads the screens inside the frame, holding each in a QPointer slot
// that is null while its screen is not loaded. The high scores have a loading path of their own,
// because loading them also yields a task that applies the waiting match result; the other screens
// go through showScreen. After a screen is shown, raised or unloaded, focus_ moves the keyboard to
// the front one, which it finds through loaded(). Once shutDown_ is set, requests to show or
// unload do nothing.
ScreenHost::ScreenHost(MainWindow& frame, Parts parts)
    : frame_(frame), parts_(std::move(parts)), focus_(frame, [this] { return loaded(); }) {
    connect(&frame_, &MainWindow::placementChanged, this, &ScreenHost::placeAll);
}

QString ScreenHost::caption(const QString& screenName) {
    // QT_TR_NOOP only marks a text for translation; tr() looks it up at each call, so this static
    // table does not fix the language. A name that is not listed gives a null string.
    static const std::array<std::pair<const char*, const char*>, 7> captions{{
        {"frmSplash", "Quorvane"},
        {"frmGame", QT_TR_NOOP("Dice table")},
        {"frmScores", QT_TR_NOOP("High scores")},
        {"frmHelp", QT_TR_NOOP("Instructions")},
        {"frmAbout", QT_TR_NOOP("About Quorvane")},
        {"frmSupport", QT_TR_NOOP("Support")},
        {"frmOptions", QT_TR_NOOP("Options")},
    }};
    for (const auto& [name, said] : captions) {
        if (screenName == QLatin1String(name))
            return tr(said);
    }
    return {};
}

// Ends the match and the score update while the slots and parts_ still exist. After an earlier
// shutDown() this second call returns at once.
ScreenHost::~ScreenHost() {
    shutDown();
}

QPoint ScreenHost::placeFor(Spot spot) const {
    switch (spot) {
    case Spot::Title:
        return {0, 0}; // the title screen places itself at the corner whatever the frame does
    case Spot::About:
        return frame_.placementOrigin() + kAboutOffset;
    case Spot::Full:
        break;
    }
    return frame_.placementOrigin();
}

void ScreenHost::present(QWidget* screen, QPoint at) {
    makeAccessible(screen, AccessibleKind::Pane);
    // A screen that already has an accessible name keeps it; the caption only fills a gap.
    if (screen->accessibleName().isEmpty())
        parts_.controls.setAccessibleName(screen, caption(screen->objectName()));
    // The move comes before show(), so the screen does not appear first in the wrong place.
    screen->move(at);
    screen->show();
    screen->raise();
    parts_.controls.screenShown(screen);
}

// False means that nothing is loaded in the slot, which tells the caller to load the screen.
bool ScreenHost::bringToFront(QWidget* screen) {
    if (!screen)
        return false;
    screen->raise();
    parts_.controls.screenFront(screen);
    focus_.giveToFront();
    return true;
}

// A fresh list on each call, with null for an empty slot, so callers must test each entry. A
// screen deleted elsewhere also reads as null, because the slots are QPointers.
std::vector<QWidget*> ScreenHost::loaded() const {
    return {title_, game_, scores_, help_, about_, support_, options_};
}

QWidget* ScreenHost::frontScreen() const {
    return focus_.front();
}

template <typename S, typename Make>
void ScreenHost::showScreen(QPointer<S>& slot, Spot spot, Make make) {
    if (shutDown_ || bringToFront(slot))
        return;
    slot = make();
    present(slot, placeFor(spot));
    // Decided at compile time: only a screen type with an onShown() member gets the call, and by
    // then it is placed, visible and reported to Controls.
    if constexpr (requires(S & s) { s.onShown(); })
        slot->onShown();
    focus_.giveToFront();
}

template <typename S> void ScreenHost::unload(QPointer<S>& slot) {
    if (shutDown_ || !slot)
        return;
    S* screen = slot.data();
    // The slot is emptied first, so loaded() no longer lists the screen when focus_ looks for the
    // front one, and a repeated unload returns early.
    slot.clear();
    parts_.controls.screenUnloaded(screen);
    screen->hide();
    screen->deleteLater(); // it may be inside its own button's click handler
    focus_.giveToFront();
}

void ScreenHost::showTitle() {
    if (titleDone_)
        return;
    showScreen(title_, Spot::Title, [this] {
        auto* title =
            new TitleScreen(frame_.clientArea(), parts_.controls, parts_.pictures, parts_.sound);
        connect(title, &TitleScreen::instructionsClicked, this, &ScreenHost::showHelp);
        connect(title, &TitleScreen::playGameClicked, this, &ScreenHost::playGame);
        connect(title, &TitleScreen::scoresClicked, this, &ScreenHost::showScores);
        connect(title, &TitleScreen::exitClicked, &frame_, &MainWindow::close);
        return title;
    });
}

void ScreenHost::playGame() {
    // Set before the unload, so that showTitle() can no longer load the title again.
    titleDone_ = true;
    unload(title_);
    showGame();
}

void ScreenHost::showGame() {
    showScreen(game_, Spot::Full, [this] {
        auto* table = new DiceTable(frame_.clientArea(), parts_.controls, parts_.sound,
                                    parts_.pictures, parts_.clock, parts_.random, parts_.totals,
                                    [this] { return showScoresForMatch(); });
        table->setSeatsChooser(parts_.seatsForNewMatch);
        table->setReviewHolds(frame_.reviewHolds());
        return table;
    });
}

DiceTable* ScreenHost::openGame() {
    if (shutDown_)
        return nullptr;
    if (!game_)
        showGame();
    return game_;
}

DiceTable* ScreenHost::game() const {
    return game_;
}

// Does not check for a loaded screen or a shut-down host: both callers do that first, as a second
// call would overwrite scores_. The waiting result is left to the caller, which decides who holds
// the task.
ScoresScreen* ScreenHost::loadScores() {
    auto* scores =
        new ScoresScreen(frame_.clientArea(), parts_.controls, parts_.pictures, parts_.clock,
                         parts_.totals, parts_.playerName, parts_.questions, parts_.scoreFilePath,
                         parts_.today, parts_.scoreFileNote);
    connect(scores, &ScoresScreen::returnClicked, this, [this, scores] { unloadScores(scores); });
    scores_ = scores;
    present(scores, placeFor(Spot::Full));
    focus_.giveToFront();
    return scores;
}

void ScreenHost::showScores() {
    if (shutDown_ || bringToFront(scores_))
        return;
    // The task is stored before it starts, so the host already owns it while its first steps run.
    scoresUpdate_ = loadScores()->applyWaitingResult();
    scoresUpdate_.start();
}

Task<> ScreenHost::showScoresForMatch() {
    if (shutDown_ || bringToFront(scores_))
        co_return;
    // The match itself awaits the update, so abandoning the match abandons the name entry.
    co_await loadScores()->applyWaitingResult();
}

void ScreenHost::unloadScores(const ScoresScreen* screen) {
    // An abandoned name entry asks for the unload once more, after the screen has gone.
    if (shutDown_ || screen != scores_)
        return;
    // Drops an update begun by showScores() while the screen it works on still exists.
    scoresUpdate_.reset();
    unload(scores_);
}

void ScreenHost::showHelp() {
    showScreen(help_, Spot::Full, [this] {
        auto* help = new HelpScreen(frame_.clientArea(), parts_.controls, parts_.pictures,
                                    parts_.links, parts_.opener);
        connect(help, &HelpScreen::returnClicked, this, [this] { unload(help_); });
        return help;
    });
}

void ScreenHost::showAbout() {
    showScreen(about_, Spot::About, [this] {
        auto* about = new AboutBox(frame_.clientArea(), parts_.controls, parts_.pictures);
        connect(about, &AboutBox::okClicked, this, [this] { unload(about_); });
        return about;
    });
}

void ScreenHost::showSupport() {
    showScreen(support_, Spot::Full, [this] {
        auto* support = new SupportScreen(frame_.clientArea(), parts_.controls, parts_.pictures,
                                          parts_.links, parts_.opener);
        connect(support, &SupportScreen::returnClicked, this, [this] { unload(support_); });
        return support;
    });
}

void ScreenHost::showOptions() {
    showScreen(options_, Spot::Full, [this] {
        auto* options = new OptionsScreen(frame_.clientArea(), parts_.controls, parts_.pictures,
                                          parts_.sound, parts_.pace);
        connect(options, &OptionsScreen::okClicked, this, [this] { unload(options_); });
        return options;
    });
}

void ScreenHost::placeAll() {
    const QPoint origin = frame_.placementOrigin();
    for (QWidget* screen : loaded()) {
        // Covered screens are moved too, since bringToFront() raises a screen without placing it
        // again.
        if (screen)
            screen->move(screen == about_ ? origin + kAboutOffset : origin);
    }
}

void ScreenHost::shutDown() {
    if (shutDown_)
        return;
    // The flag is set last: an unload requested while the match or the update is being dropped can
    // still go through.
    if (game_ && game_->isMatchRunning())
        game_->abandonMatch();
    scoresUpdate_.reset();
    shutDown_ = true;
}

// The name must match exactly, case included, and a screen that is not loaded is not found.
QWidget* ScreenHost::screen(const QString& name) const {
    for (QWidget* screen : loaded()) {
        if (screen && screen->objectName() == name)
            return screen;
    }
    return nullptr;
}

} // namespace quorvane
