// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/PictureStore.h"

#include "art/CupArt.h"
#include "art/DiceArt.h"
#include "art/LogoArt.h"
#include "art/WoodArt.h"
#include "rules/DieFrames.h"
#include "rules/Faces.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace quorvane {

namespace {

// Keeps a fixed table that pairs each picture name with a function that draws it, and a cache of
// the pixmaps drawn so far. A request by name looks in the cache first; on a miss it finds the
// table entry, draws it at the store's pixel ratio and keeps the result. Drawing ahead walks the
// same table with a cursor and goes through the same lookup, so both routes fill one cache. The
// application icon is built from the cached large icon picture and kept separately.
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
    // Read before the image is moved from, then set again on the pixmap so its logical size stays
    // pixels divided by ratio.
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
        // At ratio 1 an icon's logical size equals its pixel count; at ratio 2 the 128-pixel one
        // would count as 64.
        image.setDevicePixelRatio(1.0);
        icon.addPixmap(toPixmap(std::move(image)));
    }
    return icon;
}

using Drawing = std::function<QImage(qreal dpr)>;

// Every picture by name, with how it is drawn, in a fixed order.
const std::vector<std::pair<QString, Drawing>>& drawings() {
    // Built once, on the first call. The entries only hold functions, so building the table or
    // listing its names draws nothing.
    static const std::vector<std::pair<QString, Drawing>> all = [] {
        std::vector<std::pair<QString, Drawing>> made;
        for (int frame = 1; frame <= kFrameCount; ++frame)
            made.emplace_back(dieFrameName(frame),
                              [frame](qreal dpr) { return art::dieFrameImage(frame, dpr); });
        for (int face = kNine; face <= kAce; ++face)
            made.emplace_back(weeDieName(face),
                              [face](qreal dpr) { return art::smallDieImage(face, dpr); });
        // Named members, not a structured binding: clang before 16 cannot capture one.
        for (const auto& cup : kCups)
            made.emplace_back(QString::fromLatin1(cup.first),
                              [pose = cup.second](qreal dpr) { return art::cupImage(pose, dpr); });
        made.emplace_back(QStringLiteral("Wood"), &art::woodImage);
        made.emplace_back(QStringLiteral("Logo"), &art::logoImage);
        made.emplace_back(QStringLiteral("Icon"),
                          [](qreal dpr) { return art::iconImage(art::kIconSize.width(), dpr); });
        return made;
    }();
    return all;
}

} // namespace

PictureStore::PictureStore(qreal devicePixelRatio) : dpr_(devicePixelRatio) {}

const QPixmap& PictureStore::picture(const QString& name) const {
    if (const auto found = pictures_.find(name); found != pictures_.end())
        return found->second;
    const auto& all = drawings();
    const auto drawing = std::find_if(all.begin(), all.end(),
                                      [&name](const auto& entry) { return entry.first == name; });
    Q_ASSERT_X(drawing != all.end(), "PictureStore::picture", qPrintable(name));
    // Still needed where asserts are compiled out. The null pixmap is not put in the cache, so an
    // unknown name never counts as drawn.
    if (drawing == all.end()) {
        static const QPixmap none;
        return none;
    }
    return pictures_.emplace(name, toPixmap(drawing->second(dpr_))).first->second;
}

bool PictureStore::drawNext() const {
    const auto& all = drawings();
    while (nextToDraw_ < all.size()) {
        // The cursor moves on before the check, so an entry already drawn on request is passed
        // over once and not looked at again.
        const QString& name = all[nextToDraw_++].first;
        if (!pictures_.contains(name)) {
            picture(name);
            // True means entries remain past the cursor, even if they were all drawn on request;
            // the next call then draws nothing and returns false.
            return nextToDraw_ < all.size();
        }
    }
    return false;
}

void PictureStore::drawAll() const {
    // Ends because every call that returns true has moved the cursor forward.
    while (drawNext()) {
    }
}

QIcon PictureStore::appIcon() const {
    if (!icon_) {
        const QPixmap& large = picture(QStringLiteral("Icon"));
        // From ratio 1 up the stored picture has at least 256 pixels a side, so icons are only
        // ever scaled down. At 0.5 it would have 128, so a full-size one is drawn instead.
        icon_ = iconFrom(dpr_ >= 1 ? large.toImage() : art::iconImage(art::kIconSize.width(), 1.0));
    }
    return *icon_;
}

const QPixmap& PictureStore::dieFrame(int frame) const {
    return picture(dieFrameName(frame));
}

const QPixmap& PictureStore::weeDie(int face) const {
    return picture(weeDieName(face));
}

QStringList PictureStore::pictureNames() {
    QStringList names;
    for (const auto& [name, drawing] : drawings())
        names << name;
    return names;
}

} // namespace quorvane
