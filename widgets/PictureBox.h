// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QWidget>

class QKeyEvent;

namespace quorvane {

// An image control: shows one stored picture (shared, never copied) and reports clicks.
// Disabled, it takes no clicks, like every control of the game. A double-click is one click:
// its second press, which arrives as a double-click, clicks nothing.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    bool pressed_ = false;
};

// A push button whose face is a stored picture (the wood texture) with its caption over it.
// Focused, it shows a frame that stands out on the wood, and Enter presses it as Space does.
class PictureButton : public QPushButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    void setFace(const QPixmap& face);

    // Enter or Return, unmodified: the keys that press a focused button besides Space.
    static bool isEnterKey(const QKeyEvent* key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap face_;
};

} // namespace quorvane
