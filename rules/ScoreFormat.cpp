// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/ScoreFormat.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace quorvane {

namespace {

// Two counters and three texts for each of the 16 rows.
constexpr int kValueCount = 2 + 3 * kScoreRows;

constexpr std::string_view kLineEnd = "\r\n";
// Each of these characters ends a value. Blanks are not among them, so the unquoted text "3 ,5"
// gives "3 " with its trailing blank.
constexpr std::string_view kDelimiters = ",\r\n";

// The reader closes a value at the next double quote, so one left inside would cut the value short
// there when read back.
void appendQuoted(std::string& out, std::string_view value) {
    out += '"';
    for (const char c : value)
        out += c == '"' ? '\'' : c;
    out += '"';
}

void appendLine(std::string& out, std::initializer_list<std::string_view> values) {
    bool first = true;
    for (const auto value : values) {
        if (!first)
            out += ',';
        first = false;
        appendQuoted(out, value);
    }
    out += kLineEnd;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Hands out the values of a score text one by one. Every value taken moves past at least one
// character, so reading always comes to an end.
class ValueReader {
public:
    explicit ValueReader(std::string_view text) : text_(text) {}

    // Empty means that only blanks, or nothing, were left. A delimiter met at once gives an empty
    // value, so a blank line takes up one slot, while text that ends right after a comma gives no
    // further value.
    std::optional<std::string> next() {
        while (pos_ < text_.size() && isBlank(text_[pos_]))
            ++pos_;
        if (pos_ >= text_.size())
            return std::nullopt;
        std::string_view value;
        if (text_[pos_] == '"') {
            const auto open = pos_ + 1;
            const auto close = std::min(text_.find('"', open), text_.size());
            value = text_.substr(open, close - open);
            // Without a closing quote, close is already the text's size and close + 1 would pass
            // the end. For "ab"x,c close is 3, the search from 4 finds the comma at 5, and the
            // next value starts at 6.
            pos_ = std::min(close + 1, text_.size());
            pos_ = std::min(text_.find_first_of(kDelimiters, pos_), text_.size());
        } else {
            const auto end = std::min(text_.find_first_of(kDelimiters, pos_), text_.size());
            value = text_.substr(pos_, end - pos_);
            pos_ = end;
        }
        skipDelimiter();
        return std::string(value);
    }

private:
    // A "\r\n" pair must go as one delimiter, or the '\n' would be read as an extra empty value
    // and shift all later ones by a slot.
    void skipDelimiter() {
        if (pos_ >= text_.size())
            return;
        const char c = text_[pos_++];
        if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n')
            ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five bytes it leaves undefined
// keep their Latin-1 (control) code points, as Windows itself converts them.
constexpr std::array<char16_t, 32> kCp1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes at most three bytes, so code must be below 0x10000, as every code point from fromCp1252
// is. 0xE9 becomes C3 A9, and 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string fromCp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // Where char is signed, a byte from 0x80 up would be negative and miss the range test
        // below.
        const auto byte = static_cast<std::uint8_t>(c);
        appendUtf8(out, byte >= 0x80 && byte <= 0x9F ? kCp1252High[byte - 0x80] : byte);
    }
    return out;
}

// Well-formed UTF-8 only: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes) {
    const auto at = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t lead = at(i);
        std::size_t length = 0;
        std::uint8_t low = 0x80, high = 0xBF; // range of the second byte
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After E0 a lower second byte would be an overlong form of a code below 0x800; after
            // ED a higher one would start a surrogate.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // The length test must come first, since it keeps at(i + 1) and the loop below within the
        // text.
        if (bytes.size() - i < length || at(i + 1) < low || at(i + 1) > high)
            return false;
        for (std::size_t k = 2; k < length; ++k) {
            if (at(i + k) < 0x80 || at(i + k) > 0xBF)
                return false;
        }
        i += length;
    }
    return true;
}

} // namespace

std::string writeScoreText(const ScoreTable& table) {
    std::string out;
    appendLine(out, {table.meGamesWon, table.pcGamesWon});
    for (const auto& row : table.rows)
        appendLine(out, {row.name, row.date, row.score});
    return out;
}

ScoreTable readScoreText(std::string_view text) {
    ScoreTable table = clearedTable();
    // Pointers into the local table in file order, the same order writeScoreText uses. Row 0 takes
    // slots 2 to 4 and row 15 takes 47 to 49, which fills the array exactly.
    std::array<std::string*, kValueCount> slots{};
    slots[0] = &table.meGamesWon;
    slots[1] = &table.pcGamesWon;
    for (int r = 0; r < kScoreRows; ++r) {
        slots[2 + 3 * r] = &table.rows[r].name;
        slots[3 + 3 * r] = &table.rows[r].date;
        slots[4 + 3 * r] = &table.rows[r].score;
    }
    ValueReader reader(text);
    // Running out of values leaves the remaining slots as clearedTable set them; values beyond the
    // last slot are never read.
    for (auto* slot : slots) {
        auto value = reader.next();
        if (!value)
            break;
        *slot = std::move(*value);
    }
    return table;
}

std::string scoreBytesToText(std::string_view bytes) {
    // The mark is itself valid UTF-8, so if kept it would stand before the first quote and make
    // that value read as unquoted.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    // The choice is made for the whole text: one malformed sequence converts every byte. A legacy
    // E9 followed by a quote (0x22) fails the second-byte test and comes out as C3 A9.
    return isValidUtf8(bytes) ? std::string(bytes) : fromCp1252(bytes);
}

} // namespace quorvane
