#include "shell/MainWindow.h"

#include "platform/Controls.h"
#include "platform/Sound.h"
#include "platform/Version.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>

#include <cmath>
#include <optional>

namespace quorvane {

namespace {

const QString kSettingsGroup = QStringLiteral("Settings");
const QString kLeftKey = QStringLiteral("MainLeft");
const QString kTopKey = QStringLiteral("MainTop");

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

QList<QRect> screensNow() {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->geometry());
    return screens;
}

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
                            const QRect& workArea, const QList<QRect>& screens) {
    const FramePosition centred = centredPosition(workArea);
    const FramePosition stored{storedTwips(storedLeft).value_or(centred.left),
                               storedTwips(storedTop).value_or(centred.top)};
    if (screens.isEmpty())
        return stored;
    const QRect frame(stored.pixels(),
                      QSize(kFrameWidthTwips / kTwipsPerPixel, kFrameHeightTwips / kTwipsPerPixel));
    for (const QRect& screen : screens) {
        if (screen.intersects(frame))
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
    client->setMinimumSize(kClientSize);
    setCentralWidget(client);
    buildMenus();

    settings_.beginGroup(kSettingsGroup);
    main_ = startPosition(settings_.value(kLeftKey), settings_.value(kTopKey), workAreaNow(),
                          screensNow());
    settings_.endGroup();
    move(main_.pixels());
    resize(normalSize());
}

void MainWindow::buildMenus() {
    QMenu* game = menuBar()->addMenu(tr("Game"));
    // The menus are named on their actions, not on their pop-up widgets, so that a click
    // inside a pop-up is recorded once, as the item chosen.
    game->menuAction()->setObjectName(QStringLiteral("mnuGame"));
    // The desktop's usual keys; the captions keep no access keys.
    addItem(game, "mnuNewGame", tr("New Game"), &MainWindow::newGameChosen)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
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
    const int menuHeight = menuBar()->heightForWidth(kClientSize.width());
    return kClientSize + QSize(0, menuHeight > 0 ? menuHeight : menuBar()->sizeHint().height());
}

void MainWindow::showFrame() {
    show();
    controls_.screenShown(this, clientArea()->geometry().topLeft());
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    frameChanged();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        frameChanged();
}

void MainWindow::frameChanged() {
    if (closed_ || (windowState() & Qt::WindowMinimized))
        return;
    // The frame has one size; dragging its border only makes it spring back.
    if (isNormal(windowState()) && size() != normalSize())
        resize(normalSize());
    Q_EMIT placementChanged();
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
    const QPoint at = pos();
    settings_.beginGroup(kSettingsGroup);
    settings_.setValue(kLeftKey, QString::number(at.x() * kTwipsPerPixel));
    settings_.setValue(kTopKey, QString::number(at.y() * kTwipsPerPixel));
    settings_.endGroup();
    settings_.sync();
}

} // namespace quorvane
