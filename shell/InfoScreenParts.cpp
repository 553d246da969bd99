#include "shell/InfoScreenParts.h"

#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "table/Graphics.h"

#include <QKeyEvent>
#include <QLabel>

namespace quorvane::info {

QFont timesFont(double points, bool bold, bool italic, bool underline) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

void makeScreen(QWidget* screen, const char* name, QSize size, const QColor& background) {
    screen->setObjectName(QLatin1String(name));
    screen->setFixedSize(size);
    screen->setAutoFillBackground(true);
    QPalette palette = screen->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, kSystemText);
    screen->setPalette(palette);
    screen->setFont(timesFont(12, true));
}

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry, const QFont& font,
                  const QColor& color, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

PictureButton* makeButton(QWidget* parent, const char* name, const QRect& geometry,
                          const QFont& font) {
    auto* button = new PictureButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setFont(font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, kButtonYellow);
    palette.setColor(QPalette::ButtonText, kSystemText);
    button->setPalette(palette);
    return button;
}

void putWoodOn(Controls& controls, const Graphics& graphics, PictureButton* button) {
    const QString wood = QStringLiteral("Wood");
    controls.setPicture(button, wood, graphics.picture(wood));
}

bool isDefaultOrCancelKey(const QKeyEvent* event) {
    const Qt::KeyboardModifiers others = event->modifiers() & ~Qt::KeypadModifier;
    if (others != Qt::NoModifier)
        return false;
    const int key = event->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

void pressFromKeyboard(Controls& controls, PictureButton* button) {
    const bool taken = button->isEnabled() && button->isVisible();
    controls.click(Controls::screenOf(button), button->objectName(), taken);
    if (taken)
        button->click();
}

} // namespace quorvane::info
