// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dice's own record: every hand thrown at the table, by category, beside what fair dice
// would have made of the same holds.
//
// A throw's chances depend only on the faces held before it, so the record keeps, per side,
// how many throws were made from each hold (a multiset of 0 to 4 faces; holding all five is no
// throw) and how many hands of each category came of them. The expected count of a category
// follows exactly from the holds: a throw from a hold of h dice makes it in a whole number of
// the 6^(5 - h) ways its other dice can fall, that is in a whole number of 7776ths, so the
// expectation is kept as an integer count of 7776ths and never rounded, however many
// matches are added up.

#include "rules/Faces.h"
#include "rules/Hand.h"
#include "rules/HandTables.h"
#include "rules/Round.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// The real categories are numbered as in the tables, Ace high (0) to five of a kind (7).
inline constexpr int categoryIndex(Category category) {
    return static_cast<int>(category) - static_cast<int>(Category::AceHigh);
}
inline constexpr Category categoryAt(int index) {
    return static_cast<Category>(index + static_cast<int>(Category::AceHigh));
}

// The holds a throw can start from: 0 to 4 dice. The tables number them first, before the
// holds of all five dice.
inline constexpr int kThrowHolds = Tables::kHolds - Tables::kHands;

// In how many of the 7776 equally likely ways a throw from this hold makes each category.
using CategoryWays = std::array<std::int64_t, kCategories>;
const CategoryWays& categoryWays(int hold);

class DiceRecord {
public:
    // The largest count the record's text may hold: far beyond any player's lifetime, and
    // small enough that an expectation in 7776ths over every hold fits 64 bits.
    static constexpr std::int64_t kMaxCount = 1'000'000'000'000;

    // Counts one throw: `held` dice were kept, so their faces are the ones `after` shows, and
    // the others were thrown. A hold of all five dice throws nothing and counts nothing
    // (false). The throw-off's single dice make no hand and are not given to the record.
    bool addThrow(Side side, const std::array<bool, 5>& held, const Dice& after);

    DiceRecord& operator+=(const DiceRecord& other);
    friend DiceRecord operator+(DiceRecord a, const DiceRecord& b) { return a += b; }
    friend bool operator==(const DiceRecord&, const DiceRecord&) = default;

    std::int64_t throws(Side side) const;
    std::int64_t made(Side side, Category category) const;
    // Throws from one hold (an index of the tables below kThrowHolds).
    std::int64_t throwsFrom(Side side, int hold) const;
    // The expected count of hands of a category, in 7776ths, exact.
    std::int64_t expectedIn7776ths(Side side, Category category) const;
    double expected(Side side, Category category) const;
    // The sum of the points of every hand the side made.
    std::int64_t points(Side side) const;

    // A small text for the statistics file, one item a line:
    //     quorvane-dice 1
    //     me made 3 10 4 2 1 0 0 0       (Ace high first, five of a kind last)
    //     me held - 12                   (throws of all five dice)
    //     me held 66 5                   (throws keeping two Aces; faces as digits, lowest first)
    //     pc made ...
    // Holds never thrown from are left out. A text of another version, or one that is not
    // exactly such a record (a count out of range, a hold given twice, made hands that do not
    // add up to the throws), is refused.
    std::string toText() const;
    static std::optional<DiceRecord> fromText(std::string_view text);

private:
    struct SideRecord {
        std::array<std::int64_t, kCategories> made{};
        std::array<std::int64_t, kThrowHolds> fromHold{};
        friend bool operator==(const SideRecord&, const SideRecord&) = default;
    };
    const SideRecord& of(Side side) const { return sides_[at(side)]; }
    SideRecord& of(Side side) { return sides_[at(side)]; }

    std::array<SideRecord, 2> sides_{};
};

} // namespace quorvane
