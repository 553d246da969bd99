// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program icon for the hicolor icon theme: a scalable SVG drawn in paths, and PNG
// files in every size the theme knows.
//   make_icons <hicolor folder> <icon name>
#include "art/CardFaceArt.h"
#include "art/LogoArt.h"
#include "rules/Faces.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include <array>
#include <cstdio>

using namespace quorvane;

namespace {

constexpr int kCanvas = 256;
// Below this the two shaded dice turn to mush; the smaller icons are one bold die instead,
// as the program draws its own window icon.
constexpr int kSmallestDrawing = 64;

// A poker die seen from a little above: its top face with the card picture, and below it the
// front side in shade. Drawn only with paths and gradients, so that it stays vector art.
struct VectorDie {
    QPointF centre;
    qreal side;
    qreal lean; // degrees
    int face;
};

void paintShadow(QPainter& painter, const QRectF& body, qreal radius) {
    // A soft edge made of rings of thin shade: an SVG blur would not survive every renderer.
    constexpr int kRings = 6;
    const qreal spread = body.width() * 0.06;
    for (int ring = kRings; ring >= 1; --ring) {
        const qreal grow = spread * ring / kRings;
        painter.setBrush(QColor(0, 0, 0, 22));
        painter.drawRoundedRect(body.adjusted(-grow, -grow, grow, grow), radius + grow,
                                radius + grow);
    }
}

void paintDie(QPainter& painter, const VectorDie& die) {
    const qreal s = die.side;
    const qreal radius = 0.12 * s;
    const qreal topHeight = 0.96 * s;
    const qreal frontHeight = 0.2 * s;
    const QRectF body(-s / 2, -(topHeight + frontHeight) / 2, s, topHeight + frontHeight);
    const QRectF top(body.left(), body.top(), s, topHeight);

    painter.save();
    painter.translate(die.centre);
    painter.rotate(die.lean);
    painter.setPen(Qt::NoPen);

    painter.save();
    painter.translate(0.04 * s, 0.07 * s); // light from the upper left
    paintShadow(painter, body, radius);
    painter.restore();

    QLinearGradient side(body.topLeft(), body.bottomLeft());
    side.setColorAt(0, QColor(214, 202, 172));
    side.setColorAt(1, QColor(150, 134, 100));
    painter.setPen(QPen(QColor(96, 82, 60), 0.012 * s));
    painter.setBrush(side);
    painter.drawRoundedRect(body, radius, radius);

    QLinearGradient ivory(top.topLeft(), top.bottomRight());
    ivory.setColorAt(0, QColor(255, 254, 248));
    ivory.setColorAt(1, QColor(232, 222, 196));
    painter.setPen(QPen(QColor(176, 160, 126), 0.008 * s));
    painter.setBrush(ivory);
    painter.drawRoundedRect(top, radius, radius);

    painter.save();
    const qreal inset = 0.07 * s;
    painter.translate(top.left() + inset, top.top() + inset);
    painter.scale((s - 2 * inset) / 100, (topHeight - 2 * inset) / 100);
    art::paintCardFace(painter, die.face);
    painter.restore();

    // The sheen of the polished face.
    QLinearGradient sheen(top.topLeft(), top.center());
    sheen.setColorAt(0, QColor(255, 255, 255, 110));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sheen);
    painter.drawRoundedRect(top.adjusted(0.03 * s, 0.03 * s, -0.45 * s, -0.45 * topHeight),
                            radius * 0.7, radius * 0.7);
    painter.restore();
}

// The ace die in front of a king die, as the program's large icon shows them.
void paintIcon(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr std::array<VectorDie, 2> pair{{
        {{98, 94}, 122, -14, kKing},
        {{150, 150}, 132, 8, kAce},
    }};
    for (const VectorDie& die : pair)
        paintDie(painter, die);
}

bool writeSvg(const QString& fileName) {
    QSvgGenerator svg;
    svg.setFileName(fileName);
    svg.setSize(QSize(kCanvas, kCanvas));
    svg.setViewBox(QRect(0, 0, kCanvas, kCanvas));
    svg.setTitle(QStringLiteral("Quorvane"));
    svg.setDescription(QStringLiteral("An ace die in front of a king die"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    paintIcon(painter);
    if (!painter.end())
        return false;
    // The generator gives the size in millimetres of some screen; an icon is measured in
    // pixels of its view box.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    text.replace(QRegularExpression(QStringLiteral(R"(width="[0-9.]+mm" height="[0-9.]+mm")")),
                 QStringLiteral(R"(width="%1" height="%1")").arg(kCanvas));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(text.toUtf8()) > 0 && file.flush();
}

QImage iconPng(QSvgRenderer& scalable, int side) {
    if (side < kSmallestDrawing)
        return art::iconImage(side, 1.0);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scalable.render(&painter);
    return image;
}

bool folderFor(const QString& file) {
    return QDir().mkpath(file.section(QLatin1Char('/'), 0, -2));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icons <hicolor folder> <icon name>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    const QString svgFile = QStringLiteral("%1/scalable/apps/%2.svg").arg(folder, name);
    if (!folderFor(svgFile) || !writeSvg(svgFile)) {
        std::fprintf(stderr, "make_icons: cannot write the scalable icon\n");
        return 1;
    }
    QSvgRenderer scalable(svgFile);
    if (!scalable.isValid()) {
        std::fprintf(stderr, "make_icons: the scalable icon does not read back\n");
        return 1;
    }
    for (const int side : std::array{16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral("%1/%2x%2/apps/%3.png").arg(folder).arg(side).arg(name);
        if (!folderFor(file) || !iconPng(scalable, side).save(file)) {
            std::fprintf(stderr, "make_icons: cannot write the %d px icon\n", side);
            return 1;
        }
    }
    return 0;
}
