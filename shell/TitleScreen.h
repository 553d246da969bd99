// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QFrame;
class QLabel;

namespace quorvane {

class Controls;
class PictureBox;
class PictureButton;
class PictureStore;
class Sound;

// The title screen `frmSplash`: the maker, the program's name, the pile of dice and the four
// ways on. Shown once at start-up; "Play Game" closes it for good.
class TitleScreen : public QWidget {
    Q_OBJECT
public:
    TitleScreen(QWidget* parent, Controls& controls, const PictureStore& pictures, Sound& sound);

    // After the frame has shown the screen: the fanfare, and Enter means "Play Game".
    void onShown();

Q_SIGNALS:
    void instructionsClicked();
    void playGameClicked();
    void scoresClicked();
    void exitClicked();

private:
    Controls& controls_;
    Sound& sound_;
    QFrame* mainFrame_;
    PictureBox* logo_;
    QLabel* companyProduct_;
    QLabel* warning_;
    QLabel* productName_;
    PictureButton* instructions_;
    PictureButton* playGame_;
    PictureButton* scores_;
    PictureButton* exit_;
};

} // namespace quorvane
