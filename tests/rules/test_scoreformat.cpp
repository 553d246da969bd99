// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/ScoreFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>

namespace quorvane {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

// Visits the values in file order: two counters, then name, date and score of each row, 50 in all.
// Table is deduced with its constness, so a const table hands out read-only strings while a
// mutable one lets fn change them in place.
template <typename Table, typename Fn> void forEachValue(Table& table, Fn fn) {
    fn(table.meGamesWon);
    fn(table.pcGamesWon);
    for (auto& row : table.rows) {
        fn(row.name);
        fn(row.date);
        fn(row.score);
    }
}

// Spells out the expected file by hand instead of calling the writer, so the byte comparison has
// an independent side. Empty values still get their quotes, and each line ends in a carriage
// return and a line feed.
std::string clearedFileText() {
    std::string text = "\"0\",\"0\"\r\n";
    for (int i = 0; i < kScoreRows; ++i)
        text += "\"\",\"\",\"\"\r\n";
    return text;
}

// Every awkward kind of text in one table: commas, blanks at either end, non-ASCII names, a
// single quote, a line break typed into a name, empty values here and there.
ScoreTable awkwardTable() {
    ScoreTable table;
    table.meGamesWon = "12";
    table.pcGamesWon = "345";
    // No value here may hold a double quote, since the writer would change it and the tests that
    // expect this table back unchanged would fail. Only one value may hold a line break, because
    // the one-line test counts the line feeds that remain.
    const ScoreRow rows[kScoreRows] = {
        {"Smith, John", "03/12/2024", "412"},
        {"Zoë", "2024-12-03", "300"},
        {"Łukasz Żółw", "3.12.2024", "251"},
        {"李小龙", "2024/12/03", "250"},
        {"  padded  ", " 1/1/2000 ", "200"},
        {"O'Brien", "", "150"},
        {"", "no name", "140"},
        {"a,b,,c,", ",", "130"},
        {"two\r\nlines", "x", "120"},
        {"€uro “quotes”", "12 déc. 2024", "110"},
        {"PC", "5/5/05", "100"},
        {"\t tab", "d", ""},
        {"", "", ""},
        {"x", "", "7"},
        {"", "", ""},
        {"last", "row", "1"},
    };
    std::copy(std::begin(rows), std::end(rows), table.rows.begin());
    return table;
}

TEST(ScoreFormat, ClearedTableIsWrittenByteForByte) {
    EXPECT_EQ(writeScoreText(clearedTable()), clearedFileText());
}

TEST(ScoreFormat, WrittenLinesHoldQuotedValuesAndNothingElse) {
    ScoreTable table;
    table.meGamesWon = "3";
    table.pcGamesWon = "5";
    table.rows[0] = {"Ann", "12/03/2024", "212"};
    const std::string text = writeScoreText(table);
    EXPECT_TRUE(
        text.starts_with("\"3\",\"5\"\r\n\"Ann\",\"12/03/2024\",\"212\"\r\n\"\",\"\",\"\"\r\n"));
    // One line for the counters and sixteen for the rows; no value in this table has a line break
    // of its own to add to the count.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 17);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 17);
    EXPECT_TRUE(text.ends_with("\"\",\"\",\"\"\r\n"));
}

TEST(ScoreFormat, EveryTextComesBackInItsPlace) {
    const ScoreTable table = awkwardTable();
    EXPECT_EQ(readScoreText(writeScoreText(table)), table);
    EXPECT_EQ(readScoreText(writeScoreText(clearedTable())), clearedTable());
}

TEST(ScoreFormat, DoubleQuoteInANameIsWrittenAsASingleQuote) {
    ScoreTable table;
    table.rows[0] = {"The \"Ace\"", "today", "99"};
    // Quotes are replaced one for one, so a lone quote becomes one single quote and two become
    // two. Left as they were, they would end the value early when read back.
    table.rows[1] = {"\"", "\"\"", "98"};
    table.rows[2] = {"Bob", "today", "97"};
    const ScoreTable back = readScoreText(writeScoreText(table));
    EXPECT_EQ(back.rows[0], (ScoreRow{"The 'Ace'", "today", "99"}));
    EXPECT_EQ(back.rows[1], (ScoreRow{"'", "''", "98"}));
    EXPECT_EQ(back.rows[2], (ScoreRow{"Bob", "today", "97"})) << "the rows after it stay whole";
}

// Builds the table a reader should produce from the first values of a text.
ScoreTable expectTable(std::string me, std::string pc, std::vector<ScoreRow> rows = {}) {
    ScoreTable table;
    table.meGamesWon = std::move(me);
    table.pcGamesWon = std::move(pc);
    // Rows not given stay empty. The copy has no bounds check, so rows must not hold more than
    // kScoreRows entries.
    std::copy(rows.begin(), rows.end(), table.rows.begin());
    return table;
}

struct ReadCase {
    const char* what;
    // A std::string and not a char pointer, so that the case with a NUL byte keeps the text behind
    // it.
    std::string text;
    ScoreTable expected;
};

TEST(ScoreFormat, ReaderTakesValuesInOrderWhateverTheLayout) {
    // Values are assigned purely by position, and commas and line ends separate them equally. A
    // counter that is never reached stays "0", but one that is read as empty becomes "". So "1"
    // with a comma at the very end leaves the second counter at "0", while "1" followed by an
    // empty line sets it to "", and "A" is then the first name. Row values that are never reached
    // stay empty.
    const ReadCase cases[] = {
        {"empty file", "", clearedTable()},
        {"counters only, no line end", "\"7\",\"9\"", expectTable("7", "9")},
        {"one counter only", "\"7\"\r\n", expectTable("7", "0")},
        {"ends inside a row", "\"7\",\"9\"\r\n\"Ann\",\"1/2/2024\"\r\n",
         expectTable("7", "9", {{"Ann", "1/2/2024", ""}})},
        {"ends inside an unclosed quote", "\"7\",\"9\"\r\n\"Ann\",\"1/2/2024\",\"21",
         expectTable("7", "9", {{"Ann", "1/2/2024", "21"}})},
        {"blanks before values", "  \"7\" ,\t\"9\"\r\n   \"Ann\",  \"d\", 12\r\n",
         expectTable("7", "9", {{"Ann", "d", "12"}})},
        {"unquoted values", "7,9\r\nAnn Lee,d,12\r\n",
         expectTable("7", "9", {{"Ann Lee", "d", "12"}})},
        {"text after a closing quote is dropped", "\"7\"junk,\"9\"\r\n\"Ann\"x y,\"d\",\"5\"z\r\n",
         expectTable("7", "9", {{"Ann", "d", "5"}})},
        {"rows need not sit on lines of their own",
         "\"1\",\"2\",\"A\"\r\n\"d\",\"3\",\"B\",\"e\"\r\n",
         expectTable("1", "2", {{"A", "d", "3"}, {"B", "e", ""}})},
        {"line feeds alone end lines too", "\"1\",\"2\"\n\"A\",\"d\",\"3\"\n",
         expectTable("1", "2", {{"A", "d", "3"}})},
        {"a lone carriage return ends a line", "\"1\"\r\"2\"\r\"A\"",
         expectTable("1", "2", {{"A", "", ""}})},
        {"an empty line is an empty value", "\"1\"\r\n\r\n\"A\"",
         expectTable("1", "", {{"A", "", ""}})},
        {"a comma at the very end adds nothing", "\"1\",", expectTable("1", "0")},
        {"empty values between commas", "\"1\",,\"A\",,\"3\"",
         expectTable("1", "", {{"A", "", "3"}})},
        {"NUL bytes are just characters", "\"1\",\"2\"\r\n\"A\0B\",\"d\",\"3\""s,
         expectTable("1", "2", {{"A\0B"s, "d", "3"}})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readScoreText(c.text), c.expected) << c.what;
}

TEST(ScoreFormat, AllValuesOnOneLineReadTheSameAsSeventeenLines) {
    const ScoreTable table = awkwardTable();
    std::string text = writeScoreText(table);
    // Only the line ends between values: the name with a line break inside keeps its own.
    std::string oneLine;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Matches a closing quote, a line end and the next opening quote. The break inside the
        // name follows a letter and the last line end has nothing after it, so neither matches,
        // and these are the two line feeds counted below.
        if (text.compare(i, 3, "\"\r\n") == 0 && i + 3 < text.size() && text[i + 3] == '"') {
            oneLine += "\",";
            // Together with the loop's own step this passes the three matched characters, leaving
            // the opening quote to be copied next.
            i += 2;
        } else {
            oneLine += text[i];
        }
    }
    ASSERT_EQ(std::count(oneLine.begin(), oneLine.end(), '\n'), 2) << "two line ends left";
    EXPECT_EQ(readScoreText(oneLine), table);
}

TEST(ScoreFormat, NoMoreThanFiftyValuesAreTaken) {
    const ScoreTable table = awkwardTable();
    EXPECT_EQ(readScoreText(writeScoreText(table) + "\"extra\",\"values\",\"here\"\r\n"), table);

    std::string sixty;
    for (int i = 1; i <= 60; ++i)
        sixty += std::to_string(i) + ",";
    const ScoreTable read = readScoreText(sixty);
    EXPECT_EQ(read.meGamesWon, "1");
    // Two counters and fifteen full rows take 47 values, so the last row gets 48, 49 and 50, and
    // the numbers from 51 on are ignored.
    EXPECT_EQ(read.rows[15].score, "50");
}

// The reader must get through anything a damaged, edited or foreign file can hold. Each value
// it returns is a piece of the input, and a complete file followed by anything reads as the
// complete file alone.
TEST(ScoreFormat, RandomAndMutatedTextsAlwaysGiveAWholeTable) {
    // The fixed seed makes a failure repeat on the next run with the same standard library.
    std::mt19937 rng(20240603);
    const std::string valid = writeScoreText(awkwardTable());
    // Repeated characters are drawn more often, which favours quotes, commas and line ends. The sv
    // suffix keeps the final NUL as part of the alphabet; a plain char pointer would lose it.
    constexpr std::string_view kAlphabet = "\"\"\"\",,,,\r\n\r\n \t ab1Z\xC3\xA9\0"sv;
    const auto randomChar = [&] {
        // One draw in four is any byte at all, the rest come from the alphabet.
        return std::uniform_int_distribution<int>(0, 3)(rng) == 0
                   ? static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng))
                   : kAlphabet[std::uniform_int_distribution<std::size_t>(0, kAlphabet.size() -
                                                                                 1)(rng)];
    };
    const auto randomText = [&](std::size_t maxLength) {
        std::string text(std::uniform_int_distribution<std::size_t>(0, maxLength)(rng), ' ');
        for (auto& c : text)
            c = randomChar();
        return text;
    };
    // Takes its text by value, so the valid file stays intact for the later rounds.
    const auto mutate = [&](std::string text) {
        const int edits = std::uniform_int_distribution<int>(1, 8)(rng);
        // The check for an empty text must come before each edit: a cut at position 0 can empty
        // it, and size() - 1 would then wrap around to a huge index.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const auto at = std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(rng);
            switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
            case 0:
                text[at] = randomChar();
                break;
            case 1:
                text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), randomChar());
                break;
            case 2:
                text.erase(at, 1);
                break;
            default:
                text.resize(at);
                break;
            }
        }
        return text;
    };

    for (int i = 0; i < 6000; ++i) {
        // Even rounds damage a valid file and odd ones use random text. Of the odd rounds, those
        // divisible by three, such as 3 and 9, may reach 2000 characters and the others 120.
        const std::string text = i % 2 == 0 ? mutate(valid) : randomText(i % 3 == 0 ? 2000 : 120);
        const ScoreTable table = readScoreText(text);

        forEachValue(table, [&](const std::string& value) {
            // A counter that was never reached holds "0" without the text containing one, so that
            // value is exempt. An empty value is found in any text. A failed ASSERT leaves only
            // this lambda, not the whole test.
            if (value != "0") {
                ASSERT_NE(text.find(value), std::string::npos) << "a value not in the text";
            }
        });
        // What was read can be written and read again without changing, but for the double
        // quotes an unquoted value may hold, which the writer turns into single quotes.
        ScoreTable expected = table;
        forEachValue(expected, [](std::string& value) { std::ranges::replace(value, '"', '\''); });
        ASSERT_EQ(readScoreText(writeScoreText(table)), expected);

        ASSERT_EQ(readScoreText(valid + text), awkwardTable()) << "values past the 50th taken";
    }
}

