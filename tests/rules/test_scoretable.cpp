// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/ScoreTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

// A table whose first rows hold the given scores, named "E0", "E1"... so a test can see where
// each entry went; the rest of the rows are empty.
ScoreTable tableWithScores(const std::vector<std::string>& scores) {
    ScoreTable table;
    for (std::size_t i = 0; i < scores.size(); ++i)
        table.rows[i] = {"E" + std::to_string(i), "old", scores[i]};
    return table;
}

// The full table used by the "loser misses after the push" cases: rows 0..13 far above,
// row 14 at 30 and row 15 at 10.
ScoreTable fullTableEndingAt30And10() {
    std::vector<std::string> scores;
    for (int i = 0; i < 14; ++i)
        scores.push_back(std::to_string(500 - i));
    scores.push_back("30");
    scores.push_back("10");
    return tableWithScores(scores);
}

std::vector<std::string> names(const ScoreTable& table) {
    std::vector<std::string> out;
    for (const auto& row : table.rows)
        out.push_back(row.name);
    return out;
}

std::vector<int> litRows(const RowHighlight& highlight) {
    std::vector<int> out;
    for (int row = 0; row < kScoreRows; ++row) {
        if (highlight.isLit(row))
            out.push_back(row);
    }
    return out;
}

TEST(ScoreTable, ClearedTableHasZeroCountersAndEmptyRows) {
    const ScoreTable table = clearedTable();
    EXPECT_EQ(table.meGamesWon, "0");
    EXPECT_EQ(table.pcGamesWon, "0");
    for (const auto& row : table.rows)
        EXPECT_EQ(row, ScoreRow{});
}

struct QualifyCase {
    const char* lastRowScore;
    const char* total;
    bool enters;
};

TEST(ScoreTable, TotalMustBeatTheLastRowStrictly) {
    const QualifyCase cases[] = {
        {"", "1", true},     // an empty row counts as 0, so any positive total enters
        {"", "0", false},    // ...and a total of 0 never does
        {"", "", false},     // an empty total is 0 too
        {"10", "10", false}, // equal is not enough
        {"10", "11", true},  //
        {"10", "9", false},  //
        {"45", "120", true}, // compared as numbers, not as texts ("45" > "120" as text)
        {"120", "45", false},
    };
    for (const auto& c : cases) {
        ScoreTable table;
        table.rows[kLastScoreRow].score = c.lastRowScore;
        EXPECT_EQ(qualifies(table, c.total), c.enters)
            << "last row " << c.lastRowScore << ", total " << c.total;
        EXPECT_EQ(userEnters(table, c.total), c.enters);
    }
}

struct InsertCase {
    std::vector<std::string> before;
    const char* score;
    int place;
};

TEST(ScoreTable, InsertRowFindsItsPlaceBelowEqualScores) {
    const InsertCase cases[] = {
        {{}, "5", 0},
        {{"50", "40", "40", "30"}, "60", 0},
        {{"50", "40", "40", "30"}, "40", 3}, // under both older 40s
        {{"50", "40", "40", "30"}, "45", 1},
        {{"50", "40", "40", "30"}, "30", 4},
        {{"50", "40", "40", "30"}, "1", 4}, // the first empty row
        {{"100", "90", "80", "70", "60", "50", "40", "30", "20", "19", "18", "17", "16", "15", "14",
          "13"},
         "14",
         15}, // goes into the last row, pushing nobody down
    };
    for (const auto& c : cases) {
        ScoreTable table = tableWithScores(c.before);
        const ScoreTable before = table;
        ASSERT_EQ(insertRow(table, "New", c.score, "today"), c.place) << "score " << c.score;
        EXPECT_EQ(table.rows[c.place], (ScoreRow{"New", "today", c.score}));
        for (int i = 0; i < c.place; ++i)
            EXPECT_EQ(table.rows[i], before.rows[i]) << "row " << i << " must not move";
        for (int i = c.place + 1; i < kScoreRows; ++i)
            EXPECT_EQ(table.rows[i], before.rows[i - 1]) << "row " << i << " moves down one";
    }
}

TEST(ScoreTable, InsertRowDropsTheLastEntryOfAFullTable) {
    ScoreTable table = fullTableEndingAt30And10();
    EXPECT_EQ(insertRow(table, "New", "31", "today"), 14);
    EXPECT_EQ(table.rows[14].name, "New");
    EXPECT_EQ(table.rows[15].name, "E14");
    EXPECT_EQ(table.rows[15].score, "30");
    for (const auto& row : table.rows)
        EXPECT_NE(row.name, "E15") << "the old last entry is gone";
}

TEST(ScoreTable, InsertRowKeepsTheScoreTextAsGiven) {
    ScoreTable table = tableWithScores({"100", "50"});
    EXPECT_EQ(insertRow(table, "Ann", "075", "1/2/2024"), 1);
    EXPECT_EQ(table.rows[1].score, "075");
}

