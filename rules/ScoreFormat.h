// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/ScoreTable.h"

#include <string>
#include <string_view>

namespace quorvane {

// The score file's text: 17 lines ended by "\r\n", the two counters on the first line and one
// row (name, date, score) on each of the others, every value in double quotes and the values
// of a line separated by a single comma:
//     "3","5"
//     "Ann","12/03/2024","212"
//     "","",""   (x 15)
// The format has no escape for a double quote, so one inside a value is written as a single
// quote; everything else, commas and line breaks included, is written as it stands.
std::string writeScoreText(const ScoreTable& table);

// Reads the text back, value by value, without regard to where the lines break: blanks before
// a value are skipped; a value that opens with a double quote runs to the next double quote
// (commas inside belong to it) and anything after that quote up to the next comma or line end
// is dropped; any other value runs to the next comma or line end. The first 50 values are the
// two counters and then the rows in order. Whatever the text holds, the result is a whole
// table: what a short or damaged text does not supply stays empty, the counters "0".
ScoreTable readScoreText(std::string_view text);

// The file's bytes as UTF-8 text. This program writes UTF-8; files from the legacy code page
// (Windows-1252) are recognised by not being valid UTF-8 and converted. A UTF-8 byte-order mark
// is dropped.
std::string scoreBytesToText(std::string_view bytes);

} // namespace quorvane
