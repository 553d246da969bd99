// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace quorvane {

// A face is an integer 1..6, higher is better.
inline constexpr int kNine = 1, kTen = 2, kJack = 3, kQueen = 4, kKing = 5, kAce = 6;
inline constexpr int kFaceCount = 6;

// The five dice on the table; index 0 is die 1.
using Dice = std::array<int, 5>;

// "NINE".."ACE"; empty for anything that is not a face.
constexpr std::string_view faceName(int face) {
    constexpr std::array<std::string_view, kFaceCount> names{"NINE",  "TEN",  "JACK",
                                                             "QUEEN", "KING", "ACE"};
    return face >= kNine && face <= kAce ? names[face - 1] : std::string_view{};
}

// The article that goes before a face's name in a sentence: "AN ACE", "A KING".
constexpr std::string_view faceArticle(int face) {
    return face == kAce ? "AN " : "A ";
}

} // namespace quorvane
