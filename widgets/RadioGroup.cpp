// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/RadioGroup.h"

#include "widgets/Controls.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace quorvane {

namespace {

// A button that leaves its checked state to the group, so that every change of it goes
// through Controls.
class GroupedRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override {}
};

} // namespace

RadioGroup::RadioGroup(QObject* parent, Controls& controls)
    : QObject(parent), controls_(controls), group_(new QButtonGroup(this)) {
    connect(group_, &QButtonGroup::idClicked, this, &RadioGroup::choose);
}

QRadioButton* RadioGroup::addButton(QWidget* screen, const QString& name, const QRect& geometry) {
    auto* button = new GroupedRadioButton(screen);
    button->setObjectName(name);
    button->setGeometry(geometry);
    // A button paints its background in the button colour; these stand on the screen's.
    button->setBackgroundRole(QPalette::Window);
    button->setAutoFillBackground(true);
    group_->addButton(button, static_cast<int>(buttons_.size()));
    buttons_.push_back(button);
    return button;
}

QRadioButton* RadioGroup::button(int index) const {
    return buttons_.at(static_cast<std::size_t>(index));
}

void RadioGroup::choose(int index) {
    QRadioButton* chosenButton = button(index);
    if (chosenButton->isChecked())
        return;
    // Every change is recorded, the buttons let go as well as the one chosen; the group lets
    // go of its checked button only while it is not exclusive.
    group_->setExclusive(false);
    for (QRadioButton* other : buttons_) {
        if (other != chosenButton)
            controls_.setChecked(other, false);
    }
    controls_.setChecked(chosenButton, true);
    group_->setExclusive(true);
    Q_EMIT chosen(index);
}

} // namespace quorvane
