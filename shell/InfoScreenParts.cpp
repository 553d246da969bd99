// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/InfoScreenParts.h"

#include "widgets/Controls.h"
#include "widgets/PictureBox.h"

#include <QKeyEvent>

namespace quorvane::info {

namespace {

// Lets Return, Enter and Escape press one button from anywhere on a screen.
// pressWithEnterAndEscape hangs an event filter on the screen; the filter tests each key press
// here, records it as a click and then clicks the button if it can take one.
bool isDefaultOrCancelKey(const QKeyEvent* event) {
    // Enter on the keypad arrives with KeypadModifier set, so that bit is dropped first;
    // Ctrl+Enter still fails.
    const Qt::KeyboardModifiers others = event->modifiers() & ~Qt::KeypadModifier;
    if (others != Qt::NoModifier)
        return false;
    const int key = event->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

// Watches the keys that reach the screen, from its own focus or passed up by its controls.
class DefaultButtonKeys : public QObject {
public:
    DefaultButtonKeys(QWidget* screen, Controls& controls, PictureButton* button)
        : QObject(screen), controls_(controls), button_(button) {
        screen->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress ||
            !isDefaultOrCancelKey(static_cast<const QKeyEvent*>(event)))
            return false;
        const bool taken = button_->isEnabled() && button_->isVisible();
        controls_.click(Controls::screenOf(button_), button_->objectName(), taken);
        if (taken)
            button_->click();
        // Consumed even when the button is disabled or hidden, so the key goes no further.
        return true;
    }

private:
    Controls& controls_;
    PictureButton* button_;
};

} // namespace

void pressWithEnterAndEscape(QWidget* screen, Controls& controls, PictureButton* button) {
    new DefaultButtonKeys(screen, controls, button);
}

} // namespace quorvane::info
