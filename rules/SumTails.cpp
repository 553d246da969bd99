// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/SumTails.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace quorvane {

namespace {

// A kind cut to the values it can give: value lo + v has chance chance[v].
struct Kind {
    std::int64_t lo = 0;
    std::int64_t width = 0; // the highest value less the lowest
    std::vector<double> chance;
    std::int64_t throws = 0;
    int atoms = 0; // values with a chance above 0
};

std::vector<Kind> cut(std::span<const ThrowKind> kinds) {
    std::vector<Kind> cutKinds;
    for (const ThrowKind& kind : kinds) {
        const auto positive = [](double p) { return p > 0; };
        const auto first = std::find_if(kind.chance.begin(), kind.chance.end(), positive);
        if (kind.throws <= 0 || first == kind.chance.end())
            continue;
        const auto last = std::find_if(kind.chance.rbegin(), kind.chance.rend(), positive).base();
        Kind k;
        k.lo = first - kind.chance.begin();
        k.width = last - first - 1;
        k.chance.assign(first, last);
        k.throws = kind.throws;
        k.atoms = static_cast<int>(std::count_if(first, last, positive));
        cutKinds.push_back(std::move(k));
    }
    return cutKinds;
}

// Steps of the convolution, counted as it would run: every throw spreads each value reached
// so far over the values it can give.
double convolutionSteps(const std::vector<Kind>& kinds) {
    double steps = 0;
    double reached = 1;
    for (const Kind& k : kinds) {
        const double n = double(k.throws);
        steps += k.atoms * (n * reached + double(k.width) * n * (n - 1) / 2);
        reached += n * double(k.width);
    }
    return steps;
}

// The tails at `above`, the observed sum less its lowest value, from the whole distribution.
Tails exactTails(const std::vector<Kind>& kinds, std::int64_t above) {
    std::vector<double> sum{1.0};
    std::vector<double> next;
    for (const Kind& k : kinds) {
        for (std::int64_t t = 0; t < k.throws; ++t) {
            next.assign(sum.size() + static_cast<std::size_t>(k.width), 0.0);
            for (std::size_t v = 0; v < k.chance.size(); ++v) {
                const double p = k.chance[v];
                if (p <= 0)
                    continue;
                for (std::size_t s = 0; s < sum.size(); ++s)
                    next[s + v] += p * sum[s];
            }
            sum.swap(next);
        }
    }
    const auto at = static_cast<std::size_t>(above);
    double atMost = 0, atLeast = 0;
    for (std::size_t v = 0; v < sum.size(); ++v)
        (v <= at ? atMost : atLeast) += sum[v];
    atLeast += sum[at];
    return {std::min(atMost, 1.0), std::min(atLeast, 1.0), true};
}

double normalCdf(double z) {
    return 0.5 * std::erfc(-z / std::numbers::sqrt2);
}

Tails approximateTails(const std::vector<Kind>& kinds, std::int64_t above) {
    double mean = 0, variance = 0, third = 0; // of the sum less its lowest value
    std::int64_t span = 0;                    // the sum lies on lowest + a multiple of span
    for (const Kind& k : kinds) {
        double m = 0;
        for (std::size_t v = 0; v < k.chance.size(); ++v) {
            m += double(v) * k.chance[v];
            if (k.chance[v] > 0)
                span = std::gcd(span, static_cast<std::int64_t>(v));
        }
        double m2 = 0, m3 = 0;
        for (std::size_t v = 0; v < k.chance.size(); ++v) {
            const double d = double(v) - m;
            m2 += d * d * k.chance[v];
            m3 += d * d * d * k.chance[v];
        }
        const double n = double(k.throws);
        mean += n * m;
        variance += n * m2;
        third += n * m3;
    }
    if (span == 0 || variance <= 0) // every throw could give one value only
        return {above >= 0 ? 1.0 : 0.0, above <= 0 ? 1.0 : 0.0, false};
    const double sd = std::sqrt(variance);
    const double skew = third / (variance * sd);
    // Edgeworth's first correction: F(x) = Phi(z) - phi(z) (skew / 6) (z^2 - 1).
    const auto cdf = [&](double x) {
        const double z = (x - mean) / sd;
        const double density = std::exp(-z * z / 2) / std::sqrt(2 * std::numbers::pi);
        return std::clamp(normalCdf(z) - density * skew / 6 * (z * z - 1), 0.0, 1.0);
    };
    const std::int64_t below = above / span * span; // the lattice points around the observed
    const std::int64_t over = below == above ? above : below + span;
    const double half = double(span) / 2;
    return {cdf(double(below) + half), 1.0 - cdf(double(over) - half), false};
}

} // namespace

Tails tailsOfSum(std::span<const ThrowKind> kinds, std::int64_t observed, TailMethod method) {
    const std::vector<Kind> cutKinds = cut(kinds);
    std::int64_t lowest = 0, highest = 0;
    for (const Kind& k : cutKinds) {
        lowest += k.lo * k.throws;
        highest += (k.lo + k.width) * k.throws;
    }
    // Outside the values the sum can take the answer needs no working out.
    if (observed < lowest)
        return {0.0, 1.0, true};
    if (observed > highest)
        return {1.0, 0.0, true};
    const bool exact = method == TailMethod::Exact || (method == TailMethod::Automatic &&
                                                       convolutionSteps(cutKinds) <= kExactSteps);
    return exact ? exactTails(cutKinds, observed - lowest)
                 : approximateTails(cutKinds, observed - lowest);
}

} // namespace quorvane
