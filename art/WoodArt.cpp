// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/WoodArt.h"

#include "art/ArtKit.h"

#include <QSize>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace quorvane::art {

namespace {

// Smooth noise on a grid that repeats after `columns` x `rows` cells, sampled once for every
// pixel of an image that the grid covers exactly once, so the image repeats without a seam.
class TilingNoise {
public:
    TilingNoise(int columns, int rows, std::uint32_t seed, QSize pixels)
        : columns_(columns), across_(sample(columns, pixels.width())),
          down_(sample(rows, pixels.height())), values_(static_cast<std::size_t>(columns * rows)) {
        std::mt19937 engine(seed);
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        for (float& v : values_)
            v = unit(engine);
    }

    // -1..1 at pixel (x, y).
    float at(int x, int y) const {
        const Cell& cx = across_[static_cast<std::size_t>(x)];
        const Cell& cy = down_[static_cast<std::size_t>(y)];
        const float top = lerp(value(cx.first, cy.first), value(cx.second, cy.first), cx.weight);
        const float bottom =
            lerp(value(cx.first, cy.second), value(cx.second, cy.second), cx.weight);
        return lerp(top, bottom, cy.weight);
    }

private:
    // The two grid lines a pixel lies between, and how far it is from the first, eased.
    struct Cell {
        int first;
        int second;
        float weight;
    };

    static std::vector<Cell> sample(int cells, int pixels) {
        std::vector<Cell> out(static_cast<std::size_t>(pixels));
        for (int p = 0; p < pixels; ++p) {
            const float x = (static_cast<float>(p) + 0.5f) * static_cast<float>(cells) /
                            static_cast<float>(pixels);
            const int first = static_cast<int>(x);
            const float t = x - static_cast<float>(first);
            out[static_cast<std::size_t>(p)] = {first % cells, (first + 1) % cells,
                                                t * t * (3 - 2 * t)};
        }
        return out;
    }
    static float lerp(float a, float b, float t) { return a + (b - a) * t; }
    float value(int x, int y) const { return values_[static_cast<std::size_t>(y * columns_ + x)]; }

    int columns_;
    std::vector<Cell> across_;
    std::vector<Cell> down_;
    std::vector<float> values_;
};

struct Colour {
    float r, g, b;
};

Colour mix(Colour a, Colour b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

float smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The grain runs across the plank: growth rings bent by slow waves, with fine streaks of
// fibre and the small dark pores oak is known for.
constexpr std::uint32_t kSeed = 0x0a4b1e;
constexpr float kRings = 16;
constexpr Colour kEarlywood{240, 212, 166};
constexpr Colour kLatewood{206, 160, 104};
constexpr Colour kPore{150, 100, 55};

} // namespace

QImage woodImage(qreal dpr) {
    QImage image = blankImage(kWoodSize, dpr);
    const QSize pixels = image.size();
    const TilingNoise bend(3, 4, kSeed, pixels);
    const TilingNoise ripple(7, 24, kSeed + 1, pixels);
    const TilingNoise fibre(10, 220, kSeed + 2, pixels);
    const TilingNoise fineFibre(24, 560, kSeed + 5, pixels);
    const TilingNoise pores(40, 300, kSeed + 3, pixels);
    const TilingNoise tone(2, 3, kSeed + 4, pixels);

    for (int py = 0; py < pixels.height(); ++py) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(py));
        const float v = (static_cast<float>(py) + 0.5f) / static_cast<float>(pixels.height());
        for (int px = 0; px < pixels.width(); ++px) {
            const float warp = 0.9f * bend.at(px, py) + 0.25f * ripple.at(px, py);
            const float ring = v * kRings + warp;
            const float phase = ring - std::floor(ring);
            // Dark latewood rises gently and ends sharply, as it does in real rings.
            const float late =
                smoothstep(0.6f, 0.93f, phase) * (1 - smoothstep(0.95f, 1.0f, phase));
            Colour c = mix(kEarlywood, kLatewood, 0.75f * late);
            const float streak = 0.5f + 0.5f * fibre.at(px, py);
            c = mix(c, kLatewood, 0.2f * streak * streak + 0.1f * (fineFibre.at(px, py) + 0.4f));
            const float pore = smoothstep(0.6f, 0.85f, pores.at(px, py)) * (0.3f + 0.7f * late);
            c = mix(c, kPore, 0.55f * pore);
            const float shade = 1.0f + 0.05f * tone.at(px, py);
            row[px] = qRgb(std::clamp(static_cast<int>(c.r * shade), 0, 255),
                           std::clamp(static_cast<int>(c.g * shade), 0, 255),
                           std::clamp(static_cast<int>(c.b * shade), 0, 255));
        }
    }
    return image;
}

} // namespace quorvane::art
