// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/OptionsScreen.h"

#include "art/PictureStore.h"
#include "platform/Sound.h"
#include "shell/InfoScreenParts.h"
#include "shell/PaceOptions.h"
#include "widgets/Accessible.h"
#include "widgets/Controls.h"
#include "widgets/PictureBox.h"
#include "widgets/ScreenParts.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

namespace quorvane {

using namespace info;

namespace {

// An option button that leaves its checked state to the screen, so that every change of
// it goes through Controls and into the recording.
class OptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override {}
};

} // namespace

OptionsScreen::OptionsScreen(QWidget* parent, Controls& controls, const PictureStore& pictures,
                             Sound& sound, PaceSetting* pace)
    : QWidget(parent), controls_(controls), sound_(sound) {
    makeScreen(this, "frmOptions", {632, 406}, kScreenGreen, timesFont(12, Bold | SerifFallback),
               kSystemText);

    QLabel* title = makeLabel(this, "lblTitle", {168, 32, 296, 56},
                              timesFont(36, Bold | Italic | SerifFallback),
                              {.color = kRed, .alignment = Qt::AlignHCenter | Qt::AlignTop});
    group_ = new QButtonGroup(this);
    const std::array<QRect, 2> places{QRect(232, 152, 17, 25), QRect(232, 208, 17, 25)};
    for (int i = 0; i < 2; ++i) {
        auto* option = new OptionButton(this);
        option->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        option->setGeometry(places[i]);
        // A button paints its background in the button colour, and these stand on the green.
        option->setBackgroundRole(QPalette::Window);
        option->setAutoFillBackground(true);
        group_->addButton(option, i);
        options_[i] = option;
    }
    QLabel* offLabel =
        makeLabel(this, "Label1(0)", {280, 152, 129, 33},
                  timesFont(18, Bold | Italic | SerifFallback), {.color = kSystemText});
    QLabel* onLabel =
        makeLabel(this, "Label1(1)", {280, 208, 129, 25},
                  timesFont(18, Bold | Italic | SerifFallback), {.color = kTitleYellow});
    ok_ = makeButton(this, "cmdOK", {266, 312, 100, 26}, timesFont(12, Bold | SerifFallback));

    controls_.setText(title, tr("Options"));
    controls_.setText(offLabel, tr("Sounds Off"));
    controls_.setText(onLabel, tr("Sounds On"));
    controls_.setText(ok_, tr("OK"));
    controls_.setChecked(options_[sound_.isOn() ? 1 : 0], true);
    // Named by the labels beside them; their Toggle and Press actions choose them as a click
    // does, so the choice goes through the screen (and the recording) and the other lets go.
    for (int i = 0; i < 2; ++i) {
        controls_.setAccessibleName(options_[i], Controls::textOf(i == 0 ? offLabel : onLabel));
        const auto choose = [this, i] {
            controls_.keyClick(options_[i], takesClick(options_[i]));
            if (takesClick(options_[i]))
                options_[i]->click();
        };
        makeAccessible(options_[i], AccessibleKind::Option,
                       {{[] { return QStringLiteral("Toggle"); }, choose},
                        {[] { return QStringLiteral("Press"); }, choose}});
    }
    putWoodOn(controls_, ok_, pictures.picture(kWoodPicture));

    connect(group_, &QButtonGroup::idClicked, this, &OptionsScreen::choose);
    connect(ok_, &QPushButton::clicked, this, &OptionsScreen::okClicked);
    if (pace) {
        auto* paceOptions = new PaceOptions(this, controls_, *pace);
        // Tab goes through the pace before it reaches OK.
        QWidget::setTabOrder(paceOptions->last(), ok_);
    }
}

void OptionsScreen::choose(int index) {
    QRadioButton* chosen = options_[index];
    if (chosen->isChecked())
        return;
    // Both buttons change, and both changes are recorded: the group only lets go of its
    // checked button while it is not exclusive.
    group_->setExclusive(false);
    controls_.setChecked(options_[1 - index], false);
    controls_.setChecked(chosen, true);
    group_->setExclusive(true);
    sound_.setOn(index == 1);
}

void OptionsScreen::onShown() {
    controls_.setFocus(ok_);
}

void OptionsScreen::keyPressEvent(QKeyEvent* event) {
    if (isDefaultOrCancelKey(event)) {
        pressFromKeyboard(controls_, ok_);
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quorvane
