// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Controls.h"

#include "platform/Recorder.h"
#include "widgets/Accessible.h"
#include "widgets/PictureBox.h"
#include "widgets/ScreenParts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace quorvane {

namespace {
constexpr const char* kPictureProperty = "quorvanePicture";
constexpr const char* kColorProperty = "quorvaneColor";

// The keys with which a focused button is pressed, as Qt's buttons take them.
bool pressesButton(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Space || key->key() == Qt::Key_Select) && !key->isAutoRepeat();
}
} // namespace

Controls::Controls(Recorder* recorder, QObject* parent) : QObject(parent), recorder_(recorder) {
    if (recorder_ && qApp)
        qApp->installEventFilter(this);
}

QString Controls::screenOf(const QWidget* control) {
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        if (w->objectName().startsWith(QLatin1String("frm")))
            return w->objectName();
    }
    return {};
}

bool Controls::isShown(const QWidget* control) {
    return !(control->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
             control->testAttribute(Qt::WA_WState_Hidden));
}

QString Controls::pictureOf(const QWidget* control) {
    return control->property(kPictureProperty).toString();
}

QString Controls::textOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    return {};
}

void Controls::record(QWidget* control, const char* prop, const QString& value) {
    if (recorder_)
        recorder_->set(screenOf(control), control->objectName(), QString::fromLatin1(prop), value);
}
void Controls::record(QWidget* control, const char* prop, bool value) {
    if (recorder_)
        recorder_->set(screenOf(control), control->objectName(), QString::fromLatin1(prop), value);
}
void Controls::record(QWidget* control, const char* prop, qint64 value) {
    if (recorder_)
        recorder_->set(screenOf(control), control->objectName(), QString::fromLatin1(prop), value);
}

void Controls::setText(QWidget* control, const QString& text) {
    if (textOf(control) == text)
        return;
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* box = qobject_cast<QLineEdit*>(control)) {
        const QSignalBlocker quiet(box); // typing is recorded by watchTyping, this by us
        box->setText(text);
    } else
        return;
    record(control, "text", text);
    // Qt's labels and buttons tell the accessibility layer themselves when the text is
    // their name.
    if (control->accessibleName().isEmpty() && !qobject_cast<QLineEdit*>(control))
        Q_EMIT accessibleChanged(control, QAccessible::NameChanged);
}

void Controls::setVisible(QWidget* control, bool visible) {
    const bool explicitState = control->testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (explicitState && isShown(control) == visible)
        return;
    control->setVisible(visible);
    record(control, "visible", visible);
}

void Controls::setEnabled(QWidget* control, bool enabled) {
    if (control->isEnabled() == enabled)
        return;
    control->setEnabled(enabled);
    record(control, "enabled", enabled);
}

void Controls::setChecked(QAbstractButton* control, bool checked) {
    if (control->isChecked() == checked)
        return;
    control->setChecked(checked);
    record(control, "checked", checked);
}

void Controls::setTop(QWidget* control, int top) {
    if (control->y() == top)
        return;
    control->move(control->x(), top);
    record(control, "top", qint64(top));
}

void Controls::setPicture(QWidget* control, const QString& name, const QPixmap& picture) {
    if (pictureOf(control) == name)
        return;
    control->setProperty(kPictureProperty, name);
    if (auto* box = qobject_cast<PictureBox*>(control))
        box->setPicture(picture);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setPixmap(picture);
    else if (auto* button = qobject_cast<PictureButton*>(control))
        button->setFace(picture);
    record(control, "picture", name);
}

void Controls::setColor(QWidget* control, const QColor& color) {
    const QString name = color.name(QColor::HexRgb);
    if (control->property(kColorProperty).toString() == name)
        return;
    control->setProperty(kColorProperty, name);
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    control->setPalette(palette);
    record(control, "color", name);
}

void Controls::setFocus(QWidget* control) {
    control->setFocus(Qt::OtherFocusReason);
    record(control, "focus", true);
}

void Controls::screenShown(QWidget* screen, std::optional<QPoint> clientOrigin) {
    if (recorder_)
        recorder_->screenShown(screen->objectName(), screen->pos(), clientOrigin);
}

void Controls::screenFront(QWidget* screen) {
    if (recorder_)
        recorder_->screenFront(screen->objectName());
}

