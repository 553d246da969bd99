// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

namespace quorvane::art {

inline constexpr QSize kWoodSize(400, 400);

// A plank of light oak (400 x 400), the face of every button. Its grain comes from seeded
// noise, so it is the same on every run, and it wraps at its edges, so tiles of it join
// without a seam. Light enough for dark captions.
QImage woodImage(qreal dpr);

} // namespace quorvane::art
