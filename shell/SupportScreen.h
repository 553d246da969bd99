// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Links.h"

#include <QWidget>

class QLabel;

namespace quorvane {

class Controls;
class PictureButton;
class PictureStore;

// The support screen `frmSupport`: the maker's mail and web addresses, each a click away
// from the user's mail program or web browser.
class SupportScreen : public QWidget {
    Q_OBJECT
public:
    SupportScreen(QWidget* parent, Controls& controls, const PictureStore& pictures,
                  const Links& links, LinkOpener opener = &openWithDesktop);

    // Return takes the focus, as on the other screens: the keys must not reach a screen
    // under this one.
    void onShown();

Q_SIGNALS:
    void returnClicked();

private:
    Controls& controls_;
    Links links_;
    LinkOpener opener_;
    PictureButton* ok_;
};

} // namespace quorvane
