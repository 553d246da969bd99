// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/TableKeys.h"

#include "match/MatchState.h"
#include "table/TableParts.h"
#include "widgets/Controls.h"
#include "widgets/FocusFrame.h"
#include "widgets/PictureBox.h"

#include "widgets/Accessible.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPainter>
#include <QWidget>

namespace quorvane {

namespace {

// A frame around a control of the table; it takes no clicks.
class FocusMark : public QWidget {
public:
    explicit FocusMark(QWidget* parent) : QWidget(parent) {
        // showMark raises the mark over the control it frames, so without this the mark would take
        // the mouse clicks meant for that control.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintFocusFrame(painter, QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
};

} // namespace

TableKeys::TableKeys(QWidget* table, Controls& controls, const TableParts& parts,
                     const MatchState& state)
    : QObject(table), table_(table), controls_(controls), parts_(parts), state_(state),
      cup_(parts.standingCup()), dice_(parts.dice), nextRound_(parts.nextRound),
      newGame_(parts.newGame) {
    table_->setFocusPolicy(Qt::StrongFocus);
    table_->installEventFilter(this);

    mark_ = new FocusMark(table_);
    makeAccessible(mark_, AccessibleKind::Decor);
    // These three are watched only so that the frame follows them as they are shown, hidden or
    // enabled; eventFilter reads keys from the table alone.
    for (QWidget* control : {static_cast<QWidget*>(cup_), static_cast<QWidget*>(nextRound_),
                             static_cast<QWidget*>(newGame_)})
        control->installEventFilter(this);
}

// What Enter presses while the table holds the keyboard is framed, as a focused button is.
void TableKeys::showMark() {
    // The frame asks meantFor what a plain Enter would press, so the two cannot disagree. While
    // nothing is awaited meantFor falls back on the cup, and the awaits test then drops it, so no
    // frame shows.
    QWidget* target = nullptr;
    if (table_->hasFocus()) {
        const QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        target = meantFor(enter);
        if (target && !awaits(target))
            target = nullptr;
    }
    if (!target) {
        mark_->hide();
        return;
    }
    // Mark and controls are children of the table, so their geometries share its coordinates. A
    // control of 100 x 40 at (10, 20) gets a mark of 108 x 48 at (6, 16).
    mark_->setGeometry(target->geometry().adjusted(-4, -4, 4, 4));
    mark_->raise();
    mark_->show();
}

void TableKeys::takeFocus() {
    if (!table_->isVisible() || isCovered() || anotherScreenHasFocus())
        return;
    table_->setFocus(Qt::OtherFocusReason);
}

// True is returned only for keys the table has used; whatever else arrives goes on to its widget
// as usual.
bool TableKeys::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::EnabledChange:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // Queued: the control's own change is not over yet.
        QMetaObject::invokeMethod(
            this, [this] { showMark(); }, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    if (watched != table_)
        return false;
    if (event->type() == QEvent::Show) {
        takeFocus();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // H is tested before meantFor because it stands for no control. Until setHintKey has given a
    // handler, H falls through and is left unused.
    if (key->key() == Qt::Key_H && askHint_ &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        if (!key->isAutoRepeat())
            askHint_();
        return true;
    }
    QWidget* control = meantFor(*key);
    if (!control)
        return false;
    // A mouse cannot click twice by being held down; neither can a key.
    if (!key->isAutoRepeat())
        clickLikeAKey(controls_, control, awaits(control));
    // Repeats and clicks not awaited are used up here too, so they do not travel on to the table's
    // parent.
    return true;
}

bool TableKeys::awaits(const QWidget* control) const {
    return parts_.awaits(control, state_.awaiting);
}

// Says only which control a key means, not whether its click would be taken, so callers must ask
// awaits as well. Shift and the keypad flag are let through, so the keypad's digits work too.
QWidget* TableKeys::meantFor(const QKeyEvent& key) const {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return nullptr;
    switch (key.key()) {
    case Qt::Key_Space:
        return cup_;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_5:
        // The digit key codes are consecutive: Key_3 - Key_1 is 2, and dice_[2] is die 3.
        return dice_[key.key() - Qt::Key_1];
    case Qt::Key_N:
        // "Click for New Game" is awaited only between matches; during a match the key
        // waits for the next round.
        return state_.awaiting == Awaiting::NewGame ? static_cast<QWidget*>(newGame_) : nextRound_;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        switch (state_.awaiting) {
        case Awaiting::NextRound:
            return nextRound_;
        case Awaiting::NewGame:
            return newGame_;
        case Awaiting::Cup:
        case Awaiting::CupOrHolds:
        case Awaiting::Nothing:
            // Nothing waits for it: during a match Enter is mostly the throw.
            return cup_;
        }
        return cup_;
    default:
        return nullptr;
    }
}

// keyClick is told of the click whether awaited or not, and before the handler runs, so that it
// comes ahead of whatever the handler does. A picture box has its signal emitted directly; a
// button goes through click(), which does nothing while the button is disabled.
void clickLikeAKey(Controls& controls, QWidget* control, bool awaited) {
    controls.keyClick(control, awaited);
    if (!awaited)
        return;
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->click();
    else if (auto* image = qobject_cast<PictureBox*>(control))
        Q_EMIT image->clicked();
}

bool isScreenCovered(const QWidget* screen) {
    const QWidget* frame = screen->parentWidget();
    if (!frame)
        return false;
    const QObjectList& layers = frame->children();
    // Qt keeps child widgets in stacking order, the topmost last, so only those after `screen` can
    // cover it. Separate windows such as dialogs are in the list too but cover nothing in the
    // frame.
    for (qsizetype i = layers.indexOf(screen) + 1; i < layers.size(); ++i) {
        const auto* layer = qobject_cast<const QWidget*>(layers[i]);
        if (layer && !layer->isWindow() && layer->isVisible() &&
            layer->geometry().intersects(screen->geometry()))
            return true;
    }
    return false;
}

bool TableKeys::isCovered() const {
    return isScreenCovered(table_);
}

// The other screens are the table's fellow layers in the frame (see isScreenCovered).
bool TableKeys::anotherScreenHasFocus() const {
    const QWidget* window = table_->window();
    const QWidget* frame = table_->parentWidget();
    // Climbs from the widget with the focus to the layer that holds it. The table must be tested
    // first, as its parent is the frame as well. A hidden layer does not count, even if the window
    // still remembers a focus widget in it.
    for (const QWidget* w = window->focusWidget(); w && w != window; w = w->parentWidget()) {
        if (w == table_)
            return false;
        if (w->parentWidget() == frame)
            return w->isVisible();
    }
    return false;
}

} // namespace quorvane
