// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <vector>

class QButtonGroup;
class QRadioButton;
class QRect;
class QString;
class QWidget;

namespace quorvane {

class Controls;

// Option buttons of which one is chosen. Their checked state changes only through Controls,
// so that the recording sees every change: a click (or the key or action that stands for one)
// asks the group, which lets the other buttons go and checks the one chosen.
class RadioGroup : public QObject {
    Q_OBJECT
public:
    RadioGroup(QObject* parent, Controls& controls);

    // A new button on `screen`, standing on the screen's own background; its index is the
    // number of buttons added before it. Its caption and checked state are set through Controls.
    QRadioButton* addButton(QWidget* screen, const QString& name, const QRect& geometry);

    QRadioButton* button(int index) const;
    const std::vector<QRadioButton*>& buttons() const { return buttons_; }

Q_SIGNALS:
    // The button at `index`, not chosen before, has been chosen and is checked now.
    void chosen(int index);

private:
    void choose(int index);

    Controls& controls_;
    QButtonGroup* group_;
    std::vector<QRadioButton*> buttons_;
};

} // namespace quorvane
