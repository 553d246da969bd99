// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/ScoreTable.h"

#include "rules/Round.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace quorvane {

namespace {

// Keeps the high-score table in order and applies finished matches to it. Scores stay text and go
// through scoreValue for every comparison. An entry is first tested against the last row, then
// insertRow finds its place and shifts the lower rows, and the highlight shifts its lights by the
// same place. The table changes between steps, so the order of calls decides who gets in: the
// winner's total goes before the loser's.
int lastScore(const ScoreTable& table) {
    return scoreValue(table.rows[kLastScoreRow].score);
}

// A counter read from a doctored file may already stand at the largest number; it stays there.
void addOneWin(std::string& counter) {
    const int value = scoreValue(counter);
    counter = std::to_string(value == std::numeric_limits<int>::max() ? value : value + 1);
}

} // namespace

bool RowHighlight::any() const {
    return std::ranges::any_of(lit_, [](bool lit) { return lit; });
}

void RowHighlight::inserted(int place) {
    // insertRow's -1, meaning nothing was written, ends here without moving a light.
    if (place < 0 || place >= kScoreRows)
        return;
    // The shift must come before the new light is set. With row 3 lit, an entry at 2 moves that
    // light to 4 and then lights 2.
    std::shift_right(lit_.begin() + place, lit_.end(), 1);
    lit_[place] = true;
}

ScoreTable clearedTable() {
    return ScoreTable{};
}

bool qualifies(const ScoreTable& table, std::string_view total) {
    return lastScore(table) < scoreValue(total);
}

int insertRow(ScoreTable& table, std::string name, std::string score, std::string date) {
    // Read before score is moved into the new row.
    const int value = scoreValue(score);
    // Relies on the rows being in descending order. With 90, 70, 70, 50 a new 70 passes both equal
    // rows and lands at place 3.
    const auto below = std::ranges::find_if(
        table.rows, [value](const ScoreRow& row) { return scoreValue(row.score) < value; });
    if (below == table.rows.end())
        return -1;
    // On the last row the shift does nothing, and the assignment below simply replaces that entry.
    std::shift_right(below, table.rows.end(), 1);
    *below = ScoreRow{std::move(name), std::move(date), std::move(score)};
    return static_cast<int>(below - table.rows.begin());
}

int insertRow(ScoreTable& table, RowHighlight& highlight, std::string name, std::string score,
              std::string date) {
    const int place = insertRow(table, std::move(name), std::move(score), std::move(date));
    highlight.inserted(place);
    return place;
}

void countWin(ScoreTable& table, std::string_view my, std::string_view pc) {
    const int me = scoreValue(my);
    const int computer = scoreValue(pc);
    if (computer < me)
        addOneWin(table.meGamesWon);
    if (me < computer)
        addOneWin(table.pcGamesWon);
}

bool pcEntersBeforeUser(const ScoreTable& table, std::string_view my, std::string_view pc) {
    return scoreValue(my) < scoreValue(pc) && qualifies(table, pc);
}

bool userEnters(const ScoreTable& table, std::string_view my) {
    return qualifies(table, my);
}

bool pcEntersAfterUser(const ScoreTable& table, std::string_view my, std::string_view pc) {
    return scoreValue(pc) < scoreValue(my) && qualifies(table, pc);
}

void applyBeforeName(ScoreTable& table, RowHighlight& highlight, std::string_view my,
                     std::string_view pc, const std::string& date) {
    countWin(table, my, pc);
    if (pcEntersBeforeUser(table, my, pc))
        insertRow(table, highlight, std::string(kComputerName), std::string(pc), date);
}

void applyAfterName(ScoreTable& table, RowHighlight& highlight, std::string_view my,
                    std::string_view pc, const std::optional<std::string>& userName,
                    const std::string& date) {
    if (userName && userEnters(table, my))
        insertRow(table, highlight, *userName, std::string(my), date);
    // Tested only after the player's entry is in. With last rows 50 and 40, a player's 60 pushes
    // out the 40, so a computer's 45 that would have qualified before no longer does.
    if (pcEntersAfterUser(table, my, pc))
        insertRow(table, highlight, std::string(kComputerName), std::string(pc), date);
}

RowHighlight applyResult(ScoreTable& table, std::string_view my, std::string_view pc,
                         const std::optional<std::string>& userName, const std::string& date) {
    RowHighlight highlight;
    applyBeforeName(table, highlight, my, pc, date);
    applyAfterName(table, highlight, my, pc, userName, date);
    return highlight;
}

std::array<int, 2> twoPlayerEntryOrder(std::string_view first, std::string_view second) {
    if (scoreValue(first) < scoreValue(second))
        return {1, 0};
    return {0, 1};
}

RowHighlight enterTotals(ScoreTable& table, const std::vector<NamedTotal>& entries,
                         const std::string& date) {
    RowHighlight highlight;
    // Each total is tested against the table the previous entry left. With last rows 30 and 20 and
    // two totals of 30, the first replaces the 20 and the second fails to beat the new last row.
    for (const NamedTotal& entry : entries) {
        if (qualifies(table, entry.total))
            insertRow(table, highlight, entry.name, entry.total, date);
    }
    return highlight;
}

} // namespace quorvane
