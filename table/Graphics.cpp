#include "table/Graphics.h"

#include "rules/DieFrames.h"
#include "rules/Faces.h"
#include "table/CupArt.h"
#include "table/DiceArt.h"
#include "table/LogoArt.h"
#include "table/WoodArt.h"

#include <array>
#include <utility>

namespace quorvane {

namespace {

QString dieFrameName(int frame) {
    return QStringLiteral("AniDice(%1)").arg(frame);
}

QString weeDieName(int face) {
    return QStringLiteral("WeeDice(%1)").arg(face);
}

constexpr std::array<std::pair<const char*, art::CupPose>, 5> kCups{{
    {"CupStanding", art::CupPose::Standing},
    {"CupCentre", art::CupPose::Centre},
    {"CupLeft", art::CupPose::Left},
    {"CupRight", art::CupPose::Right},
    {"CupThrow", art::CupPose::Throw},
}};

constexpr std::array<int, 7> kIconPixels{16, 24, 32, 48, 64, 128, 256};

QPixmap toPixmap(QImage image) {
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
        QImage image = pixels < 64 ? art::iconImage(pixels, 1.0)
                                   : large.scaled(pixels, pixels, Qt::KeepAspectRatio,
                                                  Qt::SmoothTransformation);
        image.setDevicePixelRatio(1.0);
        icon.addPixmap(toPixmap(std::move(image)));
    }
    return icon;
}

} // namespace

Graphics::Graphics(qreal devicePixelRatio) : dpr_(devicePixelRatio) {
    for (int frame = 1; frame <= kFrameCount; ++frame)
        pictures_.insert(dieFrameName(frame), toPixmap(art::dieFrameImage(frame, dpr_)));
    for (int face = kNine; face <= kAce; ++face)
        pictures_.insert(weeDieName(face), toPixmap(art::smallDieImage(face, dpr_)));
    for (const auto& [name, pose] : kCups)
        pictures_.insert(QString::fromLatin1(name), toPixmap(art::cupImage(pose, dpr_)));
    pictures_.insert(QStringLiteral("Wood"), toPixmap(art::woodImage(dpr_)));
    pictures_.insert(QStringLiteral("Logo"), toPixmap(art::logoImage(dpr_)));
    QImage icon = art::iconImage(art::kIconSize.width(), dpr_);
    icon_ = iconFrom(dpr_ >= 1 ? icon : art::iconImage(art::kIconSize.width(), 1.0));
    pictures_.insert(QStringLiteral("Icon"), toPixmap(std::move(icon)));
}

const QPixmap& Graphics::picture(const QString& name) const {
    static const QPixmap none;
    const auto found = pictures_.constFind(name);
    Q_ASSERT_X(found != pictures_.constEnd(), "Graphics::picture", qPrintable(name));
    return found != pictures_.constEnd() ? *found : none;
}

const QPixmap& Graphics::dieFrame(int frame) const {
    return picture(dieFrameName(frame));
}

const QPixmap& Graphics::weeDie(int face) const {
    return picture(weeDieName(face));
}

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
