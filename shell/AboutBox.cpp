// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AboutBox.h"

#include "art/PictureStore.h"
#include "platform/Version.h"
#include "shell/InfoScreenParts.h"
#include "widgets/Accessible.h"
#include "widgets/Controls.h"
#include "widgets/PictureBox.h"
#include "widgets/ScreenParts.h"

#include <QLabel>
#include <QPainter>

namespace quorvane {

using namespace info;

// Lays out a small fixed-size box, fills its labels and button through the shared Controls, and
// paints its own border by hand. The constructor makes the widgets first and gives them text and
// pictures afterwards; onShown() then hands the focus to OK. Pressing OK only emits okClicked(),
// so closing the box is left to whoever listens.
QString AboutBox::versionText() {
    return tr("Version %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionPatch);
}

AboutBox::AboutBox(QWidget* parent, Controls& controls, const PictureStore& pictures)
    : QWidget(parent), controls_(controls) {
    // paintEvent() draws at fixed coordinates that match this 324 by 176 size, so the two must
    // change together.
    makeScreen(this, "frmAbout", {324, 176}, QColor(128, 255, 128),
               timesFont(12, Bold | SerifFallback), kSystemText);

    // The box is the parent of its widgets and deletes them; the members are plain pointers that
    // own nothing.
    icon_ = new PictureBox(this);
    icon_->setObjectName(QStringLiteral("Image1"));
    icon_->setGeometry(16, 16, 32, 32);
    title_ =
        makeLabel(this, "lblTitle", {64, 8, 240, 48},
                  timesFont(27.75, Bold | Italic | SerifFallback), {.color = QColor(255, 128, 0)});
    version_ = makeLabel(this, "lblVersion", {128, 64, 112, 23}, timesFont(14.25, SerifFallback),
                         {.color = kSystemText});
    description_ = makeLabel(this, "lblDescription", {72, 96, 224, 30},
                             timesFont(15.75, Bold | SerifFallback), {.color = kSystemText});
    ok_ = makeButton(this, "cmdOK", {218, 140, 98, 26}, timesFont(12, Bold | SerifFallback));

    // The icon's small drawing (one bold die) reads better at 32 px than the large one squeezed.
    controls_.setPicture(icon_, QStringLiteral("Icon"),
                         pictures.appIcon().pixmap(QSize(32, 32), 2.0));
    controls_.setText(ok_, tr("OK"));
    controls_.setText(version_, versionText());
    controls_.setText(title_, QString::fromLatin1(kAppName));
    controls_.setText(description_, tr("from %1").arg(QString::fromLatin1(kCompanyName)));
    putWoodOn(controls_, ok_, pictures.picture(kWoodPicture));
    makeAccessible(icon_, AccessibleKind::Decor); // the title beside it says it all

    connect(ok_, &QPushButton::clicked, this, &AboutBox::okClicked);
    pressWithEnterAndEscape(this, controls_, ok_);
}

void AboutBox::onShown() {
    controls_.setFocus(ok_);
}

void AboutBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A frame just inside the edges, then a sunken rule above the OK button.
    painter.setPen(QPen(QColor(0, 128, 0), 3, Qt::SolidLine, Qt::SquareCap));
    // A 3-pixel pen centred on y = 1 covers rows 0 to 2, so the line lies wholly inside the box;
    // likewise x = 322 covers columns 321 to 323, the last of 324.
    painter.drawLine(0, 1, 320, 1);
    painter.drawLine(0, 174, 320, 174);
    painter.drawLine(1, 0, 1, 174);
    painter.drawLine(322, 0, 322, 176);
    painter.setPen(QPen(QColor(128, 128, 128), 2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(8, 129, 316, 129);
    // White directly beneath the grey makes the rule look sunken: at 2 pixels wide, the lines
    // centred on 129 and 131 touch without overlapping.
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(8, 131, 316, 131);
}

} // namespace quorvane
