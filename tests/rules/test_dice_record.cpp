// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/DiceRecord.h"
#include "tests/rules/Throws.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace quorvane {
namespace {

using namespace test;

// Every way the dice not held can fall, counted by the category of the hand it makes and
// scaled to 7776ths: the plain count the record's expectations must equal.
CategoryWays bruteForceWays(const Dice& dice, const std::array<bool, 5>& held) {
    // Each outcome weighs 6 to the number of dice held, so the ways add up to 7776 whatever the
    // hold. With three dice held there are 36 outcomes of weight 216.
    CategoryWays ways{};
    int heldCount = 0;
    for (const bool h : held)
        heldCount += h ? 1 : 0;
    forEachOutcome(dice, held, [&](int code) {
        ways[categoryIndex(valueOfThrow()[code].category)] += power6(heldCount);
    });
    return ways;
}

// Goes through the throws with 31 masks each, and compares the table with the plain count once for
// each distinct set of held faces.
TEST(DiceRecord, EveryHoldExpectsWhatEveryOutcomeMakes) {
    std::set<int> checked;
    for (int code = 0; code < test::kThrows; ++code) {
        const Dice dice = diceOfCode(code);
        for (unsigned mask = 0; mask < 31; ++mask) { // 31 would hold all five
            const std::array<bool, 5> held = maskDice(mask);
            const int hold = tables().holdIndex(countsOf(dice, held));
            // insert reports false when the index is already known: another throw or mask has held
            // the same faces.
            if (!checked.insert(hold).second)
                continue;
            ASSERT_EQ(categoryWays(hold), bruteForceWays(dice, held))
                << "holding " << ::testing::PrintToString(facesHeld(dice, held));
        }
    }
    // Sets of zero to four faces number 1 + 6 + 21 + 56 + 126 = 210. Fewer indices would mean that
    // different holds share one.
    EXPECT_EQ(checked.size(), static_cast<std::size_t>(kThrowHolds));
}

struct ThrowCase {
    const char* name;
    Dice after;
    unsigned heldMask; // die 1 lowest
    Category made;
};

// Bits are read from the right: 0b11011 leaves only bit 2 clear, so die 3 is the one thrown and
// the four Aces were already held.
const ThrowCase kThrowCases[] = {
    {"five dice thrown", {2, 5, 5, 2, 5}, 0b00000, Category::FullHouse},
    {"one die thrown to four Aces", {6, 6, 3, 6, 6}, 0b11011, Category::FourOfAKind},
    {"one die thrown to a straight", {1, 2, 3, 4, 5}, 0b01111, Category::Straight},
    {"two dice thrown beside three held", {4, 4, 6, 1, 4}, 0b10011, Category::ThreeOfAKind},
    {"three dice thrown beside a pair", {6, 1, 1, 6, 3}, 0b01001, Category::TwoPairs},
};

TEST(DiceRecord, ThrowIsCountedWithTheExpectationOfItsHold) {
    for (const ThrowCase& c : kThrowCases) {
        SCOPED_TRACE(c.name);
        const std::array<bool, 5> held = maskDice(c.heldMask);
        for (const Side side : kSides) {
            DiceRecord record;
            ASSERT_TRUE(record.addThrow(side, held, c.after));
            // The dice after the throw will do, since the count replaces those not held. Holding
            // 1, 2, 3, 4 gives six outcomes of weight 1296: the 5 makes a straight, the 6 an Ace
            // high, the other four a pair.
            const CategoryWays expected = bruteForceWays(c.after, held);
            for (int k = 0; k < kCategories; ++k) {
                const Category category = categoryAt(k);
                EXPECT_EQ(record.made(side, category), category == c.made ? 1 : 0);
                EXPECT_EQ(record.expectedIn7776ths(side, category), expected[k]);
                EXPECT_EQ(record.made(otherSide(side), category), 0);
                EXPECT_EQ(record.expectedIn7776ths(otherSide(side), category), 0);
            }
            EXPECT_EQ(record.throws(side), 1);
            EXPECT_EQ(record.points(side), pointsOf(c.made));
        }
    }
}

TEST(DiceRecord, HoldingAllFiveIsNoThrow) {
    DiceRecord record;
    EXPECT_FALSE(record.addThrow(Side::First, maskDice(0b11111), {6, 6, 6, 5, 5}));
    // Comparing with an empty record shows that the refused throw left no trace, which the
    // returned false alone would not.
    EXPECT_EQ(record, DiceRecord{});
}

// The chances of a throw depend on the faces held, not on which dice hold them.
TEST(DiceRecord, HoldsOfTheSameFacesAreOneHold) {
    // Both records hold a 3 and a 5, on dice 1 and 2 in one and on dice 4 and 5 in the other.
    DiceRecord first, second;
    first.addThrow(Side::Second, maskDice(0b00011), {5, 3, 1, 2, 6});
    second.addThrow(Side::Second, maskDice(0b11000), {4, 4, 6, 3, 5});
    EXPECT_NE(first, second);             // different hands made ...
    for (int k = 0; k < kCategories; ++k) // ... from the same hold
        EXPECT_EQ(first.expectedIn7776ths(Side::Second, categoryAt(k)),
                  second.expectedIn7776ths(Side::Second, categoryAt(k)));
}

struct Thrown {
    Side side;
    unsigned heldMask;
    Dice after;
};

// The throws come in twos: five dice, then a second throw that keeps some of them. First's four
// make two pairs, a full house, an Ace high and five of a kind. Changing an entry changes the text
// that the damages below look for.
const std::vector<Thrown> kSeveralThrows{
    {Side::First, 0b00000, {1, 6, 1, 6, 3}},  {Side::First, 0b01111, {1, 6, 1, 6, 6}},
    {Side::Second, 0b00000, {2, 2, 6, 5, 4}}, {Side::Second, 0b00011, {2, 2, 2, 1, 4}},
    {Side::First, 0b00000, {6, 4, 3, 2, 1}},  {Side::First, 0b00001, {6, 6, 6, 6, 6}},
    {Side::Second, 0b00000, {4, 4, 4, 4, 1}}, {Side::Second, 0b01111, {4, 4, 4, 4, 4}},
};

DiceRecord recordOf(std::size_t from, std::size_t to) {
    DiceRecord record;
    for (std::size_t i = from; i < to; ++i)
        record.addThrow(kSeveralThrows[i].side, maskDice(kSeveralThrows[i].heldMask),
                        kSeveralThrows[i].after);
    return record;
}

TEST(DiceRecord, RecordsAddUp) {
    const std::size_t all = kSeveralThrows.size();
    // Splits at both ends are included, so adding an empty record on either side must change
    // nothing.
    for (std::size_t split = 0; split <= all; ++split) {
        SCOPED_TRACE(split);
        EXPECT_EQ(recordOf(0, split) + recordOf(split, all), recordOf(0, all));
        DiceRecord sum = recordOf(split, all);
        sum += recordOf(0, split);
        EXPECT_EQ(sum, recordOf(0, all));
    }
}

TEST(DiceRecord, TextRoundTrips) {
    DiceRecord big = recordOf(0, kSeveralThrows.size());
    // Twelve doublings multiply by 4096, so the 2 in "me held - 2" grows to 8192. Adding the
    // record to itself also needs += to work when both operands are one object.
    for (int i = 0; i < 12; ++i) // counts of more than one digit
        big += big;
    for (const DiceRecord& record : {DiceRecord{}, recordOf(0, 1), recordOf(2, 4), big}) {
        const std::string text = record.toText();
        const std::optional<DiceRecord> read = DiceRecord::fromText(text);
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_EQ(*read, record) << text;
    }
}

// One fault at a time, made in a text this program wrote.
struct Damage {
    const char* name;
    // Only the first occurrence in the text is replaced, so this has to be long enough to hit the
    // line meant.
    std::string from;
    std::string to;
};

TEST(DiceRecord, TextThatIsNotARecordIsRefused) {
    const std::string good = recordOf(0, kSeveralThrows.size()).toText();
    // If the undamaged text were refused too, the refusals below would prove nothing.
    ASSERT_TRUE(DiceRecord::fromText(good).has_value()) << good;
    // In the case of a hand no hold could make, one hand stands against one throw, so the totals
    // agree. It is wrong only because 1, 2, 3, 4 held can never become five of a kind.
    const Damage damages[] = {
        {"a later version", "quorvane-dice 1", "quorvane-dice 2"},
        {"another file", "quorvane-dice 1", "\"3\",\"5\""},
        {"no header", "quorvane-dice 1\n", ""},
        {"a side unknown", "pc made", "xx made"},
        {"a side's hands left out", "pc made 0 1 0 1 0 0 1 1\n", ""},
        {"a side's hands given twice", "pc made 0 1 0 1 0 0 1 1\n",
         "pc made 0 1 0 1 0 0 1 1\npc made 0 1 0 1 0 0 1 1\n"},
        {"hands that outnumber the throws", "me made 1 0 1 0 0 1 0 1", "me made 1 0 1 0 0 1 0 2"},
        {"too few categories", "me made 1 0 1 0 0 1 0 1", "me made 1 0 1 0 0 1 0"},
        {"a negative count", "me held - 2", "me held - -2"},
        {"a count of none", "pc held 22 1", "pc held 22 0"},
        {"a count beyond any season", "me held 1166 1", "me held 1166 1000000000001"},
        {"a count with a leading zero", "me held 1166 1", "me held 1166 01"},
        {"a count that is not a number", "me held 1166 1", "me held 1166 x"},
        {"faces out of order", "me held 1166 1", "me held 6611 1"},
        {"a face that no die has", "me held 1166 1", "me held 1167 1"},
        {"a hold of all five", "me held 1166 1", "me held 11666 1"},
        {"a hold given twice", "me held 1166 1\n", "me held 1166 1\nme held 1166 1\n"},
        {"a doubled blank", "me held 1166 1", "me held  1166 1"},
        {"a blank at the end", "me held 1166 1\n", "me held 1166 1 \n"},
        {"a line cut off", "pc held 4444 1\n", "pc held 4444 1"},
        {"a hand no hold of its throws could make",
         "me made 1 0 1 0 0 1 0 1\nme held - 2\nme held 6 1\nme held 1166 1\n",
         "me made 0 0 0 0 0 0 0 1\nme held 1234 1\n"},
        {"an unknown item", "me held 1166 1", "me kept 1166 1"},
    };
    for (const Damage& d : damages) {
        std::string text = good;
        const std::size_t at = text.find(d.from);
        // Guards against a damage that no longer matches what toText writes; without it replace
        // would get npos and throw.
        ASSERT_NE(at, std::string::npos) << d.name << " in\n" << good;
        text.replace(at, d.from.size(), d.to);
        EXPECT_FALSE(DiceRecord::fromText(text).has_value()) << d.name << ":\n" << text;
    }
    EXPECT_FALSE(DiceRecord::fromText("").has_value());
}

} // namespace
} // namespace quorvane
