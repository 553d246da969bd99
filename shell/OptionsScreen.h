// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace quorvane {

class Controls;
class PaceSetting;
class PictureButton;
class RadioGroup;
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

private:
    Controls& controls_;
    Sound& sound_;
    RadioGroup* sounds_; // 0: sounds off, 1: sounds on
    PictureButton* ok_;
};

} // namespace quorvane
