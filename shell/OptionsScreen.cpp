// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/OptionsScreen.h"

#include "art/PictureStore.h"
#include "platform/Sound.h"
#include "shell/InfoScreenParts.h"
#include "shell/PaceOptions.h"
#include "widgets/Accessible.h"
#include "widgets/Controls.h"
#include "widgets/PictureBox.h"
#include "widgets/RadioGroup.h"
#include "widgets/ScreenParts.h"

#include <QLabel>
#include <QRadioButton>

#include <array>

namespace quorvane {

using namespace info;

// Builds the options screen and ties its choices to the objects they change. The two sound options
// are told apart by index throughout, 0 for off and 1 for on: in their places, their labels and
// the number that reaches Sound::setOn. The present state is checked before that connection is
// made. A pace setting, when given, adds a PaceOptions row to the same screen, and OK leaves
// through okClicked.
OptionsScreen::OptionsScreen(QWidget* parent, Controls& controls, const PictureStore& pictures,
                             Sound& sound, PaceSetting* pace)
    : QWidget(parent), controls_(controls), sound_(sound) {
    makeScreen(this, "frmOptions", kScreenSize, kScreenGreen, timesFont(12, Bold | SerifFallback),
               kSystemText);

    QLabel* title = makeLabel(this, "lblTitle", {168, 32, 296, 56},
                              timesFont(36, Bold | Italic | SerifFallback),
                              {.color = kRed, .alignment = Qt::AlignHCenter | Qt::AlignTop});
    sounds_ = new RadioGroup(this, controls_);
    const std::array<QRect, 2> places{QRect(232, 152, 17, 25), QRect(232, 208, 17, 25)};
    for (int i = 0; i < 2; ++i)
        sounds_->addButton(this, indexed("Option1", i), places[i]);
    const auto option = [this](int i) { return sounds_->button(i); };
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
    // Done before chosen is connected below, so showing the present state does not call setOn.
    controls_.setChecked(option(sound_.isOn() ? 1 : 0), true);
    // Named by the labels beside them; their Toggle and Press actions choose them as a click
    // does, so the choice goes through the screen (and the recording) and the other lets go.
    for (int i = 0; i < 2; ++i) {
        QRadioButton* button = option(i);
        // Reads the captions back from the labels, so their setText calls have to come first.
        controls_.setAccessibleName(button, Controls::textOf(i == 0 ? offLabel : onLabel));
        // The lambda outlives this pass of the loop, so it holds its own copy of the button
        // pointer. The press is reported to controls_ even when the button cannot take it.
        const auto choose = [this, button] {
            controls_.keyClick(button, takesClick(button));
            if (takesClick(button))
                button->click();
        };
        makeAccessible(button, AccessibleKind::Option,
                       {{[] { return QStringLiteral("Toggle"); }, choose},
                        {[] { return QStringLiteral("Press"); }, choose}});
    }
    putWoodOn(controls_, ok_, pictures.picture(kWoodPicture));

    connect(sounds_, &RadioGroup::chosen, this, [this](int index) { sound_.setOn(index == 1); });
    connect(ok_, &QPushButton::clicked, this, &OptionsScreen::okClicked);
    // The key filter keeps this pointer, so ok_ must already exist here.
    pressWithEnterAndEscape(this, controls_, ok_);
    // With a null pace the screen has no pace row. Otherwise PaceOptions keeps a reference to the
    // setting, which must outlive this screen.
    if (pace) {
        auto* paceOptions = new PaceOptions(this, controls_, *pace);
        // Tab goes through the pace before it reaches OK.
        QWidget::setTabOrder(paceOptions->last(), ok_);
    }
}

void OptionsScreen::onShown() {
    // Each call puts the keyboard back on OK, wherever it was left.
    controls_.setFocus(ok_);
}

} // namespace quorvane
