// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace quorvane {

// A face is an integer 1..6, higher is better.
inline constexpr int kNine = 1, kTen = 2, kJack = 3, kQueen = 4, kKing = 5, kAce = 6;
inline constexpr int kFaceCount = 6;

// The five dice on the table; index 0 is die 1.
using Dice = std::array<int, 5>;

} // namespace quorvane
