// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/DiceArt.h"
#include "art/PictureStore.h"
#include "art/WoodArt.h"
#include "rules/DieFrames.h"
#include "rules/Faces.h"
#include "widgets/PictureBox.h"

#include <QGuiApplication>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

// The pictures the screens ask for, with the size each screen's control has for it.
std::vector<std::pair<QString, QSize>> expectedPictures() {
    std::vector<std::pair<QString, QSize>> pictures;
    for (int frame = 1; frame <= 24; ++frame)
        pictures.emplace_back(QStringLiteral("AniDice(%1)").arg(frame), QSize(79, 89));
    for (int face = 1; face <= 6; ++face)
        pictures.emplace_back(QStringLiteral("WeeDice(%1)").arg(face), QSize(32, 32));
    pictures.emplace_back(QStringLiteral("CupStanding"), QSize(91, 117));
    pictures.emplace_back(QStringLiteral("CupCentre"), QSize(89, 137));
    pictures.emplace_back(QStringLiteral("CupLeft"), QSize(111, 140));
    pictures.emplace_back(QStringLiteral("CupRight"), QSize(111, 142));
    pictures.emplace_back(QStringLiteral("CupThrow"), QSize(117, 160));
    pictures.emplace_back(QStringLiteral("Wood"), QSize(400, 400));
    pictures.emplace_back(QStringLiteral("Logo"), QSize(128, 128));
    pictures.emplace_back(QStringLiteral("Icon"), QSize(256, 256));
    return pictures;
}

QImage imageOf(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// How far apart two pictures of one size are: the mean difference of their channels, 0..255.
double difference(const QImage& a, const QImage& b) {
    EXPECT_EQ(a.size(), b.size());
    if (a.size() != b.size())
        return 0;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qRed(rowA[x]) - qRed(rowB[x])) +
                   std::abs(qGreen(rowA[x]) - qGreen(rowB[x])) +
                   std::abs(qBlue(rowA[x]) - qBlue(rowB[x])) +
                   std::abs(qAlpha(rowA[x]) - qAlpha(rowB[x]));
    }
    return sum / (4.0 * a.width() * a.height());
}

double opaqueShare(const QImage& image) {
    qint64 opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(row[x]) > 0 ? 1 : 0;
    }
    return static_cast<double>(opaque) / (image.width() * image.height());
}

// Pictures that only differ by a stray pixel would look the same on the table.
constexpr double kClearlyDifferent = 4.0;

// Drawing the store is the slow part, so each ratio's store is drawn once for all tests.
const PictureStore& storeAt(qreal dpr) {
    static std::map<qreal, std::unique_ptr<PictureStore>> stores;
    auto& store = stores[dpr];
    if (!store)
        store = std::make_unique<PictureStore>(dpr);
    return *store;
}

class PictureSizes : public ::testing::TestWithParam<qreal> {};

TEST_P(PictureSizes, EveryPictureHasItsLogicalSizeAndCarriesTheRatio) {
    const qreal dpr = GetParam();
    const PictureStore& store = storeAt(dpr);
    for (const auto& [name, logical] : expectedPictures()) {
        SCOPED_TRACE(name.toStdString());
        const QPixmap& picture = store.picture(name);
        ASSERT_FALSE(picture.isNull());
        EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), dpr);
        // A screen pixel for every pixel of the box; at 125 % a 79 px box is 98.75 screen
        // pixels, so the picture is 99 wide, a fraction of a pixel more than the box.
        EXPECT_EQ(picture.size(),
                  QSize(qRound(logical.width() * dpr), qRound(logical.height() * dpr)));
        EXPECT_NEAR(picture.deviceIndependentSize().width(), logical.width(), 0.5);
        EXPECT_NEAR(picture.deviceIndependentSize().height(), logical.height(), 0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, PictureSizes, ::testing::Values(1.0, 1.25, 1.5, 2.0));

// On a screen at any scale (ctest runs this at 100 %, 125 % and 150 %), a picture drawn for
// the screen goes into its box pixel for pixel: no resampling blurs it.
TEST(ScreenScale, APictureBoxShowsItsPicturePixelForPixel) {
    const qreal dpr = qApp->devicePixelRatio();
    const PictureStore store(dpr);
    const std::pair<const char*, QSize> boxes[]{
        {"AniDice(1)", {79, 89}}, {"CupStanding", {91, 117}}, {"WeeDice(6)", {32, 32}}};
    for (const auto& [name, size] : boxes) {
        SCOPED_TRACE(name);
        const QPixmap& picture = store.picture(QLatin1String(name));
        PictureBox box;
        box.resize(size);
        box.setPicture(picture);
        ASSERT_DOUBLE_EQ(box.devicePixelRatioF(), dpr);
        const QImage shown = imageOf(box.grab());
        const QImage drawn = imageOf(picture);
        ASSERT_EQ(shown.size(), drawn.size());
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                differing += shown.pixel(x, y) != drawn.pixel(x, y) ? 1 : 0;
        }
        EXPECT_EQ(differing, 0) << "of " << drawn.width() * drawn.height() << " pixels at " << dpr;
    }
}

