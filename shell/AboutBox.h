// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

namespace quorvane {

class Controls;
class PictureBox;
class PictureButton;
class PictureStore;

// The about box `frmAbout`: name, version and maker, in a small green box over the screen
// below it. Enter and Escape both press OK.
class AboutBox : public QWidget {
    Q_OBJECT
public:
    AboutBox(QWidget* parent, Controls& controls, const PictureStore& pictures);

    // "Version 1.0.4", from the program's one version number.
    static QString versionText();

    void onShown();

Q_SIGNALS:
    void okClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Controls& controls_;
    PictureBox* icon_;
    QLabel* title_;
    QLabel* version_;
    QLabel* description_;
    PictureButton* ok_;
};

} // namespace quorvane
