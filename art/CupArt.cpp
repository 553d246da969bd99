// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/CupArt.h"

#include "art/ArtKit.h"
#include "art/CardFaceArt.h"
#include "art/DiceArt.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvane::art {

namespace {

// The cup upright, its base centred on the origin and its mouth kHeight above. It is seen a
// little from above, so its round mouth and base show as flat ellipses.
constexpr qreal kHeight = 100;
constexpr qreal kMouth = 36; // radius of the mouth
constexpr qreal kBase = 31;  // radius of the base
// Height of each ring's ellipse divided by its width. All rings share it, so the mouth, bands and
// base appear seen from the same angle.
constexpr qreal kFlatten = 0.3;
constexpr qreal kBandDepth = 11;

// Interpolates linearly from base to mouth, so halfway up, at height 50, the radius is 33.5.
qreal radiusAt(qreal height) {
    return kBase + (kMouth - kBase) * height / kHeight;
}

// Heights count upwards while y grows downwards, hence the minus sign. The base ring, height 0 and
// radius 31, gives a box from (-31, -9.3), 62 wide and 18.6 high, centred on the origin.
QRectF ellipseAt(qreal height, qreal radius) {
    return QRectF(-radius, -height - radius * kFlatten, 2 * radius, 2 * radius * kFlatten);
}

// The front half of the ring round the cup at a height, from left to right.
QPainterPath frontArc(qreal height, qreal inset = 0) {
    QPainterPath arc;
    const QRectF ring = ellipseAt(height, radiusAt(height) - inset);
    // Qt measures arc angles anticlockwise from the right, so 180 is the left end and a sweep of
    // 180 passes through the bottom, which is the near side. Moving there first avoids a stray
    // line from the origin.
    arc.arcMoveTo(ring, 180);
    arc.arcTo(ring, 180, 180);
    return arc;
}

// The band of the body between two heights, as seen from the front.
QPainterPath bandBetween(qreal low, qreal high) {
    QPainterPath band = frontArc(low);
    const QRectF upper = ellipseAt(high, radiusAt(high));
    // The lower arc ended at the right, so the upper one runs back from right to left; arcTo adds
    // the right edge by itself and closeSubpath the left one.
    band.arcTo(upper, 0, -180);
    band.closeSubpath();
    return band;
}

// Leather lit from the upper left, rounding away at both sides.
QLinearGradient roundLeather(qreal darken) {
    // The gradient spans the mouth's width in the cup's own coordinates and so turns with the cup.
    // The brightest stop, 0.34, falls at x = -11.5.
    QLinearGradient g(-kMouth, 0, kMouth, 0);
    // darker() takes a percentage and 100 changes nothing, so a `darken` of 0.45 gives 127 here
    // and 145 for the lighter stops.
    g.setColorAt(0.0, kLeatherDark.darker(100 + static_cast<int>(darken * 60)));
    g.setColorAt(0.2, kLeather.darker(100 + static_cast<int>(darken * 100)));
    g.setColorAt(0.34, kLeatherLight.darker(100 + static_cast<int>(darken * 100)));
    g.setColorAt(0.55, kLeather.darker(100 + static_cast<int>(darken * 100)));
    g.setColorAt(0.88, kLeatherDark.darker(100 + static_cast<int>(darken * 60)));
    g.setColorAt(1.0, kLeatherDark.darker(150));
    return g;
}

void paintStitchedBand(QPainter& painter, qreal low, qreal high) {
    const QPainterPath band = bandBetween(low, high);
    painter.setPen(Qt::NoPen);
    painter.setBrush(roundLeather(0.45));
    painter.drawPath(band);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(30, 12, 4, 200), 1.2));
    painter.drawPath(frontArc(low));
    painter.drawPath(frontArc(high));
    painter.setPen(QPen(QColor(255, 210, 160, 70), 1.0));
    painter.drawPath(frontArc(high - 1.2));
    QPen stitch(kStitch, 1.4, Qt::CustomDashLine, Qt::FlatCap);
    // Dash lengths are multiples of the pen width: at 1.4 a stitch is about 3.1 units long and the
    // gap about 2.5.
    stitch.setDashPattern({2.2, 1.8});
    painter.setPen(stitch);
    painter.drawPath(frontArc((low + high) / 2));
}

