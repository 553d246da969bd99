// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/ArtKit.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quorvane::art {

// Makes transparent images sized in logical units, turns a picture's alpha into a soft black
// shadow, and shapes text into an outline that fits a box. The shadow takes the longest path:
// alpha is summed into a coarse float grid, boxBlur smooths that grid in place along rows and then
// columns, and the result is written out as premultiplied black. Nothing is kept between calls.
// The text uses a QFont, so a QGuiApplication must exist before it is made.
QImage blankImage(QSizeF logicalSize, qreal dpr) {
    const QSize pixels(qRound(logicalSize.width() * dpr), qRound(logicalSize.height() * dpr));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    // A new QImage holds uninitialised memory, so without this fill stray pixels would show
    // through.
    image.fill(Qt::transparent);
    return image;
}

QSizeF logicalSize(const QImage& image) {
    return QSizeF(image.size()) / image.devicePixelRatio();
}

namespace {

// One pass of a running-sum box blur along rows (or columns), on a single channel.
void boxBlur(std::vector<float>& values, int width, int height, int radius, bool alongRows) {
    if (radius <= 0)
        return;
    const int length = alongRows ? width : height;
    const int lines = alongRows ? height : width;
    std::vector<float> line(static_cast<std::size_t>(length));
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float& {
            return alongRows ? values[static_cast<std::size_t>(l * width + i)]
                             : values[static_cast<std::size_t>(i * width + l)];
        };
        float sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < length) ? at(i) : 0.0f;
        for (int i = 0; i < length; ++i) {
            line[static_cast<std::size_t>(i)] = sum * scale;
            const int leaving = i - radius;
            const int entering = i + radius + 1;
            if (leaving >= 0)
                sum -= at(leaving);
            if (entering < length)
                sum += at(entering);
        }
        for (int i = 0; i < length; ++i)
            at(i) = line[static_cast<std::size_t>(i)];
    }
}

} // namespace

QImage softShadow(const QImage& picture, qreal blur, qreal opacity) {
    // A shadow is all blur, so it is worked out on a coarser grid of `step` x `step` pixels and
    // drawn back enlarged.
    const qreal dpr = picture.devicePixelRatio();
    // A ratio of 2.5 gives step 2 and a coarse ratio of 1.25, so the shadow keeps its logical
    // scale.
    const int step = std::max(1, static_cast<int>(std::floor(dpr)));
    const qreal coarseDpr = dpr / step;
    const int pad = static_cast<int>(std::ceil(blur * coarseDpr));
    const int innerWidth = (picture.width() + step - 1) / step;
    const int innerHeight = (picture.height() + step - 1) / step;
    const int width = innerWidth + 2 * pad;
    const int height = innerHeight + 2 * pad;
    std::vector<float> alpha(static_cast<std::size_t>(width * height), 0.0f);
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Each opaque pixel adds 1 / (step * step), so a fully covered cell adds up to 1.
    const float share = 1.0f / static_cast<float>(255 * step * step);
    for (int y = 0; y < source.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        float* out = &alpha[static_cast<std::size_t>((y / step + pad) * width + pad)];
        for (int x = 0; x < source.width(); ++x)
            out[x / step] += static_cast<float>(qAlpha(row[x])) * share;
    }
    // Three box passes come close to a Gaussian.
    const int radius = std::max(1, pad / 2);
    for (int pass = 0; pass < 3; ++pass) {
        boxBlur(alpha, width, height, radius, true);
        boxBlur(alpha, width, height, radius, false);
    }
    QImage shadow(width, height, QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(coarseDpr);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const float a = alpha[static_cast<std::size_t>(y * width + x)];
            // Premultiplied black is black at every alpha, so only alpha varies; the clamp absorbs
            // rounding drift from the running sums.
            row[x] = qRgba(0, 0, 0, std::clamp(qRound(a * opacity * 255.0), 0, 255));
        }
    }
    return shadow;
}

QPainterPath fittedText(const QString& text, const QRectF& box) {
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("DejaVu Serif")});
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    font.setPixelSize(200);
    QPainterPath glyphs;
    glyphs.addText(0, 0, font, text);
    const QRectF bounds = glyphs.boundingRect();
    // Empty or blank text has no outline; stopping here avoids dividing by zero.
    if (bounds.isEmpty())
        return {};
    const qreal sy = box.height() / bounds.height();
    // An outline 200 wide and 150 high in a 16 by 15.5 box gets sy 0.103 but sx 0.08, since at sy
    // it would be about 20.7 wide.
    const qreal sx = std::min(sy, box.width() / bounds.width());
    QTransform fit;
    // Points go through these calls last first: centred on the origin, scaled, then moved to the
    // box.
    fit.translate(box.center().x(), box.center().y());
    fit.scale(sx, sy);
    fit.translate(-bounds.center().x(), -bounds.center().y());
    return fit.map(glyphs);
}

} // namespace quorvane::art
