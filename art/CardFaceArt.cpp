// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/CardFaceArt.h"

#include "art/ArtKit.h"
#include "rules/Faces.h"

#include <QPainter>
#include <QtMath>

#include <array>
#include <cmath>

namespace quorvane::art {

namespace {

// Draws the six faces of a poker die as playing cards on a 100 by 100 square, with y growing
// downwards, at whatever scale the painter has. A face number picks a suit, an ink and one of
// three layouts (pips, court figure or ace), and the corner indices go on last. Suit symbols are
// unit-high paths that get mapped to their place, so pen widths are not scaled with them. Court
// figures are built back to front, each shape covering part of those before it, so the order of
// the calls matters. Suit and rank outlines are built on first use and kept in function-local
// statics.
constexpr qreal kOutline = 1.3; // court figures are drawn in ink outlines, like printed cards

// Scales both axes by the height alone, so proportions survive and only the height becomes 1. The
// translation is applied to the points first, which puts the centre of the bounds on the origin.
// The raw spade, for instance, runs from -0.5 to 0.56, so it moves up by 0.03 and shrinks by 1 /
// 1.06. The path must have some height, as it is the divisor.
QPainterPath normalised(const QPainterPath& raw) {
    const QRectF bounds = raw.boundingRect();
    QTransform fit;
    fit.scale(1.0 / bounds.height(), 1.0 / bounds.height());
    fit.translate(-bounds.center().x(), -bounds.center().y());
    return fit.map(raw);
}

// Drawn from the bottom tip up the left side and down the right as its mirror image. A curve does
// not reach its control points, so the lobes stop near -0.45 and normalised() makes up the missing
// height.
QPainterPath heart() {
    QPainterPath p;
    p.moveTo(0, 0.5);
    p.cubicTo(-0.12, 0.33, -0.5, 0.12, -0.5, -0.17);
    p.cubicTo(-0.5, -0.44, -0.16, -0.58, 0, -0.3);
    p.cubicTo(0.16, -0.58, 0.5, -0.44, 0.5, -0.17);
    p.cubicTo(0.5, 0.12, 0.12, 0.33, 0, 0.5);
    return normalised(p);
}

// Each control point lies nearer the centre than the straight edge would, which gives the four
// sides their inward bend. The symbol is 0.76 as wide as it is tall.
QPainterPath diamond() {
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.quadTo(0.14, -0.16, 0.38, 0);
    p.quadTo(0.14, 0.16, 0, 0.5);
    p.quadTo(-0.14, 0.16, -0.38, 0);
    p.quadTo(-0.14, -0.16, 0, -0.5);
    return normalised(p);
}

// The body and the flared foot are one closed outline, the left half mirroring the right. The foot
// reaches 0.56, so the centre used for placing lies slightly below the raw origin.
QPainterPath spade() {
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.cubicTo(0.14, -0.3, 0.5, -0.12, 0.5, 0.14);
    p.cubicTo(0.5, 0.38, 0.22, 0.46, 0.04, 0.3);
    p.quadTo(0.07, 0.46, 0.22, 0.56);
    p.lineTo(-0.22, 0.56);
    p.quadTo(-0.07, 0.46, -0.04, 0.3);
    p.cubicTo(-0.22, 0.46, -0.5, 0.38, -0.5, 0.14);
    p.cubicTo(-0.5, -0.12, -0.14, -0.3, 0, -0.5);
    return normalised(p);
}

QPainterPath club() {
    QPainterPath p;
    // The lobes and stem overlap, and under the default odd-even rule doubly covered areas would
    // count as outside.
    p.setFillRule(Qt::WindingFill);
    constexpr qreal r = 0.235;
    p.addEllipse(QPointF(0, -0.25), r, r);
    p.addEllipse(QPointF(-0.255, 0.1), r, r);
    p.addEllipse(QPointF(0.255, 0.1), r, r);
    // The side lobes lie 0.51 apart while their radii add up to only 0.47, so they do not touch;
    // this small disc fills the gap between the three lobes.
    p.addEllipse(QPointF(0, 0.03), 0.12, 0.12);
    QPainterPath stem;
    stem.moveTo(0.04, 0.05);
    stem.quadTo(0.06, 0.4, 0.2, 0.55);
    stem.lineTo(-0.2, 0.55);
    stem.quadTo(-0.06, 0.4, -0.04, 0.05);
    stem.closeSubpath();
    p.addPath(stem);
    // Merging the pieces leaves a single outline, so a caller that strokes the club gets no lines
    // across its inside.
    return normalised(p.simplified());
}

// Faces count from 1 and the array from 0, so face 1 gives "9" and face 6 gives "A". The face is
// not checked here.
QString rankText(int face) {
    static const std::array<QString, kFaceCount> ranks{QStringLiteral("9"), QStringLiteral("10"),
                                                       QStringLiteral("J"), QStringLiteral("Q"),
                                                       QStringLiteral("K"), QStringLiteral("A")};
    return ranks[static_cast<std::size_t>(face - 1)];
}

// Rank outlines, made once: one fitted to the corner index, one for the small dice.
const QPainterPath& cornerRank(int face) {
    // The lambda runs once, on the first call, and fills all the ranks, so text is not laid out
    // again on each repaint. The box is centred on x = 10.5, the same line as the small suit that
    // paintIndices puts below it.
    static const auto paths = [] {
        std::array<QPainterPath, kFaceCount> made;
        for (int f = kNine; f <= kAce; ++f)
            made[static_cast<std::size_t>(f - 1)] =
                fittedText(rankText(f), QRectF(2.5, 3.5, 16, 15.5));
        return made;
    }();
    return paths[static_cast<std::size_t>(face - 1)];
}

// Kept apart from the corner outlines because the fit depends on the box: a wide rank such as "10"
// may be narrowed differently here. The box ends at y = 56, above the suit that paintSmallCardFace
// draws from y = 60.
const QPainterPath& largeRank(int face) {
    static const auto paths = [] {
        std::array<QPainterPath, kFaceCount> made;
        for (int f = kNine; f <= kAce; ++f)
            made[static_cast<std::size_t>(f - 1)] = fittedText(rankText(f), QRectF(16, 6, 68, 50));
        return made;
    }();
    return paths[static_cast<std::size_t>(face - 1)];
}

// Since suit paths are one unit tall and centred, `size` is the drawn height and `centre` the
// middle of the symbol. The half turn is applied to the points before the scaling and the move, so
// the symbol turns about its own centre and stays in place.
void fillSuit(QPainter& painter, Suit suit, QPointF centre, qreal size, bool upsideDown = false) {
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.scale(size, size);
    if (upsideDown)
        place.rotate(180);
    painter.fillPath(place.map(suitPath(suit)), inkOfSuit(suit));
}

// The rank and a small suit in the top left corner, and the same turned round at the bottom
// right, as on a playing card.
void paintIndices(QPainter& painter, int face) {
    const Suit suit = suitOfFace(face);
    const QPainterPath& rank = cornerRank(face);
    for (int corner = 0; corner < 2; ++corner) {
        painter.save();
        if (corner == 1) {
            // Together these two calls send (x, y) to (100 - x, 100 - y), so the suit at (10.5,
            // 27) lands at (89.5, 73).
            painter.translate(100, 100);
            painter.rotate(180);
        }
        painter.fillPath(rank, inkOfSuit(suit));
        fillSuit(painter, suit, QPointF(10.5, 27), 9);
        painter.restore();
    }
}

// Pips laid out as on the 9 and 10 of a suit: two columns of four, the lower half turned
// round, and one or two pips in the middle column.
void paintPips(QPainter& painter, int face) {
    const Suit suit = suitOfFace(face);
    constexpr qreal size = 16;
    // The rows mirror each other about y = 50 (16.5 with 83.5, 38.8 with 61.2), so the card looks
    // the same turned round, apart from a single middle pip. Change them in pairs.
    constexpr std::array<qreal, 4> rows{16.5, 38.8, 61.2, 83.5};
    for (const qreal x : {33.0, 67.0})
        for (const qreal y : rows)
            fillSuit(painter, suit, QPointF(x, y), size, y > 50);
    if (face == kNine) {
        fillSuit(painter, suit, QPointF(50, 50), size);
    } else {
        // Each middle pip sits about halfway between the two outer rows on its side, and the pair
        // brings the eight column pips to ten.
        fillSuit(painter, suit, QPointF(50, 27.6), size);
        fillSuit(painter, suit, QPointF(50, 72.4), size, true);
    }
}

// Fills and outlines a path in one call. The ink pen and the fill stay set on the painter
// afterwards, so code that draws directly after it must set its own pen and brush.
void shape(QPainter& painter, const QPainterPath& path, const QColor& fill) {
    painter.setPen(QPen(kInk, kOutline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(path);
}

// The court figure's robe: red on one side, blue on the other, gold trim.
void paintRobe(QPainter& painter, const QColor& left, const QColor& right) {
    QPainterPath robe;
    robe.moveTo(23, 95);
    robe.lineTo(23, 81);
    robe.cubicTo(23, 72, 31, 67.5, 41, 65.5);
    robe.lineTo(59, 65.5);
    robe.cubicTo(69, 67.5, 77, 72, 77, 81);
    robe.lineTo(77, 95);
    robe.closeSubpath();

    painter.save();
    // The clip trims the halves, the pattern, the collar and the band, which runs down to y = 99,
    // to the robe's edge. It replaces the frame clip set by paintCourt until the restore below;
    // the robe lies wholly inside that frame, so nothing escapes it.
    painter.setClipPath(robe);
    painter.fillRect(QRectF(0, 0, 50, 100), left);
    painter.fillRect(QRectF(50, 0, 50, 100), right);
    // A pattern of gold dots on the left, gold bars on the right, as in printed court cards.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGold);
    // Odd rows shift by half of the 7 unit spacing, so dots start at x = 28, then 31.5, then 28
    // again.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            painter.drawEllipse(QPointF(28 + 7 * col + (row % 2) * 3.5, 75 + 6 * row), 1.3, 1.3);
    for (int row = 0; row < 4; ++row)
        painter.drawRect(QRectF(56, 73.5 + 6 * row, 18, 1.6));
    // Collar and front band.
    QPainterPath collar;
    collar.moveTo(39, 65);
    collar.lineTo(50, 81);
    collar.lineTo(61, 65);
    collar.closeSubpath();
    shape(painter, collar, kGold);
    QPainterPath band;
    band.addRect(QRectF(46.5, 79, 7, 20));
    shape(painter, band, kGold);
    painter.restore();

    // The outline waits until the clip is gone, otherwise the outer half of its stroke would be
    // cut away.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kInk, kOutline));
    painter.drawPath(robe);
}

// Neck, face and features; the caller draws hair behind and headgear over it.
void paintHead(QPainter& painter, bool beard) {
    QPainterPath neck;
    neck.addRect(QRectF(45.5, 54, 9, 12));
    shape(painter, neck, kSkin);
    // The head comes after the neck and covers its top, from y = 54 down to the chin near 58.5.
    QPainterPath head;
    head.addEllipse(QPointF(50, 46), 10, 12.5);
    shape(painter, head, kSkin);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 150, 140, 120));
    painter.drawEllipse(QPointF(44.5, 50.5), 2.2, 1.6);
    painter.drawEllipse(QPointF(55.5, 50.5), 2.2, 1.6);
    painter.setBrush(kInk);
    painter.drawEllipse(QPointF(45.8, 45.2), 1.4, 1.1);
    painter.drawEllipse(QPointF(54.2, 45.2), 1.4, 1.1);
    painter.setPen(QPen(kInk, 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(43.6, 42.2), QPointF(47.6, 41.6));
    painter.drawLine(QPointF(52.4, 41.6), QPointF(56.4, 42.2));
    QPainterPath nose;
    nose.moveTo(50.2, 45.5);
    nose.lineTo(48.9, 51);
    nose.lineTo(50.9, 51.3);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(nose);

    // The beard's upper edge dips to about y = 53 in the middle, leaving eyes, cheeks and nose
    // free. It hangs to y = 69, over the neck and the robe's collar.
    if (beard) {
        QPainterPath b;
        b.moveTo(40.5, 47);
        b.cubicTo(40.5, 58, 44, 67, 50, 69);
        b.cubicTo(56, 67, 59.5, 58, 59.5, 47);
        b.cubicTo(57.5, 53, 54, 53.5, 50, 53.5);
        b.cubicTo(46, 53.5, 42.5, 53, 40.5, 47);
        shape(painter, b, QColor(214, 150, 40));
        painter.setPen(QPen(QColor(150, 90, 20), 0.9));
        // The strands lean towards the middle as they fall: the one at x = 45 ends at 45.75, while
        // the one at 50 stays upright.
        for (const qreal x : {45.0, 50.0, 55.0})
            painter.drawLine(QPointF(x, 57), QPointF(x + (50 - x) * 0.15, 65));
    }
    // Drawn after the beard, which would otherwise cover it.
    QPainterPath mouth;
    mouth.moveTo(47, 55);
    mouth.quadTo(50, 56.8, 53, 55);
    painter.setPen(QPen(kRed, 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(mouth);
}

void paintKing(QPainter& painter) {
    // Sword over the right shoulder, drawn first so the robe covers its grip.
    QPainterPath blade;
    blade.moveTo(71.5, 9);
    blade.lineTo(73.3, 13);
    blade.lineTo(73.3, 63);
    blade.lineTo(69.7, 63);
    blade.lineTo(69.7, 13);
    blade.closeSubpath();
    shape(painter, blade, kSilver);
    QPainterPath guard;
    guard.addRoundedRect(QRectF(65.5, 62, 12, 3), 1.2, 1.2);
    shape(painter, guard, kGold);

    // The hair is wider than the face (37.5 to 62.5 against 40 to 60), so once paintHead has drawn
    // over it a strip shows on each side.
    QPainterPath hair;
    hair.addRoundedRect(QRectF(37.5, 36, 25, 22), 8, 8);
    shape(painter, hair, QColor(214, 150, 40));
    paintRobe(painter, kRed, kBlue);
    paintHead(painter, true);

    // The velvet goes under the crown and shows only between its points, where the gold dips to y
    // = 30.5.
    QPainterPath velvet;
    velvet.addEllipse(QPointF(50, 30), 10.5, 7.5);
    shape(painter, velvet, kRed);
    QPainterPath crown;
    crown.moveTo(38.5, 37.5);
    crown.lineTo(38.5, 23.5);
    crown.lineTo(44.25, 30.5);
    crown.lineTo(50, 20);
    crown.lineTo(55.75, 30.5);
    crown.lineTo(61.5, 23.5);
    crown.lineTo(61.5, 37.5);
    crown.closeSubpath();
    shape(painter, crown, kGold);
    // The rim overlays the lower part of the crown, and the jewels are centred on its middle at y
    // = 35.25.
    QPainterPath rim;
    rim.addRect(QRectF(38.5, 33, 23, 4.5));
    shape(painter, rim, kDarkGold);
    QPainterPath jewels;
    for (const qreal x : {43.5, 50.0, 56.5})
        jewels.addEllipse(QPointF(x, 35.25), 1.4, 1.4);
    shape(painter, jewels, kRed);
    QPainterPath balls;
    for (const QPointF tip : {QPointF(38.5, 23), QPointF(50, 19.5), QPointF(61.5, 23)})
        balls.addEllipse(tip, 1.8, 1.8);
    shape(painter, balls, kGold);
}

void paintQueen(QPainter& painter) {
    // A flower held up on the left.
    painter.setPen(QPen(QColor(40, 130, 60), 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath stem;
    // The stem starts at y = 72, just below the shoulder line at this x, so the robe painted later
    // hides its lower end.
    stem.moveTo(30, 72);
    stem.cubicTo(28, 62, 31, 52, 29.5, 42);
    painter.drawPath(stem);
    QPainterPath leaf;
    leaf.moveTo(29.6, 56);
    leaf.quadTo(24, 52, 24.5, 48);
    leaf.quadTo(29, 50, 29.6, 56);
    shape(painter, leaf, QColor(60, 160, 80));
    QPainterPath petals;
    for (int i = 0; i < 5; ++i) {
        // Subtracting 90 degrees points the first petal straight up, since y grows downwards; the
        // others follow at 72 degree steps.
        const qreal angle = qDegreesToRadians(72.0 * i - 90);
        petals.addEllipse(QPointF(29.5 + 3.2 * std::cos(angle), 38 + 3.2 * std::sin(angle)), 2.6,
                          2.6);
    }
    shape(painter, petals.simplified(), kRed);
    QPainterPath heartOfFlower;
    heartOfFlower.addEllipse(QPointF(29.5, 38), 1.7, 1.7);
    shape(painter, heartOfFlower, kGold);

    // Long golden hair falling to the shoulders.
    QPainterPath hair;
    // The hair reaches down to y = 69 so that the robe, painted next, covers its straight lower
    // edge and leaves no gap at the shoulders.
    hair.moveTo(50, 31);
    hair.cubicTo(38, 31, 36, 42, 37, 52);
    hair.cubicTo(37.5, 60, 35, 66, 33, 69);
    hair.lineTo(67, 69);
    hair.cubicTo(65, 66, 62.5, 60, 63, 52);
    hair.cubicTo(64, 42, 62, 31, 50, 31);
    shape(painter, hair, QColor(236, 176, 48));
    paintRobe(painter, kBlue, kRed);
    paintHead(painter, false);

    QPainterPath tiara;
    tiara.moveTo(40.5, 37.5);
    tiara.lineTo(40.5, 31);
    tiara.lineTo(43.5, 27);
    tiara.lineTo(46.5, 31);
    tiara.lineTo(50, 24);
    tiara.lineTo(53.5, 31);
    tiara.lineTo(56.5, 27);
    tiara.lineTo(59.5, 31);
    tiara.lineTo(59.5, 37.5);
    tiara.closeSubpath();
    shape(painter, tiara, kGold);
    QPainterPath pearls;
    for (const QPointF tip : {QPointF(43.5, 26.5), QPointF(50, 23.2), QPointF(56.5, 26.5)})
        pearls.addEllipse(tip, 1.7, 1.7);
    shape(painter, pearls, QColor(250, 250, 255));
    QPainterPath jewel;
    jewel.addEllipse(QPointF(50, 34.3), 1.8, 1.8);
    shape(painter, jewel, kBlue);
}

void paintJack(QPainter& painter) {
    // A halberd on the right.
    painter.setPen(QPen(kInk, 3.6, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(71.5, 16), QPointF(71.5, 72));
    // A narrower brown line over the ink one leaves 0.8 units of ink on either side. Starting it
    // 0.7 lower leaves ink at the top as well, which the blade then covers.
    painter.setPen(QPen(QColor(150, 90, 40), 2.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(71.5, 16.7), QPointF(71.5, 72));
    QPainterPath head;
    head.moveTo(71.5, 7);
    head.lineTo(73.5, 15);
    head.cubicTo(77, 15, 78, 20, 77.5, 24);
    head.lineTo(69.5, 21);
    head.lineTo(69.5, 15);
    head.closeSubpath();
    shape(painter, head, kSilver);

    QPainterPath hair;
    hair.addRoundedRect(QRectF(38, 36, 24, 20), 7, 7);
    shape(painter, hair, QColor(140, 80, 30));
    paintRobe(painter, kRed, kBlue);
    paintHead(painter, false);

    // A feather curling back from the cap.
    QPainterPath feather;
    // The root of the feather ends inside the outline of the cap, which is drawn next and hides
    // the join.
    feather.moveTo(41, 33);
    feather.cubicTo(34, 27, 30, 20, 27, 10);
    feather.cubicTo(33, 15, 39, 22, 44, 30);
    feather.closeSubpath();
    shape(painter, feather, kBlue);
    QPainterPath cap;
    cap.moveTo(37, 38);
    cap.cubicTo(35, 28, 43, 22.5, 51.5, 23.5);
    cap.cubicTo(61, 24.5, 66, 30, 63.5, 38);
    cap.closeSubpath();
    shape(painter, cap, kRed);
    QPainterPath band;
    band.addRoundedRect(QRectF(38, 34, 25, 4.5), 1.5, 1.5);
    shape(painter, band, kGold);
}

void paintCourt(QPainter& painter, int face) {
    painter.setPen(QPen(kInk, 0.9));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(21.5, 4.5, 57, 91));
    painter.save();
    // The clip runs along the middle of the frame line, so a figure can still paint over the inner
    // half of that line.
    painter.setClipRect(QRectF(21.5, 4.5, 57, 91));
    if (face == kKing)
        paintKing(painter);
    else if (face == kQueen)
        paintQueen(painter);
    else
        paintJack(painter);
    painter.restore();
    // The frame is drawn a second time to restore whatever the figure covered.
    painter.setPen(QPen(kInk, 0.9));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(21.5, 4.5, 57, 91));
}

// The ace: one large spade with a line of ivory inside its edge and a gold rosette.
void paintAce(QPainter& painter) {
    QTransform place;
    place.translate(50, 52);
    place.scale(62, 62);
    const QPainterPath big = place.map(suitPath(Suit::Spades));
    painter.fillPath(big, kInk);

    QTransform inner;
    // The inner spade is 50 units tall against 62 and centred 1.5 higher, so the ivory line keeps
    // more distance from the foot than from the tip.
    inner.translate(50, 50.5);
    inner.scale(50, 50);
    painter.setPen(QPen(kCardIvory, 1.4));
    painter.setBrush(Qt::NoBrush);
    // The path is mapped rather than the painter scaled, so the line stays 1.4 units wide instead
    // of growing fiftyfold.
    painter.drawPath(inner.map(suitPath(Suit::Spades)));

    // Scrolls beside the stem.
    painter.setPen(QPen(kInk, 2.0, Qt::SolidLine, Qt::RoundCap));
    // `side` mirrors the scroll about x = 50: it starts at x = 38 for -1 and at 62 for 1.
    for (const int side : {-1, 1}) {
        QPainterPath scroll;
        scroll.moveTo(50 + side * 12, 82.5);
        scroll.cubicTo(50 + side * 22, 84, 50 + side * 27, 78, 50 + side * 24, 74);
        scroll.cubicTo(50 + side * 22, 71.5, 50 + side * 18.5, 73.5, 50 + side * 20.5, 76);
        painter.drawPath(scroll);
    }

    QPainterPath rosette;
    for (int i = 0; i < 4; ++i) {
        // Each petal's ellipse touches the origin with one end, so after turning it by 45, 135,
        // 225 or 315 degrees all four meet at (50, 48).
        QTransform petal;
        petal.translate(50, 48);
        petal.rotate(45 + 90 * i);
        QPainterPath p;
        p.addEllipse(QPointF(0, -4.2), 2.4, 4.2);
        rosette.addPath(petal.map(p));
    }
    painter.setPen(QPen(kDarkGold, 0.8));
    painter.setBrush(kGold);
    painter.drawPath(rosette.simplified());
    // Only the brush changes, so the red centre keeps the dark gold edge of the petals.
    painter.setBrush(kRed);
    painter.drawEllipse(QPointF(50, 48), 2.2, 2.2);
}

} // namespace

// The array must keep the order of the Suit enumerators, because the enum value is the index. The
// copy handed out is cheap, as QPainterPath shares its data until one side changes it.
QPainterPath suitPath(Suit suit) {
    static const std::array<QPainterPath, 4> paths{club(), diamond(), heart(), spade()};
    return paths[static_cast<std::size_t>(suit)];
}

// Looks the suit up by position, so face 5 reads entry 4, Hearts. Faces outside 1..6 would read
// beyond the table; the paint functions assert the range before calling.
Suit suitOfFace(int face) {
    static constexpr std::array<Suit, kFaceCount> suits{Suit::Clubs,  Suit::Hearts, Suit::Diamonds,
                                                        Suit::Spades, Suit::Hearts, Suit::Spades};
    return suits[static_cast<std::size_t>(face - 1)];
}

QColor inkOfSuit(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds ? kRed : kInk;
}

void paintCardFace(QPainter& painter, int face) {
    Q_ASSERT(face >= kNine && face <= kAce);
    // Saving here and restoring at the end gives the caller back its pen, brush and render hints,
    // which the layouts change freely.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // This comparison relies on nine and ten being the lowest face numbers.
    if (face <= kTen)
        paintPips(painter, face);
    else if (face == kAce)
        paintAce(painter);
    else
        paintCourt(painter, face);
    // The indices use fillPath with an explicit colour, so the pen and brush left over from the
    // layout do not affect them.
    paintIndices(painter, face);
    painter.restore();
}

void paintSmallCardFace(QPainter& painter, int face) {
    Q_ASSERT(face >= kNine && face <= kAce);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const Suit suit = suitOfFace(face);
    painter.fillPath(largeRank(face), inkOfSuit(suit));
    // At 34 units tall and centred on y = 77, the suit spans 60 to 94 and stays clear of the rank.
    fillSuit(painter, suit, QPointF(50, 77), 34);
    painter.restore();
}

} // namespace quorvane::art
