// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/DiceRecord.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace quorvane {

namespace {

// Keeps, for each side, a tally of the holds thrown from and a tally of the hands that came of
// them. addThrow raises both tallies together, so their sums agree, and fromText refuses a text in
// which they do not. The expected counts come from the hold tally alone, weighted by categoryWays,
// while throws and points read the hand tally. Holds go by the tables' numbering in memory and by
// their faces in the text, so holdText and holdNamed must stay each other's inverse.
constexpr std::string_view kHeader = "quorvane-dice";
constexpr int kVersion = 1;
constexpr std::array<std::string_view, 2> kSideNames{"me", "pc"};

// A hold of three dice leaves 36 outcomes for the other two, so each counts 216 times to fill
// 7776. Different final hands of one category add up in the same slot.
std::array<CategoryWays, kThrowHolds> workOutCategoryWays() {
    const Tables& t = tables();
    std::array<CategoryWays, kThrowHolds> ways{};
    for (int hold = 0; hold < kThrowHolds; ++hold)
        for (const Final& final : t.finalsOf(hold))
            ways[hold][t.category[final.hand]] += std::int64_t{final.ways} * t.holdScale[hold];
    return ways;
}

// An empty result means a refused line; an empty line gives the same, and fromText turns both away
// by their word count.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        // For the last word find gives npos, cut here to the line's end. `at` then lands one past
        // the size, so the check below fires only for a trailing blank: "me" passes, "me " does
        // not.
        const std::size_t end = std::min(line.find(' ', at), line.size());
        if (end == at)
            return {}; // two blanks in a row, or one at the start: not this program's text
        words.push_back(line.substr(at, end - at));
        at = end + 1;
        if (at == line.size())
            return {}; // a blank at the end
    }
    return words;
}

std::optional<std::int64_t> countOf(std::string_view word) {
    std::int64_t n = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), n);
    // Comparing `end` refuses a number with something after it, such as "12x"; the last test
    // refuses leading zeros, such as "05", but lets a plain "0" through.
    if (error != std::errc{} || end != word.data() + word.size() || n < 0 ||
        n > DiceRecord::kMaxCount || (word.size() > 1 && word[0] == '0'))
        return std::nullopt;
    return n;
}

// "-" for no dice, else the held faces as digits, lowest first.
std::optional<int> holdNamed(std::string_view word) {
    Counts held{};
    if (word != "-") {
        if (word.empty() || word.size() > 4)
            return std::nullopt;
        // Starting from '1' lets the one comparison refuse both falling digits and characters
        // below '1'.
        char previous = '1';
        for (const char c : word) {
            if (c < previous || c > '6')
                return std::nullopt;
            ++held[c - '1'];
            previous = c;
        }
    }
    const int hold = tables().holdIndex(held);
    return hold < kThrowHolds ? std::optional(hold) : std::nullopt;
}

// The faces of each hold, by the tables' numbering.
const std::array<Counts, kThrowHolds>& heldFaces() {
    static const std::array<Counts, kThrowHolds> faces = [] {
        std::array<Counts, kThrowHolds> all{};
        constexpr int kCountings = 6 * 6 * 6 * 6 * 6 * 6; // 0..5 dice of each face
        // Each code is read as six base-6 digits, lowest face first: 38 is 2 + 0 * 6 + 1 * 36, so
        // two Nines and one Jack.
        for (int code = 0; code < kCountings; ++code) {
            Counts counts{};
            int dice = 0;
            for (int f = 0, rest = code; f < kFaceCount; ++f, rest /= 6)
                dice += counts[f] = rest % 6;
            // Must come before the lookup: many countings have more than five dice and are no
            // hold, and holds of exactly five are numbered past the end of this array.
            if (dice < 5)
                all[tables().holdIndex(counts)] = counts;
        }
        return all;
    }();
    return faces;
}

std::string holdText(int hold) {
    std::string text;
    const Counts& counts = heldFaces()[hold];
    for (int f = 0; f < kFaceCount; ++f)
        text.append(static_cast<std::size_t>(counts[f]), static_cast<char>('1' + f));
    return text.empty() ? "-" : text;
}

} // namespace

// Worked out on the first call and kept, so the reference stays valid. `hold` must be 0 to
// kThrowHolds - 1; it is not checked.
const CategoryWays& categoryWays(int hold) {
    static const std::array<CategoryWays, kThrowHolds> ways = workOutCategoryWays();
    return ways[hold];
}

bool DiceRecord::addThrow(Side side, const std::array<bool, 5>& held, const Dice& after) {
    const Counts kept = countsOf(after, held);
    const int hold = tables().holdIndex(kept);
    // Leaves before either tally is touched, so a refused throw changes nothing.
    if (hold >= kThrowHolds)
        return false;
    SideRecord& record = of(side);
    ++record.fromHold[hold];
    ++record.made[categoryIndex(evaluateHand(after).category)];
    return true;
}

DiceRecord& DiceRecord::operator+=(const DiceRecord& other) {
    for (std::size_t s = 0; s < sides_.size(); ++s) {
        for (int c = 0; c < kCategories; ++c)
            sides_[s].made[c] += other.sides_[s].made[c];
        for (int h = 0; h < kThrowHolds; ++h)
            sides_[s].fromHold[h] += other.sides_[s].fromHold[h];
    }
    return *this;
}

