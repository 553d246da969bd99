// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FocusFrame.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRectF>

namespace quorvane {

// Strokes one rectangle twice, wide light then thin dotted dark; the painter's current brush fills
// it and the dark pen stays set.
void paintFocusFrame(QPainter& painter, const QRectF& frame) {
    painter.setPen(QPen(QColor(255, 245, 170), 3));
    painter.drawRect(frame);
    painter.setPen(QPen(QColor(20, 10, 0), 1, Qt::DotLine));
    painter.drawRect(frame);
}

} // namespace quorvane
