// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/NameValidator.h"

#include "widgets/ScreenParts.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>

#include <utility>

namespace quorvane {

namespace {

qsizetype characterCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    // toNextBoundary gives the new position, or -1 once the end is passed, so each pass counts one
    // whole visible character and an empty text counts 0.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// The last character boundary before `pos`, never inside an emoji or a surrogate pair.
qsizetype boundaryBefore(const QString& text, qsizetype pos) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(pos);
    const qsizetype previous = finder.toPreviousBoundary();
    // At position 0 there is no earlier boundary and the finder gives -1; 0 lets the caller cut
    // the text down to nothing.
    return previous < 0 ? 0 : previous;
}

constexpr int kHighScoreNameLength = 20;

} // namespace

QFont highScoreNameFont() {
    return timesFont(11.25, Bold);
}

NameValidator* highScoreNameValidator(QObject* parent, std::function<void()> refused) {
    return new NameValidator(parent, highScoreNameFont(), kHighScoreNameWidth, kHighScoreNameLength,
                             std::move(refused));
}

NameValidator::NameValidator(QObject* parent, QFont font, int width, int maxCharacters,
                             std::function<void()> refused)
    : QValidator(parent), font_(std::move(font)), width_(width), maxCharacters_(maxCharacters),
      refused_(std::move(refused)) {}

bool NameValidator::fits(const QString& name) const {
    return characterCount(name) <= maxCharacters_ &&
           QFontMetrics(font_).horizontalAdvance(name) <= width_;
}

QValidator::State NameValidator::validate(QString& input, int& pos) const {
    if (input.contains(QLatin1Char('"'))) {
        // A quote is refused outright, never cut, so the box keeps its earlier text.
        if (refused_)
            refused_();
        return Invalid;
    }
    if (fits(input))
        return Acceptable;
    // Cut what was typed or pasted, from its end back, until the name fits.
    QString head = input.left(pos);
    const QString tail = input.mid(pos);
    // Only the text before the cursor shrinks; the tail is kept whole. If 23 narrow characters
    // stand in the box with the cursor at the end, three go and 20 stay.
    while (!head.isEmpty() && !fits(head + tail))
        head.truncate(boundaryBefore(head, head.size()));
    if (refused_)
        refused_();
    // Even with nothing before the cursor the tail can be too long; the edit is then refused with
    // input and pos untouched.
    if (!fits(head + tail))
        return Invalid;
    input = head + tail;
    // The cursor moves to the cut, since its old place may lie past the end of the shortened text.
    pos = static_cast<int>(head.size());
    return Acceptable;
}

} // namespace quorvane
