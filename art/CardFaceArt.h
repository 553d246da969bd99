// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainterPath>

class QPainter;

// The card pictures printed on the faces of a poker die.
namespace quorvane::art {

enum class Suit { Clubs, Diamonds, Hearts, Spades };

// A suit symbol one unit tall, centred on the origin, point or lobe upwards.
QPainterPath suitPath(Suit suit);

// Each face is printed in one suit: NINE clubs, TEN hearts, JACK diamonds, QUEEN spades,
// KING hearts, ACE spades.
Suit suitOfFace(int face);
QColor inkOfSuit(Suit suit);

// The full card picture of face 1..6 (NINE..ACE) with its corner indices, drawn into the square
// (0, 0)-(100, 100) of the painter's current coordinates over whatever is already there.
void paintCardFace(QPainter& painter, int face);

// A plainer picture of the same face for dice about 30 pixels across: the rank over the suit,
// same square.
void paintSmallCardFace(QPainter& painter, int face);

} // namespace quorvane::art
