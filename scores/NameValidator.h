// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QValidator>

#include <functional>

namespace quorvane {

// What the name box takes: at most `maxCharacters` characters that fit, drawn in `font`, in
// `width` pixels (the Name column of the table, so that every name is shown whole), and never
// a double quote, which the score file cannot hold. What does not fit is cut at a character
// boundary just before the cursor (so a pasted name keeps its start, and a key typed into a
// full box does nothing); a refused or cut edit sounds `refused`, as a disabled key would.
class NameValidator : public QValidator {
public:
    NameValidator(QObject* parent, QFont font, int width, int maxCharacters,
                  std::function<void()> refused);

    State validate(QString& input, int& pos) const override;

    // True when `name` would be shown whole in the column.
    bool fits(const QString& name) const;

private:
    QFont font_;
    int width_;
    int maxCharacters_;
    std::function<void()> refused_;
};

// The validator of a name that goes into the high-score table: as many characters as its Name
// column shows whole (in the column's font and width), at most 20.
NameValidator* highScoreNameValidator(QObject* parent, std::function<void()> refused);
// The font the Name column of the high-score table is drawn in, and its width in pixels.
QFont highScoreNameFont();
inline constexpr int kHighScoreNameWidth = 121;

} // namespace quorvane
