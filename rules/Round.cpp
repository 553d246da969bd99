// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Round.h"

#include <charconv>
#include <initializer_list>

namespace quorvane {

namespace {

// Joins texts by appending; GCC 12 warns falsely (-Wrestrict) on "literal" + std::string.
std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts)
        text += part;
    return text;
}

} // namespace

Winner decideRound(const HandValue& me, const HandValue& pc) {
    // HandValue orders by points, then by the faces from position 1 to 5.
    if (pc > me)
        return Winner::PC;
    if (me > pc)
        return Winner::Me;
    return Winner::None;
}

std::string signedNumber(int n) {
    const std::string digits = std::to_string(n);
    return n < 0 ? digits : joined({" ", digits});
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

std::string roundLine(int round) {
    return joined({"ROUND ", signedNumber(round)});
}

RoundTexts roundTexts(Winner winner, int points) {
    const std::string score = joined({"SCORE ", signedNumber(points), " POINTS"});
    switch (winner) {
    case Winner::PC:
        return {"PC WINS THIS ROUND", score};
    case Winner::Me:
        return {"YOU WIN THIS ROUND", score};
    case Winner::None:
        break;
    }
    return {"DRAWN ROUND", "SCORE NO POINTS"};
}

MatchOutcome matchOutcome(int me, int pc) {
    if (me > pc)
        return MatchOutcome::MeWins;
    if (pc > me)
        return MatchOutcome::PCWins;
    return MatchOutcome::Drawn;
}

std::string_view matchLine(MatchOutcome outcome) {
    switch (outcome) {
    case MatchOutcome::MeWins:
        return "*****     YOU  WIN     *****";
    case MatchOutcome::PCWins:
        return "*****     PC  WINS     *****";
    case MatchOutcome::Drawn:
        break;
    }
    return "*****    DRAWN GAME    *****";
}

std::string_view matchSound(MatchOutcome outcome) {
    switch (outcome) {
    case MatchOutcome::MeWins:
        return "crowdcheer";
    case MatchOutcome::PCWins:
        return "peoplelaugh";
    case MatchOutcome::Drawn:
        break;
    }
    return "blowraspberry";
}

} // namespace quorvane