// Gold suit marks pressed into the leather around its middle, foreshortened as the surface
// turns away.
void paintSuitMarks(QPainter& painter) {
    constexpr qreal height = kHeight * 0.5;
    const qreal radius = radiusAt(height);
    constexpr std::array<Suit, 4> suits{Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs};
    constexpr std::array<qreal, 4> angles{-54, -18, 18, 54};
    for (std::size_t i = 0; i < suits.size(); ++i) {
        const qreal a = qDegreesToRadians(angles[i]);
        QTransform place;
        // The angle is measured round the cup from its front. At 54 degrees the sine moves the
        // mark 27.1 sideways, and the smaller cosine lifts it, following the curve of the ring.
        place.translate(radius * std::sin(a), -height + radius * kFlatten * std::cos(a));
        // The same cosine narrows the mark: 16 units wide becomes about 9.4 at 54 degrees, while
        // the height stays 16.
        place.scale(16 * std::cos(a), 16);
        const QPainterPath mark = place.map(suitPath(suits[i]));
        painter.setPen(QPen(QColor(90, 50, 10), 0.9));
        // Marks further round are darker, 118 percent at 18 degrees and 154 at 54.
        painter.setBrush(kGold.darker(100 + static_cast<int>(std::abs(angles[i]))));
        painter.drawPath(mark);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kGold, 1.1));
    painter.drawPath(frontArc(height + 13));
    painter.drawPath(frontArc(height - 13));
}

void paintMouth(QPainter& painter) {
    // The rim reaches 1.5 beyond the body and the opening 3 inside it, leaving a ring 4.5 wide at
    // the sides but only 1.35 at front and back. placeCup repeats this 1.5 when it measures the
    // cup, so change both together.
    const QRectF rim = ellipseAt(kHeight, kMouth + 1.5);
    const QRectF opening = ellipseAt(kHeight, kMouth - 3);
    QLinearGradient rimLight(rim.left(), 0, rim.right(), 0);
    rimLight.setColorAt(0, kLeather);
    rimLight.setColorAt(0.35, kLeatherLight.lighter(112));
    rimLight.setColorAt(1, kLeatherDark);
    painter.setPen(QPen(kLeatherDark.darker(140), 1.0));
    painter.setBrush(rimLight);
    painter.drawEllipse(rim);
    // Runs from the far edge at the top to the near edge, so the far inner wall shows lit leather
    // and the rest sinks into the dark.
    QLinearGradient inside(0, opening.top(), 0, opening.bottom());
    inside.setColorAt(0, QColor(118, 58, 24));
    inside.setColorAt(0.55, QColor(40, 18, 6));
    inside.setColorAt(1, QColor(18, 8, 2));
    painter.setPen(QPen(QColor(30, 12, 4), 0.8));
    painter.setBrush(inside);
    painter.drawEllipse(opening);
}

QPainterPath outline() {
    QPainterPath body;
    body.moveTo(-kMouth, -kHeight);
    body.lineTo(-kBase, 0);
    body.arcTo(ellipseAt(0, kBase), 180, 180);
    body.lineTo(kMouth, -kHeight);
    // The top follows the front half of the mouth, so the body does not include the opening;
    // paintMouth fills that in.
    body.arcTo(ellipseAt(kHeight, kMouth), 0, -180);
    body.closeSubpath();
    return body;
}

