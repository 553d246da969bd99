// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Round.h"

#include <charconv>

namespace quorvane {

RoundOutcome decideRound(const HandValue& first, const HandValue& second) {
    // HandValue orders by category, then by the faces from position 1 to 5.
    if (second > first)
        return {Side::Second, second.points()};
    if (first > second)
        return {Side::First, first.points()};
    return {};
}

RoundOutcome decideRound(const std::array<HandValue, 2>& hands) {
    return decideRound(hands[at(Side::First)], hands[at(Side::Second)]);
}

std::optional<Side> matchWinner(int firstTotal, int secondTotal) {
    if (firstTotal > secondTotal)
        return Side::First;
    if (secondTotal > firstTotal)
        return Side::Second;
    return std::nullopt;
}

std::optional<Side> matchWinner(const std::array<int, 2>& totals) {
    return matchWinner(totals[at(Side::First)], totals[at(Side::Second)]);
}

std::string signedNumber(int n) {
    const std::string digits = std::to_string(n);
    if (n < 0)
        return digits;
    std::string text(1, ' ');
    text += digits;
    return text;
}

int scoreValue(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return 0;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Half a number, such as "12abc", or one too big to hold, is no number at all.
    if (error != std::errc{} || end != text.data() + text.size())
        return 0;
    return value;
}

} // namespace quorvane