std::int64_t DiceRecord::throws(Side side) const {
    std::int64_t n = 0;
    for (const std::int64_t m : of(side).made)
        n += m;
    return n;
}

std::int64_t DiceRecord::made(Side side, Category category) const {
    return of(side).made[categoryIndex(category)];
}

std::int64_t DiceRecord::throwsFrom(Side side, int hold) const {
    return of(side).fromHold[hold];
}

// Ten throws of all five dice give 10 * 6 = 60 for five of a kind, as 6 of the 7776 ways make it;
// expected() turns that into about 0.0077.
std::int64_t DiceRecord::expectedIn7776ths(Side side, Category category) const {
    std::int64_t sum = 0;
    for (int h = 0; h < kThrowHolds; ++h)
        sum += of(side).fromHold[h] * categoryWays(h)[categoryIndex(category)];
    return sum;
}

double DiceRecord::expected(Side side, Category category) const {
    return double(expectedIn7776ths(side, category)) / double(kThrows);
}

std::int64_t DiceRecord::points(Side side) const {
    std::int64_t sum = 0;
    for (int c = 0; c < kCategories; ++c)
        sum += of(side).made[c] * pointsOf(categoryAt(c));
    return sum;
}

// The made line is written even when all its counts are zero, because fromText requires one for
// each side.
std::string DiceRecord::toText() const {
    std::string text = std::string(kHeader) + ' ' + std::to_string(kVersion) + '\n';
    for (std::size_t s = 0; s < sides_.size(); ++s) {
        const std::string side(kSideNames[s]);
        text += side + " made";
        for (const std::int64_t n : sides_[s].made)
            text += ' ' + std::to_string(n);
        text += '\n';
        for (int h = 0; h < kThrowHolds; ++h)
            if (sides_[s].fromHold[h] > 0)
                text += side + " held " + holdText(h) + ' ' +
                        std::to_string(sides_[s].fromHold[h]) + '\n';
    }
    return text;
}

// Reads the lines first, then checks the tallies against each other. After the header the lines
// may come in any order.
std::optional<DiceRecord> DiceRecord::fromText(std::string_view text) {
    DiceRecord record;
    std::array<bool, 2> madeSeen{};
    std::array<std::array<bool, kThrowHolds>, 2> holdSeen{};
    bool headerSeen = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt; // every line ends, the last one too: a cut-off text is refused
        // The words point into the caller's text; remove_prefix only moves the view, so they stay
        // valid.
        const std::vector<std::string_view> words = wordsOf(text.substr(0, end));
        text.remove_prefix(end + 1);
        if (!headerSeen) {
            if (words.size() != 2 || words[0] != kHeader || words[1] != std::to_string(kVersion))
                return std::nullopt;
            headerSeen = true;
            continue;
        }
        if (words.size() < 2)
            return std::nullopt;
        const auto side = std::find(kSideNames.begin(), kSideNames.end(), words[0]);
        if (side == kSideNames.end())
            return std::nullopt;
        const auto s = static_cast<std::size_t>(side - kSideNames.begin());
        SideRecord& into = record.sides_[s];
        // A second made line for the same side fails this test and ends in the refusal below.
        if (words[1] == "made" && words.size() == 2 + kCategories && !madeSeen[s]) {
            madeSeen[s] = true;
            for (int c = 0; c < kCategories; ++c) {
                const std::optional<std::int64_t> n = countOf(words[2 + c]);
                if (!n)
                    return std::nullopt;
                into.made[c] = *n;
            }
        } else if (words[1] == "held" && words.size() == 4) {
            const std::optional<int> hold = holdNamed(words[2]);
            const std::optional<std::int64_t> n = countOf(words[3]);
            // Zero is refused because toText leaves such holds out.
            if (!hold || !n || *n == 0 || holdSeen[s][*hold])
                return std::nullopt;
            holdSeen[s][*hold] = true;
            into.fromHold[*hold] = *n;
        } else {
            return std::nullopt;
        }
    }
    if (!headerSeen || !madeSeen[0] || !madeSeen[1])
        return std::nullopt;
    for (const Side side : kSides) {
        std::int64_t fromHolds = 0;
        // Cannot overflow: each count is at most kMaxCount and there are only 210 holds of up to
        // four dice.
        for (const std::int64_t n : record.of(side).fromHold)
            fromHolds += n;
        if (fromHolds != record.throws(side) || fromHolds > kMaxCount)
            return std::nullopt;
        // No more hands of a kind than there were throws that could make it.
        for (int c = 0; c < kCategories; ++c) {
            // Example: a hold of a Nine and an Ace can never become a straight, so a side that
            // threw only from there may not claim one.
            std::int64_t couldMake = 0;
            for (int h = 0; h < kThrowHolds; ++h)
                if (categoryWays(h)[c] > 0)
                    couldMake += record.of(side).fromHold[h];
            if (record.of(side).made[c] > couldMake)
                return std::nullopt;
        }
    }
    return record;
}

} // namespace quorvane
