// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>

class QSettings;

namespace quorvane {

// How fast the game plays: every pause and animation, through the one speed of its clock.
enum class Pace { Normal, Brisk, Fast };
// Every pace, slowest first: the order of the options screen's buttons.
inline constexpr std::array<Pace, 3> kPaces{Pace::Normal, Pace::Brisk, Pace::Fast};

// Normal is the game's own timing; Brisk runs twice as fast, Fast four times.
double paceFactor(Pace pace);
// "Normal", "Brisk", "Fast": the word in the settings store and on the options screen.
QString paceName(Pace pace);

// The player's pace, kept in the settings store beside the frame's position (key "Pace" of
// "Settings"), so that it lasts from one start to the next; a missing or unknown entry is
// Normal. A choice takes effect on the clock at once, also in the middle of a match, unless
// the command line's --speed rules the clock for this run: the choice is then only kept.
class PaceSetting {
public:
    // setClockSpeed changes the speed of the game's clock (empty: a clock that has none);
    // it is called at once with the speed the game starts at.
    PaceSetting(QSettings& settings, std::function<void(double)> setClockSpeed,
                std::optional<double> commandLineSpeed);

    Pace pace() const { return pace_; }
    // What the clock runs at: the --speed given, or the pace's factor.
    double speed() const;
    void choose(Pace pace);

private:
    QSettings& settings_;
    std::function<void(double)> setClockSpeed_;
    std::optional<double> commandLineSpeed_;
    Pace pace_ = Pace::Normal;
};

} // namespace quorvane
