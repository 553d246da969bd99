// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

namespace quorvane::art {

inline constexpr QSize kLogoSize(128, 128);
inline constexpr QSize kIconSize(256, 256);

// The title screen's picture: a pile of four poker dice showing their card faces.
QImage logoImage(qreal dpr);

// The program's icon, `side` logical pixels square: an ace die in front of a king die. Below
// 64 pixels only a bold ace die, which still reads at 16.
QImage iconImage(qreal side, qreal dpr);

} // namespace quorvane::art