TEST(PictureStore, KnowsExactlyTheGamesPictures) {
    QSet<QString> expected;
    for (const auto& entry : expectedPictures())
        expected.insert(entry.first);
    const QStringList names = PictureStore::pictureNames();
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()), expected);
    EXPECT_EQ(names.size(), expected.size()) << "a name listed twice";
}

// The table keeps references to the pictures it shows, so a picture handed out must stay
// the same object, drawn once, however many are drawn after it.
TEST(PictureStore, APictureHandedOutStaysPutWhileTheRestAreDrawn) {
    const PictureStore store(1.0);
    const QPixmap& wood = store.picture(QStringLiteral("Wood"));
    const qint64 woodKey = wood.cacheKey();
    const QPixmap* const firstFrame = &store.dieFrame(1);

    int drawn = 0;
    while (store.drawNext())
        ASSERT_LT(++drawn, 1000) << "drawNext never ends";
    EXPECT_GE(drawn, PictureStore::pictureNames().size() - 3) << "drew nearly all the rest";
    EXPECT_FALSE(store.drawNext()) << "stays done";

    EXPECT_EQ(&store.picture(QStringLiteral("Wood")), &wood);
    EXPECT_EQ(wood.cacheKey(), woodKey) << "drawn again";
    EXPECT_EQ(&store.dieFrame(1), firstFrame);
    for (const QString& name : PictureStore::pictureNames())
        EXPECT_FALSE(store.picture(name).isNull()) << name.toStdString();
}

TEST(PictureStore, NoPictureIsEmpty) {
    const PictureStore& store = storeAt(2.0);
    for (const auto& entry : expectedPictures()) {
        SCOPED_TRACE(entry.first.toStdString());
        EXPECT_GT(opaqueShare(imageOf(store.picture(entry.first))), 0.2);
    }
}

TEST(PictureStore, DiceAndCupsLieOnAClearGround) {
    // The felt of the table must show around them, so their corners are see-through.
    const PictureStore& store = storeAt(2.0);
    QStringList names{QStringLiteral("CupStanding"), QStringLiteral("CupThrow"),
                      QStringLiteral("Logo")};
    for (int frame = 1; frame <= kFrameCount; ++frame)
        names << QStringLiteral("AniDice(%1)").arg(frame);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QImage image = imageOf(store.picture(name));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, 0)), 0);
    }
}

TEST(PictureStore, DieFrameAndWeeDieHandOutTheNamedPictures) {
    const PictureStore& store = storeAt(2.0);
    for (int frame = 1; frame <= kFrameCount; ++frame)
        EXPECT_EQ(store.dieFrame(frame).cacheKey(),
                  store.picture(QStringLiteral("AniDice(%1)").arg(frame)).cacheKey());
    for (int face = kNine; face <= kAce; ++face)
        EXPECT_EQ(store.weeDie(face).cacheKey(),
                  store.picture(QStringLiteral("WeeDice(%1)").arg(face)).cacheKey());
}

TEST(PictureStore, AnUnknownNameIsAProgrammingError) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const PictureStore& store = storeAt(2.0);
    EXPECT_DEBUG_DEATH(store.picture(QStringLiteral("AniDice(25)")), "AniDice\\(25\\)");
#ifdef NDEBUG
    EXPECT_TRUE(store.picture(QStringLiteral("AniDice(25)")).isNull());
    EXPECT_TRUE(store.picture(QStringLiteral("Wood ")).isNull());
#endif
}

TEST(DieFrames, EveryRestFrameShowsItsOwnFace) {
    const PictureStore& store = storeAt(2.0);
    for (int g = 1; g <= kGroupCount; ++g)
        for (int h = g + 1; h <= kGroupCount; ++h)
            EXPECT_GT(difference(imageOf(store.dieFrame(restFrame(g))),
                                 imageOf(store.dieFrame(restFrame(h)))),
                      kClearlyDifferent)
                << "rest frames of groups " << g << " and " << h;
}

TEST(DieFrames, EveryFrameOfAGroupIsADifferentPicture) {
    const PictureStore& store = storeAt(2.0);
    for (int g = 1; g <= kGroupCount; ++g)
        for (int i = 0; i < kFramesPerGroup; ++i)
            for (int j = i + 1; j < kFramesPerGroup; ++j)
                EXPECT_GT(difference(imageOf(store.dieFrame(restFrame(g) + i)),
                                     imageOf(store.dieFrame(restFrame(g) + j))),
                          kClearlyDifferent)
                    << "frames " << restFrame(g) + i << " and " << restFrame(g) + j;
}

