// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Faces.h"

#include <QImage>
#include <QSize>

// The pictures of the dice: the tumbling die frames and the small dice of the result rows.
namespace quorvane::art {

inline constexpr QSize kDieFrameSize(79, 89);
inline constexpr QSize kSmallDieSize(32, 32);

// A die seen from a little above and in front, so that its top face fills most of the picture
// and its front side shows below in shade. It rolls forward about a horizontal axis: at `turn`
// 0 `face` is on top; as `turn` grows towards 1 that face tips away and up while `nextFace`
// comes up from the front.
struct DiePose {
    int face = kAce;
    int nextFace = kAce;
    qreal turn = 0;
};

// What die frame 1..24 shows: frame 4g-3 rests on the face of group g; frames 4g-2, 4g-1 and
// 4g are a quarter, half and three quarters of the way to the face of group g + 1 (group 1
// after group 6).
DiePose poseOfFrame(int frame);

// The die alone on a transparent ground, `side` logical pixels wide, centred in an image just
// large enough for it.
QImage dieImage(const DiePose& pose, qreal side, qreal dpr);

// Die frame 1..24 (79 x 89) in the pose `poseOfFrame` gives it, leaning and blurred a little
// while it rolls. Played backwards the frames roll the die the other way.
QImage dieFrameImage(int frame, qreal dpr);

// The flat small die (32 x 32) of face 1..6.
QImage smallDieImage(int face, qreal dpr);

} // namespace quorvane::art