// The whole cup, upright; the caller turns and places it.
void paintCup(QPainter& painter) {
    const QPainterPath body = outline();
    painter.setPen(Qt::NoPen);
    painter.setBrush(roundLeather(0));
    painter.drawPath(body);

    // Grain: faint short strokes, always the same.
    painter.save();
    // Strokes are scattered over the mouth's full width at every height, though the body narrows
    // to 31 at the base; the clip removes those that fall outside.
    painter.setClipPath(body);
    std::uint32_t state = 0x5eed;
    auto next = [&state] {
        // Unsigned 32-bit arithmetic wraps around, which serves as the modulus of this generator.
        state = state * 1664525u + 1013904223u;
        // Uses the upper 24 bits, since the low bits of such a generator repeat quickly, and
        // yields a value from 0 up to but not including 1.
        return static_cast<qreal>(state >> 8) / static_cast<qreal>(1u << 24);
    };
    QPainterPath darkGrain;
    QPainterPath lightGrain;
    for (int i = 0; i < 220; ++i) {
        const qreal x = (next() * 2 - 1) * kMouth;
        const qreal y = -next() * kHeight;
        QPainterPath& grain = next() < 0.5 ? darkGrain : lightGrain;
        grain.moveTo(x, y);
        grain.lineTo(x + 1.5 * next(), y + 1.5 + next());
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(40, 16, 4, 40), 0.8));
    painter.drawPath(darkGrain);
    painter.setPen(QPen(QColor(255, 200, 150, 28), 0.8));
    painter.drawPath(lightGrain);
    painter.restore();

    paintStitchedBand(painter, 0, kBandDepth);
    // Covers heights 86 to 97, just clear of the rim's front edge.
    paintStitchedBand(painter, kHeight - kBandDepth - 3, kHeight - 3);
    paintSuitMarks(painter);
    painter.setPen(QPen(kLeatherDark.darker(160), 1.1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(body);
    // The mouth comes last so that its rim covers the upper edge of the body outline.
    paintMouth(painter);
}

struct Staging {
    qreal tilt;       // degrees, positive leans the mouth to the right
    QRectF room;      // where the cup goes in its picture
    bool tableShadow; // standing on the felt
};

// Each room must fit inside the size cupPictureSize gives for the same pose. Standing leaves 6
// units on the right and 5 below for the shadow, and Throw leaves the top 56 for the dice.
Staging stagingOf(CupPose pose) {
    switch (pose) {
    case CupPose::Standing:
        return {0, QRectF(3, 2, 82, 110), true};
    case CupPose::Centre:
        return {-6, QRectF(2, 2, 85, 133), false};
    case CupPose::Left:
        return {-24, QRectF(2, 2, 107, 136), false};
    case CupPose::Right:
        return {24, QRectF(2, 2, 107, 138), false};
    case CupPose::Throw:
        return {-62, QRectF(2, 56, 113, 102), false};
    }
    return {0, QRectF(), false};
}

// The turned cup, fitted into its room: the same cup in every picture, only as large as the
// room allows.
QTransform placeCup(const Staging& staging) {
    QTransform turn;
    turn.rotate(staging.tilt);
    QPainterPath whole = outline();
    // The rim sticks out beyond the body, so it has to count towards the bounds or it could be cut
    // off.
    whole.addEllipse(ellipseAt(kHeight, kMouth + 1.5));
    const QRectF bounds = turn.map(whole).boundingRect();
    // The tighter direction decides. Standing, the cup measures 75 by 120.55 in a room of 82 by
    // 110, so the scale is the smaller of 1.093 and 0.912.
    const qreal scale =
        std::min(staging.room.width() / bounds.width(), staging.room.height() / bounds.height());
    QTransform place;
    place.translate(staging.room.center().x(), staging.room.center().y());
    place.scale(scale, scale);
    place.translate(-bounds.center().x(), -bounds.center().y());
    // With QTransform the left operand is applied first: the cup is turned, then scaled and moved.
    return turn * place;
}

// Three dice leaving the mouth of the tipped cup, tumbling as they go.
void paintFlyingDice(QPainter& painter, const QTransform& cup, QSizeF bounds, qreal dpr) {
    const QPointF mouth = cup.map(QPointF(0, -kHeight));
    // Mapping a second point 10 units beyond the mouth gives the cup's axis in picture
    // coordinates; dividing by its length removes the cup's scale.
    const QPointF axis = cup.map(QPointF(0, -kHeight - 10)) - mouth;
    const qreal length = std::hypot(axis.x(), axis.y());
    const QPointF out = axis / length;
    const QPointF up(0, -1);
    // `along` follows the cup's axis out of the mouth, where a negative value goes back towards
    // the cup, and `rise` goes straight up. Both are in picture units, and `spin` is in degrees.
    struct Flight {
        qreal along;
        qreal rise;
        qreal size;
        qreal spin;
        int face;
    };
    constexpr std::array<Flight, 3> flights{{
        {16, 8, 22, 24, 6},
        {10, 42, 20, -32, 5},
        {-10, 72, 18, 48, 4},
    }};
    for (const Flight& f : flights) {
        const QPointF wanted = mouth + out * f.along + up * f.rise;
        // Kept inside the picture, whatever the cup's size.
        const qreal margin = f.size * 0.75;
        const QPointF centre(std::clamp(wanted.x(), margin, bounds.width() - margin),
                             std::clamp(wanted.y(), margin, bounds.height() - margin));
        // Speed lines back towards the cup.
        painter.setPen(QPen(QColor(255, 255, 255, 110), 1.2, Qt::SolidLine, Qt::RoundCap));
        const QPointF back = mouth - centre;
        const QPointF backDir = back / std::hypot(back.x(), back.y());
        const QPointF side(-backDir.y(), backDir.x());
        for (const qreal offset : {-5.0, 0.0, 5.0}) {
            // The lines start 0.7 of the die's size from its centre, towards the mouth. The middle
            // one is 8 long and the outer two 5.
            const QPointF start = centre + backDir * (f.size * 0.7) + side * offset;
            painter.drawLine(start, start + backDir * (8 - std::abs(offset) * 0.6));
        }
        const QImage die = smallDieImage(f.face, dpr);
        painter.save();
        painter.translate(centre);
        painter.rotate(f.spin);
        const qreal half = f.size / 2;
        // The target rectangle fixes the drawn size, whatever pixel ratio the image has.
        painter.drawImage(QRectF(-half, -half, f.size, f.size), die);
        painter.restore();
    }
}

} // namespace

