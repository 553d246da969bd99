// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/LogoArt.h"

#include "art/ArtKit.h"
#include "art/CardFaceArt.h"
#include "art/DiceArt.h"
#include "rules/Faces.h"

#include <QPainter>

#include <array>
#include <span>

namespace quorvane::art {

namespace {

// One die of a group picture: where its centre goes, how wide it is, how it leans and how far
// it has rolled towards the next face.
struct PlacedDie {
    QPointF centre;
    qreal side;
    qreal lean;
    DiePose pose;
};

// Dice listed back to front, each casting a soft shadow on what lies under it.
void paintDice(QPainter& painter, std::span<const PlacedDie> dice, qreal dpr) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PlacedDie& die : dice) {
        const QImage sprite = dieImage(die.pose, die.side, dpr);
        const QSizeF size = logicalSize(sprite);
        painter.save();
        painter.translate(die.centre);
        painter.rotate(die.lean);
        const qreal blur = die.side * 0.05;
        const QPointF corner(-size.width() / 2, -size.height() / 2);
        const QPointF drop(0.8 * blur, 1.2 * blur); // light from the upper left
        painter.drawImage(corner + drop - QPointF(blur, blur), softShadow(sprite, blur, 0.5));
        painter.drawImage(corner, sprite);
        painter.restore();
    }
}

// Small icons are drawn flat and bold: an ivory die with a dark rim and a big spade.
QImage boldAceDie(qreal side, qreal dpr) {
    QImage picture = blankImage(QSizeF(side, side), dpr);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / 16, side / 16);
    const QRectF body(0.75, 0.75, 14.5, 14.5);
    QLinearGradient ivory(body.topLeft(), body.bottomLeft());
    ivory.setColorAt(0, kDieIvoryTop);
    ivory.setColorAt(1, kDieIvoryFoot);
    painter.setPen(QPen(kInk, 1.0));
    painter.setBrush(ivory);
    painter.drawRoundedRect(body, 3, 3);
    QTransform place;
    place.translate(8, 8.2);
    place.scale(11, 11);
    painter.fillPath(place.map(suitPath(Suit::Spades)), kInk);
    return picture;
}

} // namespace

QImage logoImage(qreal dpr) {
    static constexpr std::array<PlacedDie, 4> pile{{
        {{35, 70}, 52, -14, {kKing, kKing, 0}},
        {{93, 72}, 52, 12, {kQueen, kQueen, 0}},
        {{64, 38}, 54, 3, {kAce, kAce, 0}},
        {{62, 98}, 50, -5, {kTen, kTen, 0}},
    }};
    QImage picture = blankImage(kLogoSize, dpr);
    QPainter painter(&picture);
    paintDice(painter, pile, dpr);
    return picture;
}

QImage iconImage(qreal side, qreal dpr) {
    if (side < 64)
        return boldAceDie(side, dpr);
    // Laid out on a 256 square and scaled to the size asked for.
    const qreal scale = side / kIconSize.width();
    const std::array<PlacedDie, 2> pair{{
        {QPointF(94, 96) * scale, 140 * scale, -14, {kKing, kKing, 0}},
        {QPointF(150, 150) * scale, 150 * scale, 8, {kAce, kAce, 0}},
    }};
    QImage picture = blankImage(QSizeF(side, side), dpr);
    QPainter painter(&picture);
    paintDice(painter, pair, dpr);
    return picture;
}

} // namespace quorvane::art
