// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

inline constexpr int kScoreRows = 16;
inline constexpr int kLastScoreRow = kScoreRows - 1;

// One line of the high-score table. Every value is kept as the text the screen shows: the
// date is never parsed again, and a score or counter is read as a decimal number wherever it
// is compared or counted, empty or non-numeric text counting as 0.
struct ScoreRow {
    std::string name, date, score;
    bool operator==(const ScoreRow&) const = default;
};

// The high-score table and the two games-won counters, row 0 the best. Rows stand in
// descending order of score, the older entry above among equal scores; empty rows hold three
// empty texts and count as a score of 0.
struct ScoreTable {
    std::string meGamesWon = "0", pcGamesWon = "0";
    std::array<ScoreRow, kScoreRows> rows{};
    bool operator==(const ScoreTable&) const = default;
};

// Which rows were written by the update in progress, for the yellow highlight. A lit entry
// that a later insertion pushes down keeps its light: the light moves with the entry, and an
// entry pushed off the bottom takes its light with it.
class RowHighlight {
public:
    bool isLit(int row) const { return row >= 0 && row < kScoreRows && lit_[row]; }
    bool any() const;

    // An entry went in at `place`: the rows below it moved down one, so do their lights.
    void inserted(int place);

    bool operator==(const RowHighlight&) const = default;

private:
    std::array<bool, kScoreRows> lit_{};
};

// Both counters "0", all rows empty: the table of a first run and of "Clear Scores".
ScoreTable clearedTable();

// A total enters the table only when it beats the last row strictly.
bool qualifies(const ScoreTable& table, std::string_view total);

// Writes the entry at the first row whose score is strictly below it, so that an equal score
// goes under the older ones; the rows from there down move one down and the last row's entry
// is dropped. Returns the place, or -1 (table untouched) when no row is below the score.
int insertRow(ScoreTable& table, std::string name, std::string score, std::string date);
int insertRow(ScoreTable& table, RowHighlight& highlight, std::string name, std::string score,
              std::string date);

// Applying a finished match, step by step, in the order the screen must follow. Each
// predicate reads the table as it stands when called, so the loser's total is compared after
// the winner's entry has pushed the table down. `my` and `pc` are the two TOTAL texts.
//  1. countWin: the winner's counter goes up by one; a drawn match counts for nobody.
//  2. pcEntersBeforeUser: the computer won and its total qualifies.
//  3. userEnters: the user's total qualifies, won or lost (the screen then asks for a name).
//  4. pcEntersAfterUser: the user won and the computer's total still qualifies.
// After a draw the computer's total is never entered.
void countWin(ScoreTable& table, std::string_view my, std::string_view pc);
bool pcEntersBeforeUser(const ScoreTable& table, std::string_view my, std::string_view pc);
bool userEnters(const ScoreTable& table, std::string_view my);
bool pcEntersAfterUser(const ScoreTable& table, std::string_view my, std::string_view pc);

// The computer's entries carry this name.
inline constexpr std::string_view kComputerName = "PC";

// The update in two halves, as the screen shows it: what is settled before the player is asked
// for a name (the win counted, the computer's winning total entered), then the rest (the
// player's total under `userName`, then the computer's losing total). Without a
// `userName` the player was not asked for one, and the player's total is not entered.
void applyBeforeName(ScoreTable& table, RowHighlight& highlight, std::string_view my,
                     std::string_view pc, const std::string& date);
void applyAfterName(ScoreTable& table, RowHighlight& highlight, std::string_view my,
                    std::string_view pc, const std::optional<std::string>& userName,
                    const std::string& date);

// The whole update in one go, with `userName` standing for the name the user typed.
// Returns the rows written, for the highlight.
RowHighlight applyResult(ScoreTable& table, std::string_view my, std::string_view pc,
                         const std::optional<std::string>& userName, const std::string& date);

// Two players at one table. Neither is the computer, so the games-won counters stay as they
// are; each total that makes the table goes in under the name its player typed. The winner's
// total is considered first (after a draw, the first player's), the other's then against the
// table as the first entry left it. `first` and `second` are the two TOTAL texts.
//
// The seats (0 the first player, 1 the second) in the order their totals are considered.
std::array<int, 2> twoPlayerEntryOrder(std::string_view first, std::string_view second);

// One player's total and the name typed for it.
struct NamedTotal {
    std::string name;
    std::string total;
};
// Enters each total that qualifies as the table then stands, in the order given.
RowHighlight enterTotals(ScoreTable& table, const std::vector<NamedTotal>& entries,
                         const std::string& date);

} // namespace quorvane
