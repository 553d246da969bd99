// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/InfoScreenParts.h"

#include "widgets/Controls.h"
#include "widgets/PictureBox.h"

#include <QKeyEvent>

namespace quorvane::info {

bool isDefaultOrCancelKey(const QKeyEvent* event) {
    const Qt::KeyboardModifiers others = event->modifiers() & ~Qt::KeypadModifier;
    if (others != Qt::NoModifier)
        return false;
    const int key = event->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

void pressFromKeyboard(Controls& controls, PictureButton* button) {
    const bool taken = button->isEnabled() && button->isVisible();
    controls.click(Controls::screenOf(button), button->objectName(), taken);
    if (taken)
        button->click();
}

} // namespace quorvane::info
