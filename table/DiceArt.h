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

// The die alone on a transparent ground, `side` logical pixels wide, centred in an image just
// large enough for it.
QImage dieImage(const DiePose& pose, qreal side, qreal dpr);

// Die frame 1..24 (79 x 89): the rest frame of each group of four shows the group's face; the
// three after it show the die a quarter, half and three quarters of the way to the next
// group's face. Played backwards the same frames roll the die the other way.
QImage dieFrameImage(int frame, qreal dpr);

// The flat small die (32 x 32) of face 1..6.
QImage smallDieImage(int face, qreal dpr);

} // namespace quorvane::art