// Each size is the pose's room plus its margins, as in 2 + 85 + 2 = 89 for Centre, so the two
// switches must be changed together.
QSize cupPictureSize(CupPose pose) {
    switch (pose) {
    case CupPose::Standing:
        return {91, 117};
    case CupPose::Centre:
        return {89, 137};
    case CupPose::Left:
        return {111, 140};
    case CupPose::Right:
        return {111, 142};
    case CupPose::Throw:
        return {117, 160};
    }
    return {};
}

QImage cupImage(CupPose pose, qreal dpr) {
    QImage picture = blankImage(cupPictureSize(pose), dpr);
    const Staging staging = stagingOf(pose);
    const QTransform place = placeCup(staging);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (staging.tableShadow) {
        // Drawn on a picture of the same size, so the shadow needs no shift other than the blur
        // margin.
        QImage shadow = blankImage(cupPictureSize(pose), dpr);
        {
            // The inner scope ends this painter before softShadow reads the image.
            QPainter shade(&shadow);
            shade.setRenderHint(QPainter::Antialiasing);
            shade.setTransform(place, true);
            shade.setPen(Qt::NoPen);
            shade.setBrush(Qt::black);
            // Shifted 6 to the right and 1 down; the cup painted afterwards hides most of it.
            shade.drawEllipse(ellipseAt(0, kBase + 2).translated(6, 1));
        }
        constexpr qreal blur = 3;
        painter.drawImage(QPointF(-blur, -blur), softShadow(shadow, blur, 0.5));
    }
    painter.save();
    painter.setTransform(place, true);
    paintCup(painter);
    painter.restore();
    // By now the painter is back in picture coordinates, which the dice need, as they map the
    // mouth through `place` themselves.
    if (pose == CupPose::Throw)
        paintFlyingDice(painter, place, cupPictureSize(pose), dpr);
    return picture;
}

} // namespace quorvane::art
