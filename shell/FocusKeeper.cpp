// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FocusKeeper.h"

#include "shell/MainWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace quorvane {

namespace {

bool canTakeFocus(const QWidget* w, const QWidget* screen, Qt::FocusPolicy policy) {
    return w && (w == screen || screen->isAncestorOf(w)) && w->isVisibleTo(screen->window()) &&
           w->isEnabled() && (w->focusPolicy() & policy) == policy;
}

} // namespace

FocusKeeper::FocusKeeper(MainWindow& frame, Screens screens)
    : frame_(frame), screens_(std::move(screens)) {
    qApp->installEventFilter(this);
}

QWidget* FocusKeeper::front() const {
    const std::vector<QWidget*> screens = screens_();
    const QObjectList& layers = frame_.clientArea()->children();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        auto* screen = qobject_cast<QWidget*>(*layer);
        if (screen && screen->isVisible() &&
            std::find(screens.begin(), screens.end(), screen) != screens.end())
            return screen;
    }
    return nullptr;
}

QWidget* FocusKeeper::screenHolding(const QWidget* control) const {
    for (QWidget* screen : screens_()) {
        if (screen && (screen == control || screen->isAncestorOf(control)))
            return screen;
    }
    return nullptr;
}

void FocusKeeper::giveToFront() {
    QWidget* screen = front();
    if (!screen || screenHolding(frame_.focusWidget()) == screen)
        return;
    focusScreen(screen);
}

// The control that last had the focus on the screen, or else its first: the screens that
// have a default button give it the focus when they are shown, and the dice table takes the
// keyboard itself.
void FocusKeeper::focusScreen(QWidget* screen) {
    QWidget* last = screen->focusWidget();
    if (canTakeFocus(last, screen, Qt::TabFocus)) {
        last->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (canTakeFocus(screen, screen, Qt::TabFocus)) {
        screen->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (QWidget* w = screen->nextInFocusChain(); w != screen; w = w->nextInFocusChain()) {
        if (canTakeFocus(w, screen, Qt::TabFocus)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

bool FocusKeeper::moveFocusWithin(QWidget* screen, bool forward) {
    QWidget* from = frame_.focusWidget();
    if (screenHolding(from) != screen)
        from = screen;
    QWidget* w = from;
    // The focus chain runs through the whole frame; it is followed round once at most.
    for (int steps = 0; steps < 10000; ++steps) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            break;
        if (canTakeFocus(w, screen, Qt::TabFocus)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

bool FocusKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::FocusIn)
        return false;
    // The frame's own focus, whether or not the frame is the active window.
    if (!watched->isWidgetType() || watched != frame_.focusWidget())
        return false;
    auto* focused = static_cast<QWidget*>(watched);
    QWidget* screen = front();
    if (!screen)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (!tab || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        if (!screenHolding(focused) && focused != frame_.clientArea())
            return false; // the menu bar keeps its own keys
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        moveFocusWithin(screen, forward);
        return true;
    }
    QWidget* holder = screenHolding(focused);
    if (holder && holder != screen) {
        // Not from inside the focus change that is under way.
        QTimer::singleShot(0, this, [this] { giveToFront(); });
    }
    return false;
}

} // namespace quorvane
