#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>

// Small drawing helpers shared by the makers of the game's pictures.
namespace quorvane::art {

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