TEST(ScoreTable, InsertRowLeavesTheTableAloneWhenNoRowIsBelow) {
    ScoreTable table = tableWithScores(std::vector<std::string>(kScoreRows, "10"));
    const ScoreTable before = table;
    RowHighlight highlight;
    EXPECT_EQ(insertRow(table, highlight, "New", "10", "today"), -1);
    EXPECT_EQ(table, before);
    EXPECT_FALSE(highlight.any());
}

struct CountCase {
    const char* my;
    const char* pc;
    const char* meBefore;
    const char* pcBefore;
    const char* meAfter;
    const char* pcAfter;
};

TEST(ScoreTable, CountWinCreditsTheWinnerOnly) {
    const CountCase cases[] = {
        {"120", "80", "3", "7", "4", "7"},
        {"80", "120", "3", "7", "3", "8"},
        {"95", "95", "3", "7", "3", "7"}, // a draw counts for nobody
        {"", "", "3", "7", "3", "7"},
        {"", "12", "3", "7", "3", "8"},                    // empty is 0
        {"9", "10", "3", "7", "3", "8"},                   // numbers, not texts: "9" > "10" as text
        {"20", "5", "", "", "1", ""},                      // an empty counter counts from 0
        {"20", "5", "x", "0", "1", "0"},                   // so does a damaged one
        {"20", "5", "2147483647", "0", "2147483647", "0"}, // no overflow on a doctored file
    };
    for (const auto& c : cases) {
        ScoreTable table;
        table.meGamesWon = c.meBefore;
        table.pcGamesWon = c.pcBefore;
        countWin(table, c.my, c.pc);
        EXPECT_EQ(table.meGamesWon, c.meAfter) << c.my << " v " << c.pc;
        EXPECT_EQ(table.pcGamesWon, c.pcAfter) << c.my << " v " << c.pc;
    }
}

struct ResultCase {
    const char* what;
    ScoreTable before;
    const char* my;
    const char* pc;
    std::vector<std::string> namesAfter; // first rows only; the rest are checked unchanged
    std::vector<int> lit;
    const char* meWon;
    const char* pcWon;
};

