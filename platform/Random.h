// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>

namespace quorvane {

// The program's one source of chance: uniform draws in [0, 1).
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;

    // floor(r x n): an integer from 0 to n - 1 with equal chance.
    int below(int n) { return static_cast<int>(next() * n); }
};

class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double next() override {
        // 53 random bits make every double in [0, 1) on a 2^-53 grid equally likely.
        return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    }

private:
    std::mt19937_64 engine_;
};

// Test double: hands out the draws it was given, in order; once they run out it goes on
// with a fixed seed so that long soak runs never starve.
class ScriptedRandom final : public Random {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> draws) : script_(draws) {}
    void push(double r) { script_.push_back(r); }
    template <typename Range> void pushAll(const Range& draws) {
        for (double r : draws)
            script_.push_back(r);
    }
    std::size_t remaining() const { return script_.size(); }
    std::size_t drawn() const { return drawn_; }
    double next() override {
        ++drawn_;
        if (script_.empty())
            return fallback_.next();
        const double r = script_.front();
        script_.pop_front();
        return r;
    }

private:
    std::deque<double> script_;
    std::size_t drawn_ = 0;
    SeededRandom fallback_{12345};
};

// A draw that gives floor(r x n) = k exactly: the middle of the k-th slice.
inline double drawFor(int k, int n) {
    return (k + 0.5) / n;
}

} // namespace quorvane
