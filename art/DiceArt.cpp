// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/DiceArt.h"

#include "art/ArtKit.h"
#include "art/CardFaceArt.h"
#include "rules/DieFrames.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace quorvane::art {

namespace {

// The viewer looks down on the die from a little in front: the top face leans back by this
// much, which is what lets the front side show.
constexpr qreal kViewTilt = qDegreesToRadians(12.0);
constexpr qreal kEdgeRounding = 0.1; // radius of the rounded edges, as a share of the side
constexpr qreal kHalfPi = M_PI / 2;

// The die is a cube with rounded edges: a smaller cube swept by a ball. Rolling about the
// horizontal axis, its cross-section is a rounded square, and every point of the visible
// surface is found from that profile. Angles are those of the surface normal, leaning down
// the picture from the viewer: 0 faces the viewer, -90 degrees faces up the picture.
class DieProfile {
public:
    DieProfile(qreal side, qreal turn) : radius_(side * kEdgeRounding), half_(side / 2 - radius_) {
        const qreal topFace = -kViewTilt - turn * kHalfPi;
        for (int i = 0; i < kFaces; ++i)
            faceAngle_[static_cast<std::size_t>(i)] = topFace + (i - 2) * kHalfPi;
        for (int i = 0; i < kFaces - 1; ++i)
            cornerY_[static_cast<std::size_t>(i)] =
                half_ * M_SQRT2 * std::sin(faceAngle_[static_cast<std::size_t>(i)] + M_PI / 4);
        for (int i = 0; i < kFaces - 1; ++i) {
            const auto at = static_cast<std::size_t>(i);
            faceSine_[at] = std::sin(faceAngle_[at]);
            arcFrom_[at] = std::sin(std::max(faceAngle_[at], -kHalfPi));
            arcTo_[at] = std::sin(std::min(faceAngle_[at + 1], kHalfPi));
        }
        top_ = *std::min_element(cornerY_.begin(), cornerY_.end()) - radius_;
        bottom_ = *std::max_element(cornerY_.begin(), cornerY_.end()) + radius_;
    }

    qreal radius() const { return radius_; }
    qreal half() const { return half_; }
    qreal top() const { return top_; }
    qreal bottom() const { return bottom_; }
    qreal height() const { return bottom_ - top_; }

    // Face 0 is on top at turn 0, face 1 comes up from the front; -1 is behind, 2 below.
    qreal faceAngle(int face) const { return faceAngle_[static_cast<std::size_t>(face + 2)]; }
    bool faceVisible(int face) const { return std::abs(faceAngle(face)) < kHalfPi; }
    // Where the flat part of a face begins, seen from the centre of the die.
    qreal faceTop(int face) const {
        return cornerY(face - 1) + radius_ * std::sin(faceAngle(face));
    }

    // The sine of the normal angle of the surface at height y (its cosine is never negative on
    // the side the viewer sees), on the profile of the slice of the die whose rounding has
    // radius rho: rho is the full radius between the left and right edges and falls to 0 at
    // their outermost points.
    qreal sineAt(qreal y, qreal rho) const {
        rho = std::max(rho, 1e-6);
        for (std::size_t i = 0; i < kFaces - 1; ++i) {
            if (std::abs(faceAngle_[i]) < kHalfPi && y <= cornerY_[i] + rho * faceSine_[i])
                return faceSine_[i];
            const qreal lo = arcFrom_[i];
            const qreal hi = arcTo_[i];
            if (faceAngle_[i] < kHalfPi && faceAngle_[i + 1] > -kHalfPi &&
                y <= cornerY_[i] + rho * hi)
                return std::clamp((y - cornerY_[i]) / rho, lo, hi);
        }
        return 1;
    }

private:
    static constexpr int kFaces = 6; // faces -2..3 cover every angle the turn can bring
    qreal cornerY(int face) const { return cornerY_[static_cast<std::size_t>(face + 2)]; }

