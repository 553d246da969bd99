// SPDX-License-Identifier: GPL-3.0-or-later
// The least Qt Widgets program with a menu bar: a main window whose only content is a "Game"
// menu holding "Exit". The game's start-up time, memory and idle CPU are judged against it,
// so it pays the same toll of Qt and the window system and nothing more.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Yardstick"));
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("Game"));
    QObject::connect(game->addAction(QStringLiteral("Exit")), &QAction::triggered, &window,
                     &QMainWindow::close);
    // As big as the game's frame, a full-size screen under the menu bar, so that both
    // windows cost the window system the same pixels.
    window.resize(632, 406 + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