struct BytesCase {
    const char* what;
    std::string bytes;
    std::string text;
};

TEST(ScoreFormat, LegacyCodePageBytesBecomeUtf8) {
    // The choice is made for the whole input: valid UTF-8 is kept, apart from a leading byte-order
    // mark, and otherwise each byte is converted on its own as Windows-1252. In the stray byte
    // case C3 AB alone would be one letter, but the E9 after it has no continuation, so C3 and AB
    // become two separate characters. Some literals are split because a hex escape would swallow a
    // following B as another digit.
    const BytesCase cases[] = {
        {"plain ASCII", "\"Ann\",\"1/2/24\"", "\"Ann\",\"1/2/24\""},
        {"valid UTF-8 stays", "Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x8E\xB2",
         "Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x8E\xB2"},
        {"Latin letters", "Zo\xEB M\xFCller",
         "Zo\xC3\xAB M\xC3\xBC"
         "ller"},
        {"the 0x80-0x9F block",
         "\x80\x8A\x93"
         "Bob\x94\x9F",
         "\xE2\x82\xAC\xC5\xA0\xE2\x80\x9C"
         "Bob\xE2\x80\x9D\xC5\xB8"},
        {"bytes Windows leaves undefined", "\x81\x8D\x8F\x90\x9D",
         "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        {"one stray byte makes the whole file legacy", "\xC3\xAB \xE9",
         "\xC3\x83\xC2\xAB \xC3\xA9"},
        {"overlong form is not UTF-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"nor is a longer overlong form", "\xE0\x80\xAF", "\xC3\xA0\xE2\x82\xAC\xC2\xAF"},
        {"surrogate is not UTF-8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"cut-off sequence is not UTF-8", "ab\xC3", "ab\xC3\x83"},
        {"byte-order mark dropped", "\xEF\xBB\xBF\"1\"", "\"1\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scoreBytesToText(c.bytes), c.text) << c.what;
}

} // namespace
} // namespace quorvane
