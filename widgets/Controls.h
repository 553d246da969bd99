// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <optional>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace quorvane {

class Recorder;

// The one place through which the game changes what a control shows. Each change is
// applied to the widget and, when it really changes something, written to the recording,
// so nothing can change on screen unrecorded.
//
// A control's screen is the nearest ancestor whose objectName starts with "frm"; its
// name in the recording is its objectName ("Dice(3)", "NewGame").
class Controls : public QObject {
    Q_OBJECT
public:
    explicit Controls(Recorder* recorder, QObject* parent = nullptr);

    Recorder* recorder() const { return recorder_; }

    void setText(QWidget* control, const QString& text);
    void setVisible(QWidget* control, bool visible);
    void setEnabled(QWidget* control, bool enabled);
    void setChecked(QAbstractButton* control, bool checked);
    void setTop(QWidget* control, int top);
    // A stored picture by its name in the picture store ("AniDice(13)", "Wood").
    void setPicture(QWidget* control, const QString& name, const QPixmap& picture);
    void setColor(QWidget* control, const QColor& color);
    void setFocus(QWidget* control);

    // Screens: shown (with where), brought to the front, unloaded.
    void screenShown(QWidget* screen, std::optional<QPoint> clientOrigin = std::nullopt);
    void screenFront(QWidget* screen);
    void screenUnloaded(QWidget* screen);

    // A click that does not arrive as a mouse click on a control (a menu item).
    void click(const QString& screen, const QString& ctl, bool taken);
    // A key that stands for a click on `control`, recorded as that click: `taken` is false
    // when the control, disabled or hidden, would not have taken it either. A button clicked
    // with Space is recorded by the watch on clicks, like a mouse click.
    void keyClick(QWidget* control, bool taken);

    // What a screen reader says a control is and what it is for. Only real changes go out;
    // a label or button without a name of its own is called by its text, so each new text
    // (setText) is a change of its name as well.
    void setAccessibleName(QWidget* control, const QString& name);
    void setAccessibleDescription(QWidget* control, const QString& description);
    // News for a screen reader, told without moving the keyboard: `line` (a control made
    // with AccessibleKind::NewsLine) takes the news as its name and the screen reader's
    // focus. It goes out even when it repeats the last news word for word.
    void announce(QWidget* line, const QString& news);

    // Records every change the player types into a text box.
    void watchTyping(QLineEdit* box);

    // The control's own shown/hidden state as the game set it, whatever covers it.
    static bool isShown(const QWidget* control);
    static QString pictureOf(const QWidget* control);
    static QString textOf(const QWidget* control);
    static QString screenOf(const QWidget* control);

Q_SIGNALS:
    // A screen reader has been told that `control`'s name or description has changed
    // (QAccessible::NameChanged or DescriptionChanged), or has been given news on it
    // (QAccessible::Focus, see announce). The accessibility layer itself drops these events
    // while no screen reader listens; this says what it was told regardless.
    void accessibleChanged(QWidget* control, QAccessible::Event change);

protected:
    // Watches clicks on named controls, taken or not, for the recording: mouse clicks, and
    // buttons clicked with the keyboard.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void record(QWidget* control, const char* prop, const QString& value);
    void record(QWidget* control, const char* prop, bool value);
    void record(QWidget* control, const char* prop, qint64 value);

    Recorder* recorder_;
    // The picture whose second press came as a double-click: its release is no click.
    QPointer<QWidget> doubleClicked_;
};

} // namespace quorvane
