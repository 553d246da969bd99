// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PictureBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include <cmath>

namespace quorvane {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    // A picture drawn for this screen's scale goes on pixel for pixel, which keeps it sharp
    // at 125 % and 150 % too (where it may be a fraction of a pixel larger than the box);
    // one drawn for another scale is fitted to the box.
    const QSizeF off = picture_.deviceIndependentSize() - QSizeF(size());
    if (qFuzzyCompare(picture_.devicePixelRatio(), devicePixelRatioF()) &&
        std::abs(off.width()) < 1.0 && std::abs(off.height()) < 1.0) {
        painter.drawPixmap(QPointF(0, 0), picture_);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasPressed = std::exchange(pressed_, false);
    if (wasPressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    event->accept();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // Not a press: QWidget would make it one, and a die would be held and let go at once.
    pressed_ = false;
    event->accept();
}

PictureButton::PictureButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::setFace(const QPixmap& face) {
    face_ = face;
    update();
}

void PictureButton::paintEvent(QPaintEvent* event) {
    if (face_.isNull()) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool down = isDown() || isChecked();

    // The wood shows through at its natural scale, as a panel cut from the same plank.
    painter.drawTiledPixmap(rect(), face_, down ? QPointF(3, 3) : QPointF(0, 0));

    // Bevel: light from the top left, pressed buttons sink.
    const QColor light(255, 255, 255, down ? 60 : 150);
    const QColor dark(60, 35, 10, down ? 200 : 170);
    painter.setPen(QPen(down ? dark : light, 2));
    painter.drawLine(area.topLeft() + QPointF(1, 1), area.topRight() + QPointF(-1, 1));
    painter.drawLine(area.topLeft() + QPointF(1, 1), area.bottomLeft() + QPointF(1, -1));
    painter.setPen(QPen(down ? light : dark, 2));
    painter.drawLine(area.bottomLeft() + QPointF(1, -1), area.bottomRight() + QPointF(-1, -1));
    painter.drawLine(area.topRight() + QPointF(-1, 1), area.bottomRight() + QPointF(-1, -1));
    painter.setPen(QPen(QColor(40, 25, 5), 1));
    painter.drawRect(area);

    painter.setFont(font());
    painter.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : QColor(110, 90, 70));
    const QRect textArea = rect().translated(down ? 1 : 0, down ? 1 : 0);
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap, text());

    if (hasFocus()) {
        // A light frame under a dotted dark one: it shows on the light and the dark grain.
        const QRectF mark = QRectF(rect()).adjusted(4.5, 4.5, -4.5, -4.5);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(255, 245, 170), 3));
        painter.drawRect(mark);
        painter.setPen(QPen(QColor(20, 10, 0), 1, Qt::DotLine));
        painter.drawRect(mark);
    }
}

bool PictureButton::isEnterKey(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           !(key->modifiers() & ~Qt::KeypadModifier);
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
    if (isEnterKey(event)) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace quorvane
