// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <unordered_map>

namespace quorvane {

// The picture store: every picture of the game, drawn once and kept for the whole run, so
// that showing a die frame, a small die or a cup only hands out a stored pixmap. A picture
// is drawn the first time it is asked for, and drawNext() draws the others one by one while the
// title screen waits, so that start-up draws only what it shows. A player quicker than that
// finds the rest drawn by drawAll() before a match starts: a throw never waits for a picture.
// A picture handed out stays where it is for the store's whole life.
// Pictures are drawn for a device pixel ratio (2 by default) and carry it, so they stay
// sharp on screens scaled that far; their logical sizes are fixed whatever the ratio.
//
// Names: "AniDice(1)".."AniDice(24)" (79 x 89), "WeeDice(1)".."WeeDice(6)" (32 x 32, faces
// NINE..ACE), "CupStanding" (91 x 117), "CupCentre" (89 x 137), "CupLeft" (111 x 140),
// "CupRight" (111 x 142), "CupThrow" (117 x 160), "Wood" (400 x 400), "Logo" (128 x 128) and
// "Icon" (256 x 256).
//
// Needs a QGuiApplication. Made once and passed around by reference.
class PictureStore {
public:
    explicit PictureStore(qreal devicePixelRatio = 2.0);
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    // The named picture; an unknown name is a programming error (asserted) and gives a null
    // pixmap.
    const QPixmap& picture(const QString& name) const;
    // "AniDice(frame)", frame 1..24.
    const QPixmap& dieFrame(int frame) const;
    // "WeeDice(face)", face 1..6.
    const QPixmap& weeDie(int face) const;
    // The program's icon at 16 to 256 pixels.
    QIcon appIcon() const;

    // Draws the next picture not yet drawn; false once every picture is in.
    bool drawNext() const;
    // Draws every picture not yet drawn.
    void drawAll() const;
    bool isDrawn(const QString& name) const { return pictures_.contains(name); }

    qreal devicePixelRatio() const { return dpr_; }

    // Every name the store knows, in a fixed order.
    static QStringList pictureNames();

private:
    qreal dpr_;
    // Node-based, so references handed out survive later insertions.
    mutable std::unordered_map<QString, QPixmap> pictures_;
    mutable std::optional<QIcon> icon_;
    mutable std::size_t nextToDraw_ = 0;
};

} // namespace quorvane
