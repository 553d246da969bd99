// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <array>

class QButtonGroup;
class QRadioButton;

namespace quorvane {

class Controls;
class PaceSetting;
class PictureButton;
class PictureStore;
class Sound;

// The options screen `frmOptions`: sounds off or on, a choice that takes effect the moment it
// is made and lasts for this run only; and, given the player's pace setting, the pace.
class OptionsScreen : public QWidget {
    Q_OBJECT
public:
    OptionsScreen(QWidget* parent, Controls& controls, const PictureStore& pictures, Sound& sound,
                  PaceSetting* pace = nullptr);

    void onShown();

Q_SIGNALS:
    void okClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(int index);

    Controls& controls_;
    Sound& sound_;
    std::array<QRadioButton*, 2> options_{}; // 0: sounds off, 1: sounds on
    QButtonGroup* group_;
    PictureButton* ok_;
};

} // namespace quorvane
