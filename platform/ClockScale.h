// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Clock.h"

#include <cmath>
#include <cstdint>

namespace quorvane {

// How the game's clock reads against the wall clock: `speed` times as fast since the last
// change of speed. A change takes effect from its moment on, so the game's time never jumps,
// and what is left of every wait runs at the new speed (half of a 2 s wait gone at Normal,
// the rest at Brisk, ends 1.5 s after it began).
struct ClockScale {
    double speed = 1.0;
    std::int64_t wallOriginNs = 0; // the wall time of the last change
    double gameOriginMs = 0;       // the game's time then

    double gameMs(std::int64_t wallNs) const {
        return gameOriginMs + double(wallNs - wallOriginNs) * speed / 1e6;
    }

    // The first wall nanosecond at which the game's clock reads `deadline`: no call comes early.
    std::int64_t wallNs(Millis deadline) const {
        return wallOriginNs + static_cast<std::int64_t>(
                                  std::ceil((double(deadline) - gameOriginMs) * 1e6 / speed));
    }

    ClockScale withSpeed(double newSpeed, std::int64_t atWallNs) const {
        return {newSpeed, atWallNs, gameMs(atWallNs)};
    }
};

} // namespace quorvane
