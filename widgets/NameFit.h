// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace quorvane {

// `pattern` with its %1 replaced by `name`, the name shortened with an ellipsis as far as it
// must be for the whole line, drawn in `font`, to fit `width` pixels. The name is cut only
// between two characters as the player sees them: never inside a letter and its accents, an
// emoji or a surrogate pair. A line that cannot fit even with the name down to its ellipsis
// keeps the ellipsis.
QString fitName(const QString& pattern, const QString& name, const QFont& font, int width);

} // namespace quorvane
