// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;
class QRectF;

namespace quorvane {

// The frame round whatever the keyboard works on where Qt draws none (a picture of the dice
// table, a cell of the scoreboard): dotted, dark over light so that it shows on the baize and
// on the wood. `frame` is the line's middle, 1.5 pixels inside what it frames.
void paintFocusFrame(QPainter& painter, const QRectF& frame);

} // namespace quorvane
