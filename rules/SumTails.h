// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How likely a sum of independent throws is to come out at most, or at least, a given value.
//
// Each throw gives a small whole number (a hand's points, or 1 when it makes some category and
// 0 when not) with chances that depend on its kind (the hold it was thrown from). The sum's
// distribution is the convolution of every throw's own; it is worked out in full while that
// takes at most kExactSteps steps (a few milliseconds: about 140 throws of all five dice for
// the points, 2,000 throws for a single category). Beyond that the number of throws is enough
// for the normal curve with Edgeworth's correction for skew, taken at the half-way points of
// the sum's lattice: its error in a tail chance falls as 1 / throws, below a few thousandths
// at the switch and far below by a season of matches, while the convolution would grow as
// the square of the throws.

#include <cstdint>
#include <span>
#include <vector>

namespace quorvane {

// One kind of throw: chance[v] is the chance that it gives v (the chances add up to 1), and
// `throws` how many independent throws of the kind were made.
struct ThrowKind {
    std::vector<double> chance;
    std::int64_t throws = 0;
};

struct Tails {
    double atMost = 1;  // P(sum <= observed)
    double atLeast = 1; // P(sum >= observed)
    bool exact = true;  // worked out in full, not approximated

    // Where the observed sum lies, 0..100: below it, plus half the chance of meeting it
    // exactly, so that a sum that cannot come out otherwise lies at 50.
    double percentile() const { return 50.0 * (atMost + 1.0 - atLeast); }
};

inline constexpr double kExactSteps = 4e6;

enum class TailMethod { Automatic, Exact, Approximate };

Tails tailsOfSum(std::span<const ThrowKind> kinds, std::int64_t observed,
                 TailMethod method = TailMethod::Automatic);

} // namespace quorvane
