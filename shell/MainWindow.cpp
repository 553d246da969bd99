// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MainWindow.h"

#include "platform/Sound.h"
#include "platform/Version.h"
#include "shell/SettingNames.h"
#include "widgets/Controls.h"
#include "widgets/ScreenParts.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QWindow>

#include <cmath>
#include <optional>
#include <utility>

namespace quorvane {

namespace {

// Int() of the old settings: rounds down, negative numbers too.
int floorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// A stored coordinate, if it is a number at all. Far beyond any desktop is as good as
// garbage: it would only overflow the pixel arithmetic.
std::optional<int> storedTwips(const QVariant& value) {
    if (!value.isValid())
        return std::nullopt;
    bool ok = false;
    const double twips = value.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(twips) || std::abs(twips) > 1e8)
        return std::nullopt;
    return static_cast<int>(std::lround(twips));
}

bool isNormal(Qt::WindowStates state) {
    return !(state & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

QRect workAreaNow() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(QPoint(0, 0), QSize(640, 480));
}

QList<QRect> workAreasNow() {
    QList<QRect> workAreas;
    for (const QScreen* screen : QGuiApplication::screens())
        workAreas.append(screen->availableGeometry());
    return workAreas;
}

// Long enough for a window manager to report a maximise's new state after its new size.
constexpr int kSettleMs = 150;
// A border drag is let alone until it has paused this long. A window manager that does
// resize the frame in the middle of a drag puts it back at the drag's size when the drag
// ends, and may shift it by its decorations as it does.
constexpr int kDragPauseMs = 600;
// Asked again this many times without a word from the window system, a resize is given up
// (a screen smaller than the frame, say) until the window system reports a change again.
constexpr int kMostAsksUnanswered = 100;

} // namespace

QPoint FramePosition::pixels() const {
    return {floorDiv(left, kTwipsPerPixel), floorDiv(top, kTwipsPerPixel)};
}

FramePosition centredPosition(const QRect& workArea) {
    return {workArea.x() * kTwipsPerPixel +
                floorDiv(workArea.width() * kTwipsPerPixel - kFrameWidthTwips, 2),
            workArea.y() * kTwipsPerPixel +
                floorDiv(workArea.height() * kTwipsPerPixel - kFrameHeightTwips, 2)};
}

FramePosition startPosition(const QVariant& storedLeft, const QVariant& storedTop,
                            const QRect& workArea, const QList<QRect>& workAreas) {
    const FramePosition centred = centredPosition(workArea);
    const FramePosition stored{storedTwips(storedLeft).value_or(centred.left),
                               storedTwips(storedTop).value_or(centred.top)};
    if (workAreas.isEmpty())
        return stored;
    const QRect frame(stored.pixels(),
                      QSize(kFrameWidthTwips / kTwipsPerPixel, kFrameHeightTwips / kTwipsPerPixel));
    const QRect titleBar(frame.topLeft(), QSize(frame.width(), kTitleBarAllowance));
    const auto area = [](const QRect& r) { return qint64(r.width()) * r.height(); };
    for (const QRect& onScreen : workAreas) {
        if (onScreen.contains(titleBar) && 2 * area(onScreen & frame) >= area(frame))
            return stored;
    }
    return centred;
}

MainWindow::MainWindow(QSettings& settings, Controls& controls, Sound& sound, QWidget* parent)
    : QMainWindow(parent), settings_(settings), controls_(controls), sound_(sound) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromLatin1(kAppName));

    auto* client = new QWidget(this);
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, QColor(0, 192, 0));
    client->setPalette(palette);
    client->setMinimumSize(kScreenSize);
    setCentralWidget(client);
    buildMenus();

    settings_.beginGroup(settingNames::kGroup);
    main_ = startPosition(settings_.value(settingNames::kMainLeft),
                          settings_.value(settingNames::kMainTop), workAreaNow(), workAreasNow());
    settings_.endGroup();
    move(main_.pixels());
    resize(normalSize());
    normalPos_ = main_.pixels();
    reportedSize_ = normalSize();

    settled_.setSingleShot(true);
    connect(&settled_, &QTimer::timeout, this, &MainWindow::keepNormalFrame);
}

