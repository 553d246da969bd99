// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>

// Small drawing helpers shared by the makers of the game's pictures.
namespace quorvane::art {

// The colours the pictures share, so that a card's ink, a die's ivory and the gold of the
// cup look the same on every picture that shows them.
inline constexpr QColor kInk(28, 26, 30);
inline constexpr QColor kRed(204, 24, 36);
inline constexpr QColor kBlue(28, 68, 168);
inline constexpr QColor kGold(240, 186, 38);
inline constexpr QColor kDarkGold(186, 128, 20);
inline constexpr QColor kSkin(252, 224, 190);
inline constexpr QColor kSilver(218, 220, 230);
inline constexpr QColor kCardIvory(250, 246, 234); // the line inside the ace's spade
// A die's ivory as the light shows it, and a flat die's from its lit top to its shaded foot.
inline constexpr QColor kDieIvory(246, 241, 226);
inline constexpr QColor kDieIvoryTop(253, 251, 243);
inline constexpr QColor kDieIvoryFoot(232, 224, 202);
inline constexpr QColor kDieRim(118, 104, 80);
// The cup's leather in shade, as it is and in the light, its stitching and its gold leaf.
inline constexpr QColor kLeatherDark(62, 28, 12);
inline constexpr QColor kLeather(126, 60, 26);
inline constexpr QColor kLeatherLight(186, 106, 52);
inline constexpr QColor kStitch(238, 214, 164);

// A transparent image of the given logical size whose pixels are `dpr` times as many.
QImage blankImage(QSizeF logicalSize, qreal dpr);

// The logical size of an image made for a device pixel ratio.
QSizeF logicalSize(const QImage& image);

// A soft shadow of whatever is opaque in `picture`: its alpha, blurred by `blur` logical
// pixels, tinted black at `opacity`. The shadow is as large as the picture plus the blur on
// every side, so it is drawn at the picture's position minus (blur, blur). Being soft it is
// made with fewer pixels than the picture; draw it with smooth pixmap transformation.
QImage softShadow(const QImage& picture, qreal blur, qreal opacity);

// Text as an outline, scaled to fill `box` in height and to fit it in width (narrowing the
// letters when they are too wide), centred in the box. Bold serif, whatever serif the
// system has.
QPainterPath fittedText(const QString& text, const QRectF& box);

} // namespace quorvane::art