void Controls::screenUnloaded(QWidget* screen) {
    if (recorder_)
        recorder_->screenUnloaded(screen->objectName());
}

void Controls::click(const QString& screen, const QString& ctl, bool taken) {
    if (recorder_)
        recorder_->click(screen, ctl, taken);
}

void Controls::keyClick(QWidget* control, bool taken) {
    click(screenOf(control), control->objectName(), taken);
}

// QWidget sends the change to the accessibility layer itself.
void Controls::setAccessibleName(QWidget* control, const QString& name) {
    if (control->accessibleName() == name)
        return;
    control->setAccessibleName(name);
    Q_EMIT accessibleChanged(control, QAccessible::NameChanged);
}

void Controls::setAccessibleDescription(QWidget* control, const QString& description) {
    if (control->accessibleDescription() == description)
        return;
    control->setAccessibleDescription(description);
    Q_EMIT accessibleChanged(control, QAccessible::DescriptionChanged);
}

// How news reaches a screen reader from Qt 6.4 on Linux, as found with Orca 43 and its debug
// log. Qt 6.4 has no announcement event here. Its AT-SPI bridge sends a change of name or
// description with the object in place of the new text, and Orca speaks what comes with the
// event, so it rejects both ("bad content sent to speak()"). QAccessible::Alert is dropped by
// the bridge; the Notification role reaches AT-SPI as a label, whose showing Orca ignores.
// What Orca does speak is the name of an object that takes the focus, and that much Qt sends
// whole. So the news becomes the name of a line made for it and the line takes the screen
// reader's focus, while the keyboard stays where it is (the widget's own focus is not moved).
// Orca keeps quiet when the object that takes its focus already has it, so callers take two
// lines in turn.
void Controls::announce(QWidget* line, const QString& news) {
    line->setProperty(kNewsProperty, news);
    QAccessibleEvent told(line, QAccessible::Focus);
    QAccessible::updateAccessibility(&told);
    Q_EMIT accessibleChanged(line, QAccessible::Focus);
}

void Controls::watchTyping(QLineEdit* box) {
    QObject::connect(box, &QLineEdit::textEdited, this,
                     [this, box](const QString& text) { record(box, "text", text); });
}

bool Controls::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType())
        return false;
    auto* control = static_cast<QWidget*>(watched);
    const bool leftButton = (event->type() == QEvent::MouseButtonRelease ||
                             event->type() == QEvent::MouseButtonDblClick) &&
                            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    // A picture takes a double-click as one click (PictureBox), and so does the recording.
    if (leftButton && event->type() == QEvent::MouseButtonDblClick) {
        if (qobject_cast<PictureBox*>(control))
            doubleClicked_ = control;
        return false;
    }
    bool mouseClick = leftButton;
    if (mouseClick && doubleClicked_) {
        mouseClick = doubleClicked_ != control;
        doubleClicked_ = nullptr;
    }
    // A press dragged off the control before it is let go clicks nothing, on a picture as on
    // a button; the release still comes to the control that was pressed.
    if (mouseClick &&
        !control->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
        mouseClick = false;
    // A focused button that Space holds down clicks when the key comes up; the key events
    // that it does not take pass on to its screen, which is no button.
    const bool keyedClick =
        event->type() == QEvent::KeyRelease && pressesButton(static_cast<QKeyEvent*>(event)) &&
        qobject_cast<QAbstractButton*>(control) && static_cast<QAbstractButton*>(control)->isDown();
    // Enter presses a focused picture button at once (see PictureButton).
    const bool enteredClick = event->type() == QEvent::KeyPress &&
                              qobject_cast<PictureButton*>(control) &&
                              PictureButton::isEnterKey(static_cast<QKeyEvent*>(event)) &&
                              !static_cast<QKeyEvent*>(event)->isAutoRepeat();
    if (mouseClick || keyedClick || enteredClick) {
        const QString name = control->objectName();
        const QString screen = screenOf(control);
        if (!name.isEmpty() && !name.startsWith(QLatin1String("frm")) &&
            !name.startsWith(QLatin1String("qt_")) && !screen.isEmpty())
            recorder_->click(screen, name, takesClick(control));
    }
    return false;
}

} // namespace quorvane
