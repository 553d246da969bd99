// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

namespace quorvane::art {

// The five pictures of the dice cup: at rest, and the stages of a throw.
enum class CupPose {
    Standing, // upright on the table
    Centre,   // lifted and leaning a little
    Left,     // swung to the left while shaken
    Right,    // swung to the right while shaken
    Throw,    // tipped over, the dice flying out of its mouth
};

// Each picture has its own size, which the dice table relies on.
QSize cupPictureSize(CupPose pose);

// A leather dice cup with a rolled rim, stitched bands and gold suit marks, on a transparent
// ground, exactly `cupPictureSize(pose)` logical pixels.
QImage cupImage(CupPose pose, qreal dpr);

} // namespace quorvane::art