    qreal radius_;
    qreal half_;
    std::array<qreal, kFaces> faceAngle_{};
    std::array<qreal, kFaces - 1> cornerY_{}; // corner between face i and face i + 1
    std::array<qreal, kFaces - 1> faceSine_{};
    std::array<qreal, kFaces - 1> arcFrom_{}; // sines of the seen part of each corner's arc
    std::array<qreal, kFaces - 1> arcTo_{};
    qreal top_ = 0;
    qreal bottom_ = 0;
};

struct Vec3 {
    qreal x, y, z;
};

Vec3 normalised(Vec3 v) {
    const qreal length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / length, v.y / length, v.z / length};
}

qreal dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Light from high above the table, a little to the left and towards its far side.
const Vec3 kLight = normalised({-0.35, -0.8, 0.55});
const Vec3 kHalfway = normalised({kLight.x, kLight.y, kLight.z + 1.0});
constexpr qreal kAmbient = 0.66;
constexpr qreal kDiffuse = 0.5;
constexpr qreal kShine = 0.3;
const std::array<qreal, 3> kIvory{kDieIvory.redF(), kDieIvory.greenF(), kDieIvory.blueF()};
constexpr std::array<qreal, 3> kFeltGlow{0.0, 0.07, 0.0}; // green light thrown up by the felt

// Signed distance from a rounded rectangle centred on the origin.
qreal roundedRectDistance(qreal x, qreal y, qreal halfWidth, qreal halfHeight, qreal radius) {
    const qreal qx = std::abs(x) - (halfWidth - radius);
    const qreal qy = std::abs(y) - (halfHeight - radius);
    const qreal ox = std::max(qx, 0.0);
    const qreal oy = std::max(qy, 0.0);
    const qreal outside = std::sqrt(ox * ox + oy * oy);
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

// How the light falls on one point of the die.
struct Shade {
    qreal light;
    qreal shine;
    qreal glow;
};

// The shade at height y and at sideways distance `u` (signed) into the rounded left or right
// edge; 0 anywhere between them.
Shade shade(const DieProfile& profile, qreal y, qreal u, qreal r) {
    const qreal rho = std::sqrt(r * r - u * u);
    const qreal sine = profile.sineAt(y, rho);
    const qreal cosine = std::sqrt(std::max(1 - sine * sine, 0.0));
    const Vec3 normal{u / r, rho / r * sine, rho / r * cosine};
    const qreal highlight = std::max(dot(normal, kHalfway), 0.0);
    const qreal h4 = highlight * highlight * highlight * highlight;
    const qreal h32 = h4 * h4 * h4 * h4 * h4 * h4 * h4 * h4;
    return {kAmbient + kDiffuse * std::max(dot(normal, kLight), 0.0), kShine * h32 * h4,
            std::max(normal.y, 0.0)};
}

// Ivory and whatever ink is printed on it, lit.
QRgb light(QRgb inked, const Shade& shade, qreal coverage) {
    const qreal inkAlpha = qAlpha(inked) / 255.0;
    const std::array<qreal, 3> printed{qRed(inked) / 255.0, qGreen(inked) / 255.0,
                                       qBlue(inked) / 255.0};
    std::array<int, 3> out{};
    for (std::size_t c = 0; c < 3; ++c) {
        const qreal albedo = printed[c] + kIvory[c] * (1 - inkAlpha);
        const qreal lit = albedo * shade.light + shade.shine + kFeltGlow[c] * shade.glow * albedo;
        out[c] = qRound(std::clamp(lit, 0.0, 1.0) * coverage * 255);
    }
    return qRgba(out[0], out[1], out[2], qRound(coverage * 255));
}

// The card pictures of the two faces that can be seen, drawn flat-on onto their foreshortened
// places; the lighting is put on afterwards, pixel by pixel.
QImage printFaces(const DiePose& pose, const DieProfile& profile, QSize pixels, qreal dpr,
                  QPointF centre) {
    QImage ink(pixels, QImage::Format_ARGB32_Premultiplied);
    ink.setDevicePixelRatio(dpr);
    ink.fill(Qt::transparent);
    QPainter painter(&ink);
    painter.setRenderHint(QPainter::Antialiasing);
    // The front side of a die at rest is too steep to read; leaving it plain also keeps the
    // die truthful when it rolls the other way.
    const int printed = pose.turn > 0 ? 2 : 1;
    for (int face = 0; face < printed; ++face) {
        const qreal lean = std::cos(profile.faceAngle(face));
        if (!profile.faceVisible(face) || lean < 0.05)
            continue;
        const qreal width = 2 * profile.half();
        painter.save();
        painter.translate(centre.x() - profile.half(), centre.y() + profile.faceTop(face));
        painter.scale(width / 100, width * lean / 100);
        paintCardFace(painter, face == 0 ? pose.face : pose.nextFace);
        painter.restore();
    }
    return ink;
}

} // namespace

