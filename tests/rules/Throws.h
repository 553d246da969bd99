// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reference the exact odds are checked against: every ordered throw of five dice, each
// as likely as the others, and nothing clever.

#include "rules/Faces.h"
#include "rules/Hand.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace quorvane::test {

inline constexpr std::int64_t kThrows = 7776;

inline std::int64_t power6(int n) {
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 6;
    return p;
}

// An ordered throw read as a base-6 number, die 1 lowest.
inline Dice diceOfCode(int code) {
    Dice dice{};
    for (int i = 0; i < 5; ++i, code /= 6)
        dice[i] = code % 6 + 1;
    return dice;
}

// The value of each of the 7776 ordered throws, by its code.
inline const std::vector<HandValue>& valueOfThrow() {
    static const std::vector<HandValue> values = [] {
        std::vector<HandValue> all;
        for (int code = 0; code < kThrows; ++code)
            all.push_back(valueOf(evaluateHand(diceOfCode(code))));
        return all;
    }();
    return values;
}

inline int codeOf(const Dice& dice) {
    int code = 0;
    for (int i = 4; i >= 0; --i)
        code = code * 6 + dice[i] - 1;
    return code;
}

// Calls fn(code) for every way the dice not kept can fall, all of them equally likely, with
// the code of the whole throw.
template <typename Fn>
void forEachOutcome(const Dice& dice, const std::array<bool, 5>& kept, Fn fn) {
    int code = 0;
    std::array<int, 5> places{}; // of the dice thrown
    int thrown = 0;
    for (int i = 0, place = 1; i < 5; ++i, place *= 6) {
        if (kept[i])
            code += (dice[i] - 1) * place;
        else
            places[thrown++] = place;
    }
    std::array<int, 5> faces{}; // of the dice thrown, 0 for a Nine
    for (;;) {
        fn(code);
        int j = 0;
        for (; j < thrown && faces[j] == 5; ++j) {
            faces[j] = 0;
            code -= 5 * places[j];
        }
        if (j == thrown)
            return;
        ++faces[j];
        code += places[j];
    }
}

// Each throw's place when all 7776 are ordered by value, equal values sharing one.
inline const std::vector<int>& rankOfThrow() {
    static const std::vector<int> ranks = [] {
        const std::vector<HandValue>& values = valueOfThrow();
        std::vector<int> order(values.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = static_cast<int>(i);
        std::sort(order.begin(), order.end(), [&](int a, int b) { return values[a] < values[b]; });
        std::vector<int> rank(values.size());
        for (std::size_t i = 1; i < order.size(); ++i)
            rank[order[i]] = rank[order[i - 1]] + (values[order[i - 1]] < values[order[i]] ? 1 : 0);
        return rank;
    }();
    return ranks;
}

// The faces of the held dice, lowest first.
inline std::vector<int> facesHeld(const Dice& dice, const std::array<bool, 5>& held) {
    std::vector<int> faces;
    for (int i = 0; i < 5; ++i)
        if (held[i])
            faces.push_back(dice[i]);
    std::sort(faces.begin(), faces.end());
    return faces;
}

inline std::array<bool, 5> maskDice(unsigned mask) {
    std::array<bool, 5> held{};
    for (int i = 0; i < 5; ++i)
        held[i] = (mask >> i) & 1U;
    return held;
}

// The dice a hold keeps, by number: "135" for dice 1, 3 and 5.
inline std::string heldText(const std::array<bool, 5>& held) {
    std::string text;
    for (int die = 1; die <= 5; ++die)
        if (held[die - 1])
            text += char('0' + die);
    return text;
}

// Every throw of five dice sorted, with the number of orderings it stands for.
inline const std::map<Dice, std::int64_t>& sortedThrows() {
    static const std::map<Dice, std::int64_t> sorted = [] {
        std::map<Dice, std::int64_t> counted;
        for (int code = 0; code < kThrows; ++code) {
            Dice first = diceOfCode(code);
            std::sort(first.begin(), first.end());
            ++counted[first];
        }
        return counted;
    }();
    return sorted;
}

inline HandValue handOf(const Dice& dice) {
    return valueOf(evaluateHand(dice));
}

} // namespace quorvane::test
