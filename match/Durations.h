// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Clock.h"

// Every pause and animation step of a match, in milliseconds of game time. They are the
// pace of the game; --speed scales them all at once through the clock, not here.
namespace quorvane::durations {

// The cup shake that opens every throw: 0.7 s lifted, six swings left and right, 0.3 s tipped.
inline constexpr Millis kCupLifted = 700;
inline constexpr Millis kCupSwing = 160;
inline constexpr int kCupSwings = 6;
inline constexpr Millis kCupTipped = 300;
// One frame of the tumbling dice.
inline constexpr Millis kTumbleStep = 50;

// Throw-off: the computer throws a second after the player's die has stopped.
inline constexpr Millis kThrowOffComputerDelay = 1000;
inline constexpr Millis kThrowOffTie = 2000;
inline constexpr Millis kThrowOffVerdict = 2500;

// The player's hand stays named for a moment before the game moves on.
inline constexpr Millis kAfterMyTurn = 1500;
// The computer looks at its first throw, then shows what it holds before throwing again.
inline constexpr Millis kComputerThinks = 1000;
inline constexpr Millis kComputerShowsHolds = 2000;

// Between the turns of a round.
inline constexpr Millis kAfterOpeningMyTurn = 1200;
inline constexpr Millis kAfterComputerOpened = 2000;
inline constexpr Millis kAfterComputerReplied = 1000;

// The match result stays on the table before the high scores open.
inline constexpr Millis kMatchResult = 3000;

} // namespace quorvane::durations
