// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TitleScreen.h"

#include "art/PictureStore.h"
#include "platform/Sound.h"
#include "platform/Version.h"
#include "shell/InfoScreenParts.h"
#include "widgets/Accessible.h"
#include "widgets/Controls.h"
#include "widgets/PictureBox.h"
#include "widgets/ScreenParts.h"

#include <QFrame>
#include <QLabel>

namespace quorvane {

using namespace info;

// `controls` and `sound` are kept by reference for onShown() and must outlive the screen;
// `pictures` is needed only during construction.
TitleScreen::TitleScreen(QWidget* parent, Controls& controls, const PictureStore& pictures,
                         Sound& sound)
    : QWidget(parent), controls_(controls), sound_(sound) {
    makeScreen(this, "frmSplash", kScreenSize, kScreenGreen, timesFont(12, Bold | SerifFallback),
               kSystemText);

    mainFrame_ = new QFrame(this);
    mainFrame_->setObjectName(QStringLiteral("fraMainFrame"));
    mainFrame_->setGeometry(8, 0, 615, 297);
    mainFrame_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    mainFrame_->setAutoFillBackground(true);

    // The logo and the three labels are children of the frame, so their places count from its
    // corner: the logo's (8, 16) in a frame at (8, 0) is (16, 16) on the screen. The buttons below
    // are children of the screen itself.
    logo_ = new PictureBox(mainFrame_);
    logo_->setObjectName(QStringLiteral("picLogo"));
    logo_->setGeometry(8, 16, 128, 128);

    // Made with no size at all; adjustSize() below gives it one once its text is set. The same
    // goes for productName_.
    companyProduct_ = makeLabel(mainFrame_, "lblCompanyProduct", {256, 24, 0, 0},
                                timesFont(24, Bold | SerifFallback), {.color = kSystemText});
    warning_ = makeLabel(mainFrame_, "lblWarning", {320, 72, 129, 45},
                         timesFont(24, Bold | Italic | SerifFallback),
                         {.color = kSystemText, .alignment = Qt::AlignHCenter | Qt::AlignTop});
    productName_ = makeLabel(mainFrame_, "lblProductName", {176, 128, 0, 0},
                             timesFont(48, Bold | Italic | SerifFallback), {.color = kTitleYellow});

    const QFont buttonFont = timesFont(15.75, Bold | SerifFallback);
    // Four buttons of 150 pixels at steps of 155 run from 8 to 623, which are also the left and
    // right edges of the frame (8 + 615).
    instructions_ = makeButton(this, "Instructions", {8, 312, 150, 81}, buttonFont);
    playGame_ = makeButton(this, "PlayGame", {163, 312, 150, 81}, buttonFont);
    scores_ = makeButton(this, "Scores", {318, 312, 150, 81}, buttonFont);
    exit_ = makeButton(this, "ExitButton", {473, 312, 150, 81}, buttonFont);

    controls_.setPicture(logo_, QStringLiteral("Logo"), pictures.picture(QStringLiteral("Logo")));
    controls_.setText(warning_, tr("presents"));
    // The two names size their labels, which keep their top left corners.
    controls_.setText(productName_, QString::fromLatin1(kAppName));
    // Has to follow setText(), since it measures the text; without it the label would stay 0 x 0
    // and show nothing.
    productName_->adjustSize();
    controls_.setText(companyProduct_, QString::fromLatin1(kCompanyName));
    companyProduct_->adjustSize();

    // Each word stands on the middle one of three lines, in the middle of the big buttons.
    const auto caption = [](const char* word) {
        // The callers mark the word with QT_TR_NOOP so that it gets into the catalogues; tr()
        // looks it up here at run time. The line breaks are added afterwards and are no part of
        // the translated text.
        return QLatin1Char('\n') + tr(word) + QLatin1Char('\n');
    };
    controls_.setText(instructions_, caption(QT_TR_NOOP("Instructions")));
    controls_.setText(playGame_, caption(QT_TR_NOOP("Play Game")));
    controls_.setText(scores_, caption(QT_TR_NOOP("Scores")));
    controls_.setText(exit_, caption(QT_TR_NOOP("Exit")));
    // A screen reader says the word alone.
    controls_.setAccessibleName(instructions_, tr("Instructions"));
    controls_.setAccessibleName(playGame_, tr("Play Game"));
    controls_.setAccessibleName(scores_, tr("Scores"));
    controls_.setAccessibleName(exit_, tr("Exit"));
    makeAccessible(mainFrame_, AccessibleKind::Pane);
    makeAccessible(logo_, AccessibleKind::Decor);
    for (PictureButton* button : {instructions_, playGame_, scores_, exit_})
        putWoodOn(controls_, button, pictures.picture(kWoodPicture));

    // The screen does nothing on a click but pass it on as a signal of its own; what follows is up
    // to whoever is connected.
    connect(instructions_, &QPushButton::clicked, this, &TitleScreen::instructionsClicked);
    connect(playGame_, &QPushButton::clicked, this, &TitleScreen::playGameClicked);
    connect(scores_, &QPushButton::clicked, this, &TitleScreen::scoresClicked);
    connect(exit_, &QPushButton::clicked, this, &TitleScreen::exitClicked);
}

void TitleScreen::onShown() {
    sound_.play(QStringLiteral("title"));
    controls_.setFocus(playGame_);
}

} // namespace quorvane
