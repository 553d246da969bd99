// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/NameFit.h"

#include <QFontMetrics>

namespace quorvane {

QString fitName(const QString& pattern, const QString& name, const QFont& font, int width) {
    const QFontMetrics metrics(font);
    const QString whole = pattern.arg(name);
    if (metrics.horizontalAdvance(whole) <= width)
        return whole;
    // What the rest of the line takes is left over for the name; Qt shortens a text by whole
    // grapheme clusters.
    const int rest = metrics.horizontalAdvance(pattern.arg(QString()));
    QString shortened = metrics.elidedText(name, Qt::ElideRight, width - rest);
    if (shortened.isEmpty())
        shortened = QString(QChar(0x2026));
    return pattern.arg(shortened);
}

} // namespace quorvane
