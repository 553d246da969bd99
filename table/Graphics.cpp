/*
 * Draws the table's pictures by name when first asked for and keeps them as pixmaps at the ratio
 * given to the constructor. A request goes through picture(), which looks in the cache, then in
 * the table of drawing functions, and stores what it draws; dieFrame(), weeDie() and appIcon() go
 * the same way. drawNext() fills that cache ahead of need, walking pictureNames(), so that list
 * and the drawing table have to agree.
 */
#include "table/Graphics.h"

#include "rules/DieFrames.h"
#include "rules/Faces.h"
#include "table/CupArt.h"
#include "table/DiceArt.h"
#include "table/LogoArt.h"
#include "table/WoodArt.h"

#include <array>
#include <functional>
#include <utility>

namespace quorvane {

namespace {

QString dieFrameName(int frame) {
    return QStringLiteral("AniDice(%1)").arg(frame);
}

QString weeDieName(int face) {
    return QStringLiteral("WeeDice(%1)").arg(face);
}

// Both drawings() and pictureNames() read this, so a cup added here reaches the two together.
constexpr std::array<std::pair<const char*, art::CupPose>, 5> kCups{{
    {"CupStanding", art::CupPose::Standing},
    {"CupCentre", art::CupPose::Centre},
    {"CupLeft", art::CupPose::Left},
    {"CupRight", art::CupPose::Right},
    {"CupThrow", art::CupPose::Throw},
}};

constexpr std::array<int, 7> kIconPixels{16, 24, 32, 48, 64, 128, 256};

QPixmap toPixmap(QImage image) {
    // Read before the move, after which the image's contents can't be relied on.
    const qreal dpr = image.devicePixelRatio();
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

// Small icons are drawn for their size; the larger ones are the icon picture made smaller,
// which keeps them sharp.
QIcon iconFrom(const QImage& large) {
    QIcon icon;
    for (const int pixels : kIconPixels) {
        // 48 is the largest size drawn afresh; 64, 128 and 256 are scaled from the large picture.
        QImage image = pixels < 64 ? art::iconImage(pixels, 1.0)
                                   : large.scaled(pixels, pixels, Qt::KeepAspectRatio,
                                                  Qt::SmoothTransformation);
        // At ratio 1 an entry's logical size equals its pixel count, whatever ratio the large
        // picture was drawn at.
        image.setDevicePixelRatio(1.0);
        icon.addPixmap(toPixmap(std::move(image)));
    }
    return icon;
}

} // namespace

Graphics::Graphics(qreal devicePixelRatio) : dpr_(devicePixelRatio) {}

namespace {

using Drawing = std::function<QImage(qreal dpr)>;

// How each picture is drawn, by name.
const std::unordered_map<QString, Drawing>& drawings() {
    // Built once, on the first call, without drawing anything. The lambdas capture frame, face and
    // pose by value because they run after the loops have ended.
    static const std::unordered_map<QString, Drawing> all = [] {
        std::unordered_map<QString, Drawing> made;
        for (int frame = 1; frame <= kFrameCount; ++frame)
            made.emplace(dieFrameName(frame),
                         [frame](qreal dpr) { return art::dieFrameImage(frame, dpr); });
        for (int face = kNine; face <= kAce; ++face)
            made.emplace(weeDieName(face),
                         [face](qreal dpr) { return art::smallDieImage(face, dpr); });
        for (const auto& [name, pose] : kCups)
            made.emplace(QString::fromLatin1(name),
                         [pose](qreal dpr) { return art::cupImage(pose, dpr); });
        made.emplace(QStringLiteral("Wood"), &art::woodImage);
        made.emplace(QStringLiteral("Logo"), &art::logoImage);
        made.emplace(QStringLiteral("Icon"),
                     [](qreal dpr) { return art::iconImage(art::kIconSize.width(), dpr); });
        return made;
    }();
    return all;
}

} // namespace

const QPixmap& Graphics::picture(const QString& name) const {
    if (const auto found = pictures_.find(name); found != pictures_.end())
        return found->second;
    const auto drawing = drawings().find(name);
    Q_ASSERT_X(drawing != drawings().end(), "Graphics::picture", qPrintable(name));
    // Where assertions are compiled out, an unknown name gets an empty pixmap, which is not
    // cached.
    if (drawing == drawings().end()) {
        static const QPixmap none;
        return none;
    }
    return pictures_.emplace(name, toPixmap(drawing->second(dpr_))).first->second;
}

// Draws at most one picture a call, passing over those already cached, and returns whether names
// remain. True doesn't promise more drawing: if the remaining names are cached by then, the next
// call draws nothing and returns false.
bool Graphics::drawNext() const {
    static const QStringList names = pictureNames();
    while (nextToDraw_ < names.size()) {
        const QString& name = names.at(nextToDraw_++);
        if (!pictures_.contains(name)) {
            picture(name);
            return nextToDraw_ < names.size();
        }
    }
    return false;
}

QIcon Graphics::appIcon() const {
    if (!icon_) {
        const QPixmap& large = picture(QStringLiteral("Icon"));
        // Below ratio 1 the cached picture is drawn at that reduced ratio, so the source for
        // scaling is drawn separately at 1.0.
        icon_ = iconFrom(dpr_ >= 1 ? large.toImage() : art::iconImage(art::kIconSize.width(), 1.0));
    }
    return *icon_;
}

const QPixmap& Graphics::dieFrame(int frame) const {
    return picture(dieFrameName(frame));
}

const QPixmap& Graphics::weeDie(int face) const {
    return picture(weeDieName(face));
}

// The order is the one drawNext() draws in: die frames first, the icon last. A name without an
// entry in drawings() would trip picture()'s assertion.
QStringList Graphics::pictureNames() {
    QStringList names;
    for (int frame = 1; frame <= kFrameCount; ++frame)
        names << dieFrameName(frame);
    for (int face = kNine; face <= kAce; ++face)
        names << weeDieName(face);
    for (const auto& cup : kCups)
        names << QString::fromLatin1(cup.first);
    names << QStringLiteral("Wood") << QStringLiteral("Logo") << QStringLiteral("Icon");
    return names;
}

} // namespace quorvane