QImage dieImage(const DiePose& pose, qreal side, qreal dpr) {
    const DieProfile profile(side, pose.turn);
    constexpr qreal pad = 1;
    const QSize pixels(static_cast<int>(std::ceil((side + 2 * pad) * dpr)),
                       static_cast<int>(std::ceil((profile.height() + 2 * pad) * dpr)));
    const QPointF centre(pixels.width() / (2 * dpr),
                         pixels.height() / (2 * dpr) - (profile.top() + profile.bottom()) / 2);
    QImage image = printFaces(pose, profile, pixels, dpr, centre);

    const qreal r = profile.radius();
    const qreal a = profile.half();
    const qreal halfHeight = profile.height() / 2;
    const qreal middle = (profile.top() + profile.bottom()) / 2;
    const qreal pixel = 1 / dpr;
    for (int py = 0; py < pixels.height(); ++py) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(py));
        const qreal y = (py + 0.5) / dpr - centre.y();
        // Between the rounded left and right edges the surface only changes down the picture,
        // and most of it is bare ivory, well inside the outline.
        const Shade across = shade(profile, y, 0, r);
        const QRgb bare = light(0, across, 1);
        const bool clearOfTopAndBottom = std::abs(y - middle) < halfHeight - pixel;
        for (int px = 0; px < pixels.width(); ++px) {
            const qreal x = (px + 0.5) / dpr - centre.x();
            const bool between = std::abs(x) <= a;
            if (between && clearOfTopAndBottom) {
                row[px] = row[px] == 0 ? bare : light(row[px], across, 1);
                continue;
            }
            const qreal distance = roundedRectDistance(x, y - middle, side / 2, halfHeight, r);
            const qreal coverage = std::clamp(0.5 - distance * dpr, 0.0, 1.0);
            if (coverage <= 0) {
                row[px] = 0;
                continue;
            }
            const qreal u = between ? 0.0 : std::min(std::abs(x) - a, r);
            row[px] = light(row[px], u > 0 ? shade(profile, y, std::copysign(u, x), r) : across,
                            coverage);
        }
    }
    return image;
}

