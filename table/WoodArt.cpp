/*
 * Paints a plank of oak, pixel by pixel, that can be laid side by side without a seam. Five noise
 * layers are read at each pixel's (u, v): two bend the growth rings, and the others give streaks,
 * pores and a slow change of brightness. Each step darkens the colour left by the one before, so
 * their order matters. The seeds are fixed, so one build draws the same plank every time.
 */
#include "table/WoodArt.h"

#include "table/ArtKit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace quorvane::art {

namespace {

// Smooth noise on a grid that repeats after `columns` x `rows` cells, so whatever is made of
// it repeats too.
class TilingNoise {
public:
    TilingNoise(int columns, int rows, std::uint32_t seed)
        : columns_(columns), rows_(rows),
          values_(static_cast<std::size_t>(columns * rows)) {
        std::mt19937 engine(seed);
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        for (float& v : values_)
            v = unit(engine);
    }

    // (u, v) in [0, 1) covers the whole grid once.
    float at(float u, float v) const {
        const float x = u * static_cast<float>(columns_);
        const float y = v * static_cast<float>(rows_);
        const float fx = std::floor(x);
        const float fy = std::floor(y);
        const int x0 = wrap(static_cast<int>(fx), columns_);
        const int y0 = wrap(static_cast<int>(fy), rows_);
        // The last cell blends into the first, which closes the seam. With 3 columns, u = 0.9
        // gives x = 2.7, so x0 = 2, x1 wraps to 0 and tx = smooth(0.7) = 0.784.
        const int x1 = wrap(x0 + 1, columns_);
        const int y1 = wrap(y0 + 1, rows_);
        const float tx = smooth(x - fx);
        const float ty = smooth(y - fy);
        const float top = lerp(value(x0, y0), value(x1, y0), tx);
        const float bottom = lerp(value(x0, y1), value(x1, y1), tx);
        return lerp(top, bottom, ty);
    }

private:
    // In C++ -1 % 3 is -1, so n is added before the second remainder: wrap(-1, 3) is 2.
    static int wrap(int i, int n) { return ((i % n) + n) % n; }
    static float smooth(float t) { return t * t * (3 - 2 * t); }
    static float lerp(float a, float b, float t) { return a + (b - a) * t; }
    float value(int x, int y) const {
        return values_[static_cast<std::size_t>(y * columns_ + x)];
    }

    int columns_;
    int rows_;
    std::vector<float> values_;
};

struct Colour {
    float r, g, b;
};

Colour mix(Colour a, Colour b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

float smoothstep(float edge0, float edge1, float x) {
    // The edges must differ, or this divides by zero.
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The grain runs across the plank: growth rings bent by slow waves, with fine streaks of
// fibre and the small dark pores oak is known for.
constexpr std::uint32_t kSeed = 0x0a4b1e;
// Must stay a whole number, or the rings would break where the bottom edge meets the top of the
// next copy.
constexpr float kRings = 13;
constexpr Colour kEarlywood{240, 212, 166};
constexpr Colour kLatewood{206, 160, 104};
constexpr Colour kPore{150, 100, 55};

} // namespace

QImage woodImage(qreal dpr) {
    const TilingNoise bend(3, 4, kSeed);
    const TilingNoise ripple(7, 24, kSeed + 1);
    // Many more rows than columns make noise that changes quickly down the picture and slowly
    // across it, which draws it out into streaks along the grain.
    const TilingNoise fibre(10, 220, kSeed + 2);
    const TilingNoise pores(90, 260, kSeed + 3);
    const TilingNoise tone(2, 3, kSeed + 4);

    QImage image = blankImage(kWoodSize, dpr);
    const float width = static_cast<float>(image.width());
    const float height = static_cast<float>(image.height());
    for (int py = 0; py < image.height(); ++py) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(py));
        // Taken at the pixel's centre as a fraction of the height, so the grain keeps its layout
        // at any dpr.
        const float v = (static_cast<float>(py) + 0.5f) / height;
        for (int px = 0; px < image.width(); ++px) {
            const float u = (static_cast<float>(px) + 0.5f) / width;
            const float warp = 0.9f * bend.at(u, v) + 0.25f * ripple.at(u, v);
            const float ring = v * kRings + warp;
            // floor keeps the phase in 0..1 even where the warp makes ring negative near the top.
            // With v = 0.5 and warp 0.3, ring is 6.8, phase 0.8 and late about 0.75.
            const float phase = ring - std::floor(ring);
            // Dark latewood rises gently and ends sharply, as it does in real rings.
            const float late = smoothstep(0.55f, 0.92f, phase) * (1 - smoothstep(0.94f, 1.0f, phase));
            Colour c = mix(kEarlywood, kLatewood, 0.75f * late);
            const float streak = 0.5f + 0.5f * fibre.at(u, v);
            c = mix(c, kLatewood, 0.22f * streak * streak);
            // Only noise above 0.55 makes a pore; in pale wood it keeps 30% of its strength.
            const float pore = smoothstep(0.55f, 0.85f, pores.at(u, v)) * (0.3f + 0.7f * late);
            c = mix(c, kPore, 0.55f * pore);
            // At most 5% either way: the brightest channel, 240, reaches 252.
            const float shade = 1.0f + 0.05f * tone.at(u, v);
            row[px] = qRgb(std::clamp(static_cast<int>(c.r * shade), 0, 255),
                           std::clamp(static_cast<int>(c.g * shade), 0, 255),
                           std::clamp(static_cast<int>(c.b * shade), 0, 255));
        }
    }
    return image;
}

} // namespace quorvane::art