TEST(DieFrames, EachFrameRollsFromItsGroupsFaceTowardsTheNextGroups) {
    struct Case {
        int frame;
        int face;
        int nextFace;
        double turn;
    };
    const std::vector<Case> cases{
        {1, kAce, kTen, 0.0},     {2, kAce, kTen, 0.25},     {4, kAce, kTen, 0.75},
        {5, kTen, kJack, 0.0},    {11, kJack, kNine, 0.5},   {13, kNine, kKing, 0.0},
        {17, kKing, kQueen, 0.0}, {20, kKing, kQueen, 0.75}, {21, kQueen, kAce, 0.0},
        {24, kQueen, kAce, 0.75}, // and on to frame 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        const art::DiePose pose = art::poseOfFrame(c.frame);
        EXPECT_EQ(pose.face, c.face);
        EXPECT_EQ(pose.nextFace, c.nextFace);
        EXPECT_DOUBLE_EQ(pose.turn, c.turn);
    }
}

TEST(SmallDice, EveryFaceLooksDifferent) {
    const PictureStore& store = storeAt(2.0);
    for (int f = kNine; f <= kAce; ++f)
        for (int g = f + 1; g <= kAce; ++g)
            EXPECT_GT(difference(imageOf(store.weeDie(f)), imageOf(store.weeDie(g))),
                      kClearlyDifferent)
                << "faces " << f << " and " << g;
}

// The rows of the die's face that carry ink, as runs from top to bottom: ink is the dark or
// red print, which the ivory of the die never comes near.
std::vector<std::pair<int, int>> inkedRuns(const QImage& die) {
    const auto inked = [&](int y) {
        const auto* row = reinterpret_cast<const QRgb*>(die.constScanLine(y));
        // Inside the rim, which is drawn in a dark line of its own.
        for (int x = die.width() / 6; x < die.width() * 5 / 6; ++x)
            if (qAlpha(row[x]) == 255 &&
                std::min({qRed(row[x]), qGreen(row[x]), qBlue(row[x])}) < 150)
                return true;
        return false;
    };
    std::vector<std::pair<int, int>> runs;
    for (int y = die.height() / 10; y < die.height() * 9 / 10; ++y) {
        if (!inked(y))
            continue;
        if (!runs.empty() && runs.back().second == y - 1)
            runs.back().second = y;
        else
            runs.emplace_back(y, y);
    }
    return runs;
}

// Every small die reads like the others: its rank at the top, its suit in the lower half,
// clear ivory between them; the Ace too, whose rank a bare spade would leave out.
TEST(SmallDice, EveryFaceShowsItsRankOverItsSuit) {
    const PictureStore& store = storeAt(2.0);
    for (int face = kNine; face <= kAce; ++face) {
        SCOPED_TRACE(face);
        const QImage die = imageOf(store.weeDie(face));
        const auto runs = inkedRuns(die);
        ASSERT_EQ(runs.size(), 2u) << "a rank and a suit";
        EXPECT_LT(runs[0].first, die.height() / 4) << "the rank at the top";
        EXPECT_GT(runs[1].first, die.height() / 2) << "the suit in the lower half";
        EXPECT_GT(runs[1].first, runs[0].second + 1) << "ivory between rank and suit";
    }
}

TEST(Wood, IsOpaqueLightAndTheSameEveryRun) {
    const QImage wood = imageOf(storeAt(2.0).picture(QStringLiteral("Wood")));
    double lightness = 0;
    for (int y = 0; y < wood.height(); ++y)
        for (int x = 0; x < wood.width(); ++x) {
            const QRgb pixel = wood.pixel(x, y);
            ASSERT_EQ(qAlpha(pixel), 255) << "at " << x << ", " << y;
            lightness += qGray(pixel);
        }
    // Captions are dark, so the plank must stay light.
    EXPECT_GT(lightness / (wood.width() * wood.height()), 170);

    const QImage again = art::woodImage(2.0).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(difference(wood, again), 0.0);
}

TEST(Wood, JoinsItselfWithoutASeam) {
    // Across the join from one edge to the other the grain changes no more than it does
    // between neighbouring columns (rows) inside the plank.
    const QImage wood = imageOf(storeAt(1.0).picture(QStringLiteral("Wood")));
    const int w = wood.width();
    const int h = wood.height();
    auto column = [&](int x) { return wood.copy(x, 0, 1, h); };
    auto row = [&](int y) { return wood.copy(0, y, w, 1); };
    double inside = 0;
    for (int x = 1; x < w; ++x)
        inside += difference(column(x - 1), column(x));
    inside /= (w - 1);
    EXPECT_LT(difference(column(w - 1), column(0)), 1.5 * inside);
    double insideRows = 0;
    for (int y = 1; y < h; ++y)
        insideRows += difference(row(y - 1), row(y));
    insideRows /= (h - 1);
    EXPECT_LT(difference(row(h - 1), row(0)), 1.5 * insideRows);
}

TEST(AppIcon, ComesInEverySizeFromSixteenUp) {
    const QIcon icon = storeAt(2.0).appIcon();
    for (const int pixels : {16, 32, 48, 256}) {
        SCOPED_TRACE(pixels);
        const QPixmap pixmap = icon.pixmap(QSize(pixels, pixels));
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.size(), QSize(pixels, pixels));
        EXPECT_GT(opaqueShare(imageOf(pixmap)), 0.3);
    }
}

} // namespace
} // namespace quorvane
