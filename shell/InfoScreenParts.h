// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QWidget;

namespace quorvane {

class Controls;
class PictureButton;

// The look shared by the title, instructions, about, support and options screens, beside the
// screen parts of widgets/ScreenParts.h. Their type asks for a serif fallback
// (SerifFallback) and their screens, labels and buttons take kSystemText.
namespace info {

inline const QColor kScreenGreen{0, 192, 0};
inline const QColor kTitleYellow{224, 224, 0};
inline const QColor kLinkBlue{0, 0, 255};
inline const QColor kRed{255, 0, 0};

// Enter and Escape press `button`, the one button of a small screen and so both its default
// and its cancel button, wherever the keyboard is on `screen` (unless the control that has it
// takes the key itself). Each press is recorded as the click it stands for.
void pressWithEnterAndEscape(QWidget* screen, Controls& controls, PictureButton* button);

} // namespace info
} // namespace quorvane
