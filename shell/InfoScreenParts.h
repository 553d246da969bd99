// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QKeyEvent;

namespace quorvane {

class Controls;
class PictureButton;

// The look shared by the title, instructions, about, support and options screens, beside the
// screen parts of platform/ScreenParts.h. Their type asks for a serif fallback
// (SerifFallback) and their screens, labels and buttons take kSystemText.
namespace info {

inline const QColor kScreenGreen{0, 192, 0};
inline const QColor kTitleYellow{224, 224, 0};
inline const QColor kLinkBlue{0, 0, 255};
inline const QColor kRed{255, 0, 0};

// Enter and Escape: the keys that press a screen's default and cancel button.
bool isDefaultOrCancelKey(const QKeyEvent* event);
// Presses a screen's default button from the keyboard, recorded as the click it stands for.
void pressFromKeyboard(Controls& controls, PictureButton* button);

} // namespace info
} // namespace quorvane
