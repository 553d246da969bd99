// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/TableControls.h"

#include <QString>

#include <string_view>

namespace quorvane {

// A text of the rules (UTF-8) as the table shows it.
inline QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Empties the message lines from `first` to 4: line 1 heads the round, lines 2 to 4 tell the
// turn under way.
inline void clearMessages(TableControls& t, int first) {
    for (int line = first; line <= 4; ++line)
        t.setMessage(line, QString());
}

} // namespace quorvane