namespace {

constexpr qreal kRestSide = 70;
constexpr QPointF kDieCentre(39.5, 41.7); // where a die at rest sits in its frame
constexpr qreal kRoomAbove = 0.5;
constexpr qreal kRoomBelow = 4.5; // for the shadow
constexpr qreal kSmear = 2.4;     // logical pixels a rolling die blurs up and down
constexpr qreal kWobble = 3.0;    // degrees a rolling die leans at half a turn

// Every pixel spread evenly over `length` logical pixels below it: the picture the die leaves
// while it turns for a moment. The result is taller by the smear; centred on the original,
// it smears equally up and down.
QImage smearDownwards(const QImage& sprite, qreal length) {
    const qreal dpr = sprite.devicePixelRatio();
    const int span = std::max(1, qRound(length * dpr)) + 1;
    QImage smeared(sprite.width(), sprite.height() + span - 1, QImage::Format_ARGB32_Premultiplied);
    smeared.setDevicePixelRatio(dpr);
    // Running sums down every column, kept a row at a time.
    std::vector<std::array<int, 4>> sums(static_cast<std::size_t>(sprite.width()));
    for (int y = 0; y < smeared.height(); ++y) {
        const auto* entering =
            y < sprite.height() ? reinterpret_cast<const QRgb*>(sprite.constScanLine(y)) : nullptr;
        const auto* leaving =
            y >= span ? reinterpret_cast<const QRgb*>(sprite.constScanLine(y - span)) : nullptr;
        auto* out = reinterpret_cast<QRgb*>(smeared.scanLine(y));
        for (int x = 0; x < sprite.width(); ++x) {
            auto& sum = sums[static_cast<std::size_t>(x)];
            if (entering) {
                sum[0] += qRed(entering[x]);
                sum[1] += qGreen(entering[x]);
                sum[2] += qBlue(entering[x]);
                sum[3] += qAlpha(entering[x]);
            }
            if (leaving) {
                sum[0] -= qRed(leaving[x]);
                sum[1] -= qGreen(leaving[x]);
                sum[2] -= qBlue(leaving[x]);
                sum[3] -= qAlpha(leaving[x]);
            }
            out[x] = qRgba(sum[0] / span, sum[1] / span, sum[2] / span, sum[3] / span);
        }
    }
    return smeared;
}

qreal sideThatFits(qreal turn) {
    const qreal room = 2 * std::min(kDieCentre.y() - kRoomAbove,
                                    kDieFrameSize.height() - kRoomBelow - kDieCentre.y());
    const DieProfile atRest(kRestSide, turn);
    return kRestSide * std::min(1.0, room / atRest.height());
}

} // namespace

DiePose poseOfFrame(int frame) {
    Q_ASSERT(frame >= 1 && frame <= kFrameCount);
    const int group = groupOfFrame(frame);
    const int step = (frame - 1) % kFramesPerGroup;
    return {kFaceOfGroup[static_cast<std::size_t>(group - 1)],
            kFaceOfGroup[static_cast<std::size_t>(group % kGroupCount)],
            static_cast<qreal>(step) / kFramesPerGroup};
}

QImage dieFrameImage(int frame, qreal dpr) {
    const DiePose pose = poseOfFrame(frame);
    const int group = groupOfFrame(frame);
    const int step = (frame - 1) % kFramesPerGroup;
    const qreal turn = pose.turn;
    const QImage sprite = dieImage(pose, sideThatFits(turn), dpr);

    // A rolling die leans a little, one way or the other from group to group, and smears
    // along the way it turns.
    const QImage smeared = step == 0 ? sprite : smearDownwards(sprite, kSmear);
    const QSizeF size = logicalSize(smeared);
    QImage picture = blankImage(kDieFrameSize, dpr);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(kDieCentre);
    painter.rotate((group % 2 == 0 ? 1 : -1) * kWobble * std::sin(M_PI * turn));
    constexpr qreal blur = 2.5;
    const QPointF corner(-size.width() / 2, -size.height() / 2);
    painter.drawImage(corner + QPointF(2 - blur, 3 - blur), softShadow(sprite, blur, 0.45));
    painter.drawImage(corner, smeared);
    painter.end();
    return picture;
}

QImage smallDieImage(int face, qreal dpr) {
    QImage picture = blankImage(kSmallDieSize, dpr);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body(1, 1, 29.5, 29.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawRoundedRect(body.translated(0.8, 1.2), 5.5, 5.5);
    QLinearGradient ivory(body.topLeft(), body.bottomLeft());
    ivory.setColorAt(0, kDieIvoryTop);
    ivory.setColorAt(1, kDieIvoryFoot);
    painter.setBrush(ivory);
    painter.setPen(QPen(kDieRim, 1.0));
    painter.drawRoundedRect(body, 5.5, 5.5);
    painter.translate(body.left() + 2.5, body.top() + 2.5);
    painter.scale((body.width() - 5) / 100, (body.height() - 5) / 100);
    paintSmallCardFace(painter, face);
    return picture;
}

} // namespace quorvane::art