TEST(ScoreTable, ApplyResultEntersTheWinnerFirstThenTheLoserIfStillGoodEnough) {
    const auto full = fullTableEndingAt30And10();
    auto fullNames = [&](int place, const char* name) {
        auto out = names(full);
        out.insert(out.begin() + place, name);
        out.pop_back();
        return out;
    };
    const ResultCase cases[] = {
        {"user wins, both enter an empty table",
         clearedTable(),
         "100",
         "80",
         {"Ann", "PC"},
         {0, 1},
         "1",
         "0"},
        {"computer wins, both enter", clearedTable(), "80", "100", {"PC", "Ann"}, {0, 1}, "0", "1"},
        {"user lost but still enters",
         tableWithScores({"200", "50"}),
         "60",
         "300",
         {"PC", "E0", "Ann", "E1"},
         {0, 2},
         "0",
         "1"},
        {"user wins 50, computer's 20 misses after the push",
         full,
         "50",
         "20",
         fullNames(14, "Ann"),
         {14},
         "1",
         "0"},
        {"computer wins 50, user's 20 misses after the push",
         full,
         "20",
         "50",
         fullNames(14, "PC"),
         {14},
         "0",
         "1"},
        {"a draw enters no computer total", clearedTable(), "40", "40", {"Ann", ""}, {0}, "0", "0"},
        {"nobody beats an equal last row",
         tableWithScores(std::vector<std::string>(16, "40")),
         "40",
         "30",
         names(tableWithScores(std::vector<std::string>(16, "40"))),
         {},
         "1",
         "0"},
        {"zero totals never enter", clearedTable(), "0", "0", {"", ""}, {}, "0", "0"},
        {"equal scores go below older ones",
         tableWithScores({"90", "70", "70", "10"}),
         "70",
         "90",
         {"E0", "PC", "E1", "E2", "Ann", "E3"},
         {1, 4},
         "0",
         "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScoreTable table = c.before;
        table.meGamesWon = "0";
        table.pcGamesWon = "0";
        const RowHighlight highlight = applyResult(table, c.my, c.pc, "Ann", "today");
        const auto after = names(table);
        for (std::size_t i = 0; i < c.namesAfter.size(); ++i)
            EXPECT_EQ(after[i], c.namesAfter[i]) << "row " << i;
        EXPECT_EQ(litRows(highlight), c.lit);
        for (const int row : c.lit) {
            EXPECT_EQ(table.rows[row].date, "today");
            EXPECT_EQ(table.rows[row].score, table.rows[row].name == "Ann" ? c.my : c.pc);
        }
        EXPECT_EQ(table.meGamesWon, c.meWon);
        EXPECT_EQ(table.pcGamesWon, c.pcWon);
    }
}

// The screen walks the steps one by one with a name entry in between; each predicate must see
// the table as the previous step left it.
TEST(ScoreTable, StepPredicatesReadTheTableAfresh) {
    ScoreTable table = fullTableEndingAt30And10();
    EXPECT_TRUE(qualifies(table, "20")) << "20 beats the 10 in row 15 before the update";
    EXPECT_FALSE(pcEntersBeforeUser(table, "50", "20")) << "the user won";
    ASSERT_TRUE(userEnters(table, "50"));
    insertRow(table, "Ann", "50", "today");
    EXPECT_FALSE(pcEntersAfterUser(table, "50", "20")) << "row 15 now holds 30";

    ScoreTable empty;
    EXPECT_TRUE(pcEntersBeforeUser(empty, "10", "20"));
    EXPECT_FALSE(pcEntersAfterUser(empty, "10", "20")) << "a computer win enters before";
    EXPECT_FALSE(pcEntersBeforeUser(empty, "20", "20")) << "not after a draw";
    EXPECT_FALSE(pcEntersAfterUser(empty, "20", "20")) << "not after a draw";
}

TEST(RowHighlight, TheLightMovesWithItsEntry) {
    ScoreTable table = tableWithScores({"90", "50", "10"});
    RowHighlight highlight;
    EXPECT_EQ(insertRow(table, highlight, "First", "40", "today"), 2);
    EXPECT_EQ(litRows(highlight), std::vector<int>{2});
    // A later, better entry pushes the first one down a row: its light goes with it.
    EXPECT_EQ(insertRow(table, highlight, "Second", "60", "today"), 1);
    EXPECT_EQ(litRows(highlight), (std::vector<int>{1, 3}));
    EXPECT_EQ(table.rows[3].name, "First");
    // An entry below the lit ones leaves their lights where they are.
    EXPECT_EQ(insertRow(table, highlight, "Third", "5", "today"), 5);
    EXPECT_EQ(litRows(highlight), (std::vector<int>{1, 3, 5}));
}

TEST(RowHighlight, AnEntryPushedOffTheTableTakesItsLightAlong) {
    RowHighlight highlight;
    highlight.inserted(15);
    highlight.inserted(0);
    EXPECT_EQ(litRows(highlight), std::vector<int>{0});
    highlight.inserted(15);
    EXPECT_EQ(litRows(highlight), (std::vector<int>{0, 15}));
    highlight.inserted(-1); // nothing was inserted
    EXPECT_EQ(litRows(highlight), (std::vector<int>{0, 15}));
    EXPECT_FALSE(highlight.isLit(16));
}

// Two players at one table: the winner's total goes in first, the other's is then compared
// with the table as the winner's entry left it, and neither counter moves.
TEST(ScoreTable, TwoPlayersEnterUnderTheirOwnNamesWinnerFirst) {
    const struct {
        const char* first;
        const char* second;
        std::vector<std::string> expectedNames; // rows 13 to 15 afterwards
        std::vector<int> lit;
    } cases[] = {
        // The second player won: Bo enters first and pushes the 30 into row 15, which
        // Ann's 20 then no longer beats (it beat the 10 that stood there before).
        {"20", "50", {"E13", "Bo", "E14"}, {14}},
        // The first player won, the same way round.
        {"50", "20", {"E13", "Ann", "E14"}, {14}},
        // Both beat row 14: both go in, the winner above.
        {"40", "35", {"E13", "Ann", "Bo"}, {14, 15}},
        // A draw: the first player's total is considered first and goes above.
        {"35", "35", {"E13", "Ann", "Bo"}, {14, 15}},
        // Neither beats row 15.
        {"10", "0", {"E13", "E14", "E15"}, {}},
    };
    for (const auto& c : cases) {
        ScoreTable table = fullTableEndingAt30And10();
        std::vector<NamedTotal> entries;
        const std::array<std::string, 2> named{"Ann", "Bo"};
        const std::array<std::string, 2> totals{c.first, c.second};
        for (const int seat : twoPlayerEntryOrder(c.first, c.second))
            entries.push_back({named[seat], totals[seat]});
        const RowHighlight highlight = enterTotals(table, entries, "today");
        const std::vector<std::string> all = names(table);
        EXPECT_EQ(std::vector<std::string>(all.begin() + 13, all.end()), c.expectedNames)
            << c.first << " v " << c.second;
        EXPECT_EQ(litRows(highlight), c.lit) << c.first << " v " << c.second;
        EXPECT_EQ(table.meGamesWon, "0");
        EXPECT_EQ(table.pcGamesWon, "0");
    }
}

} // namespace
} // namespace quorvane
