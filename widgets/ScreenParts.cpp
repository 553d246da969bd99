// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ScreenParts.h"

#include "widgets/Controls.h"
#include "widgets/PictureBox.h"

#include <QLabel>

namespace quorvane {

// Builds the common parts of the screens: fonts, control names, screens, labels and wood-faced
// buttons. The make functions set name, geometry, font and colours directly on the widget, but
// leave text and the wood to later calls through Controls. A click is then judged by the shown
// state Controls keeps and the enabled state Qt keeps.
QFont timesFont(double points, FontStyles style) {
    QFont font(QStringLiteral("Times New Roman"));
    if (style.testFlag(SerifFallback))
        font.setStyleHint(QFont::Serif);
    // A point is 1/72 inch, so 12 points give 16 pixels and 10 points give 13.33, rounded to 13.
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(style.testFlag(Bold));
    font.setItalic(style.testFlag(Italic));
    font.setUnderline(style.testFlag(Underline));
    return font;
}

QString indexed(const char* group, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(index);
}

void makeScreen(QWidget* screen, QAnyStringView name, QSize size, const QColor& background,
                const QFont& font, std::optional<QColor> text) {
    screen->setObjectName(name);
    screen->setFixedSize(size);
    screen->setAutoFillBackground(true);
    // Starting from the present palette keeps every role not set here, the text colour included
    // when `text` is empty.
    QPalette palette = screen->palette();
    palette.setColor(QPalette::Window, background);
    if (text)
        palette.setColor(QPalette::WindowText, *text);
    screen->setPalette(palette);
    screen->setFont(font);
}

QLabel* makeLabel(QWidget* parent, QAnyStringView name, const QRect& geometry, const QFont& font,
                  const LabelLook& look) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(look.alignment);
    label->setTextFormat(look.format);
    // A palette of its own only when it has a colour of its own: otherwise it follows the
    // screen's.
    if (look.color) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, *look.color);
        label->setPalette(palette);
    }
    return label;
}

PictureButton* makeButton(QWidget* parent, QAnyStringView name, const QRect& geometry,
                          const QFont& font, const ButtonColours& colours) {
    auto* button = new PictureButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFont(font);
    // With both colours empty the button gets no palette of its own.
    if (colours.face || colours.caption) {
        QPalette palette = button->palette();
        if (colours.face)
            palette.setColor(QPalette::Button, *colours.face);
        if (colours.caption)
            palette.setColor(QPalette::ButtonText, *colours.caption);
        button->setPalette(palette);
    }
    return button;
}

void putWoodOn(Controls& controls, PictureButton* button, const QPixmap& wood) {
    controls.setPicture(button, kWoodPicture, wood);
}

bool takesClick(const QWidget* control) {
    // Each ancestor is asked too, since a control may be set shown inside a hidden parent. The
    // enabled state needs no such walk: Qt disables the children along with their parent.
    // `control` must not be null.
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        if (!Controls::isShown(w))
            return false;
    }
    return control->isEnabled();
}

} // namespace quorvane