void MainWindow::buildMenus() {
    QMenu* game = menuBar()->addMenu(tr("Game"));
    // The menus are named on their actions, not on their pop-up widgets, so that a click
    // inside a pop-up is recorded once, as the item chosen.
    game->menuAction()->setObjectName(QStringLiteral("mnuGame"));
    // The desktop's usual keys; the captions keep no access keys.
    addItem(game, "mnuNewGame", tr("New Game"), &MainWindow::newGameChosen)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    // Who plays: the computer, or two players at this screen; it starts a new game.
    addItem(game, "mnuPlayers", tr("Players..."), &MainWindow::playersChosen);
    addItem(game, "mnuScores", tr("High Scores"), &MainWindow::scoresChosen)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    addItem(game, "mnuOptions", tr("Options"), &MainWindow::optionsChosen);
    addItem(game, "mnuExit", tr("Exit"), &MainWindow::exitChosen)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* help = menuBar()->addMenu(tr("Help"));
    help->menuAction()->setObjectName(QStringLiteral("mnuHelp"));
    addItem(help, "mnuInstr", tr("Instructions"), &MainWindow::instructionsChosen)
        ->setShortcut(QKeySequence(Qt::Key_F1));
    addItem(help, "Support", tr("Support"), &MainWindow::supportChosen);
    addItem(help, "mnuAbout", tr("About"), &MainWindow::aboutChosen);

    // The hint, offered only while the player chooses what to hold: the table knows when.
    help->addSeparator();
    QAction* hint = addItem(help, "mnuHint", tr("Hint"), &MainWindow::hintChosen);
    hint->setEnabled(false);
    connect(help, &QMenu::aboutToShow, this,
            [this, hint] { hint->setEnabled(hintOffered_ && hintOffered_()); });
    QAction* review = addItem(help, "mnuReview", tr("Review My Holds"), &MainWindow::reviewToggled);
    review->setCheckable(true);
    settings_.beginGroup(settingNames::kGroup);
    review->setChecked(settings_.value(settingNames::kReviewHolds).toString() ==
                       QLatin1String("1"));
    settings_.endGroup();
}

bool MainWindow::reviewHolds() const {
    const QAction* review = menuItem(QStringLiteral("mnuReview"));
    return review && review->isChecked();
}

void MainWindow::reviewToggled() {
    const bool review = reviewHolds();
    settings_.beginGroup(settingNames::kGroup);
    settings_.setValue(settingNames::kReviewHolds,
                       review ? QStringLiteral("1") : QStringLiteral("0"));
    settings_.endGroup();
    settings_.sync();
    Q_EMIT reviewHoldsChanged(review);
}

QAction* MainWindow::addItem(QMenu* menu, const char* name, const QString& caption,
                             void (MainWindow::*chosen)()) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    connect(item, &QAction::triggered, this, [this, item, chosen] {
        controls_.click(objectName(), item->objectName(), true);
        Q_EMIT(this->*chosen)();
    });
    return item;
}

QAction* MainWindow::menuItem(const QString& name) const {
    return findChild<QAction*>(name);
}

QPoint MainWindow::placementOrigin() const {
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return main_.pixels();
    return {0, 0};
}

QSize MainWindow::normalSize() const {
    const int menuHeight = menuBar()->heightForWidth(kScreenSize.width());
    return kScreenSize + QSize(0, menuHeight > 0 ? menuHeight : menuBar()->sizeHint().height());
}

void MainWindow::showFrame() {
    show();
    controls_.screenShown(this, clientArea()->geometry().topLeft());
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The spring-back asks the window itself, which reports only what the window system
    // answers; so the last size reported here is the size the frame really has, or one
    // the program set on the widget.
    reportedSize_ = event->size();
    if (event->spontaneous())
        askedAgain_ = 0;
    frameChanged();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (!closed_ && !settled_.isActive())
        settled_.start(kSettleMs);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        if (!isNormal(windowState()))
            leftNormal_ = true;
        frameChanged();
    }
}

void MainWindow::frameChanged() {
    if (closed_)
        return;
    const bool dragged = isNormal(windowState()) && reportedSize_ != normalSize();
    settled_.start(dragged && askedAgain_ == 0 ? kDragPauseMs : kSettleMs);
    if (!(windowState() & Qt::WindowMinimized))
        Q_EMIT placementChanged();
}

void MainWindow::keepNormalFrame() {
    if (closed_ || !isNormal(windowState()))
        return;
    // Restored from a maximise, or springing back from a drag of its border: back where it
    // stood, whatever the window manager made of it meanwhile.
    const bool putBack = std::exchange(leftNormal_, false) || springing_;
    if (putBack && pos() != normalPos_)
        move(normalPos_);
    // The frame has one size; dragging its border only makes it spring back.
    if (reportedSize_ != normalSize()) {
        springing_ = true;
        // Through the window itself: the widget would take the size as done and ask nothing
        // of a window manager that ignored the last request.
        if (QWindow* window = windowHandle())
            window->resize(normalSize());
        if (++askedAgain_ < kMostAsksUnanswered)
            settled_.start(kSettleMs);
        return;
    }
    springing_ = false;
    normalPos_ = pos();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (closed_)
        return;
    closed_ = true;
    sound_.play(QStringLiteral("doorshut"));
    // A maximised or minimised frame says nothing about where the player wants it next time.
    if (isNormal(windowState()))
        savePosition();
    Q_EMIT closing();
}

void MainWindow::savePosition() {
    // Just back from a maximise, or mid-drag, the frame may stand where the window manager
    // put it for a moment; the place it last settled at is the player's.
    const bool settled = !leftNormal_ && !springing_ && reportedSize_ == normalSize();
    const QPoint at = settled ? pos() : normalPos_;
    settings_.beginGroup(settingNames::kGroup);
    settings_.setValue(settingNames::kMainLeft, QString::number(at.x() * kTwipsPerPixel));
    settings_.setValue(settingNames::kMainTop, QString::number(at.y() * kTwipsPerPixel));
    settings_.endGroup();
    settings_.sync();
}

} // namespace quorvane
