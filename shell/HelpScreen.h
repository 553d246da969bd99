// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Links.h"

#include <QWidget>

class QTextBrowser;

namespace quorvane {

class Controls;
class PictureButton;
class PictureStore;

// The instructions screen `frmHelp`: the rules of the game as a scrollable document, with
// the program's own small dice for the examples and live links to the maker.
class HelpScreen : public QWidget {
    Q_OBJECT
public:
    HelpScreen(QWidget* parent, Controls& controls, const PictureStore& pictures,
               const Links& links, LinkOpener opener = &openWithDesktop);

    // The instructions as the program holds them, with the maker's addresses filled in.
    static QString instructionsHtml(const Links& links);

    void onShown();

Q_SIGNALS:
    void returnClicked();

private:
    void lineUpHandHeadings();

    Controls& controls_;
    LinkOpener opener_;
    QTextBrowser* document_;
    PictureButton* return_;
};

} // namespace quorvane
