// SPDX-License-Identifier: GPL-3.0-or-later
// The review of the player's holds: off unless asked for, kept in the settings, a word after a
// hold that gave the match away, a summary at the end, and nothing of the match changed.
#include "MatchDriver.h"
#include "ShellTestApp.h"

#include "table/HoldReview.h"

#include <QAction>
#include <QTemporaryDir>

#include <algorithm>

namespace quorvane {
namespace {

using test::MatchDriver;
using test::RecordedLine;
using testing::ShellOptions;
using testing::ShellTestApp;

constexpr Dice kFiveAces{kAce, kAce, kAce, kAce, kAce};
constexpr std::array<bool, 5> kAll{true, true, true, true, true};

// A whole match the player opens with five Aces every round: in even rounds they are kept (the
// best there is) against the computer's pair of Nines; in odd rounds they are thrown away for
// Ace high, and the computer stands on five Kings. The scores are level before every odd
// round, where throwing the Aces away costs the most.
void playWholeMatch(MatchDriver& d) {
    ASSERT_TRUE(d.startMatch(kAce, kNine));
    constexpr Dice kNines{kNine, kNine, kTen, kJack, kKing};
    constexpr Dice kKings{kKing, kKing, kKing, kKing, kKing};
    for (int round = 1; round <= 20; ++round) {
        const bool keep = round % 2 == 0;
        ASSERT_TRUE(d.playRound({kFiveAces,
                                 keep ? kAll : std::array<bool, 5>{},
                                 {kNine, kTen, kJack, kQueen, kAce},
                                 keep ? kNines : kKings,
                                 kNines}))
            << "round " << round;
    }
    ASSERT_TRUE(d.runUntil([&d] { return d.matchOver(); }));
}

// The review's line is made when it first has something to say, after the driver has listed
// the table's controls.
const QWidget* reviewLine(const MatchDriver& d) {
    return d.screen->findChild<QWidget*>(QStringLiteral("ReviewLine"), Qt::FindDirectChildrenOnly);
}
bool reviewShown(const MatchDriver& d) {
    return reviewLine(d) && Controls::isShown(reviewLine(d));
}

bool isReview(const RecordedLine& line) {
    return line.ctl() == QLatin1String("ReviewLine");
}

std::vector<QString> reviewTexts(const MatchDriver& d) {
    std::vector<QString> texts;
    for (const RecordedLine& line : d.lines())
        if (isReview(line) && line.isSet(QStringLiteral("ReviewLine"), "text"))
            texts.push_back(line.value().toString());
    return texts;
}

TEST(HoldReview, IsOffUnlessAskedForAndNeverChangesTheMatch) {
    // Every line of the match, its moment included, must be as without the review. (One
    // table at a time: a table's controls hear every click in the program.)
    std::vector<QString> without;
    {
        MatchDriver plain;
        playWholeMatch(plain);
        EXPECT_TRUE(std::none_of(plain.lines().begin(), plain.lines().end(), isReview));
        EXPECT_EQ(reviewLine(plain), nullptr);
        for (const RecordedLine& line : plain.lines())
            without.push_back(QString::number(line.t()) + QLatin1Char(' ') + line.brief());
    }

    MatchDriver reviewed;
    reviewed.screen->setReviewHolds(true);
    playWholeMatch(reviewed);
    std::vector<QString> with;
    for (const RecordedLine& line : reviewed.lines())
        if (!isReview(line))
            with.push_back(QString::number(line.t()) + QLatin1Char(' ') + line.brief());
    const auto differ = std::mismatch(with.begin(), with.end(), without.begin(), without.end());
    EXPECT_TRUE(differ.first == with.end() && differ.second == without.end())
        << "with the review: "
        << (differ.first == with.end() ? "(end)" : differ.first->toStdString()) << "\nwithout: "
        << (differ.second == without.end() ? "(end)" : differ.second->toStdString());

    // A word after each hold that threw five Aces away, none after those that kept them, and
    // the summary when the match is over.
    const std::vector<QString> texts = reviewTexts(reviewed);
    ASSERT_EQ(texts.size(), 11U) << ::testing::PrintToString(texts);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_TRUE(texts[i].startsWith(QLatin1String("BEST: HOLD ALL, MATCH ")))
            << texts[i].toStdString();
    }
    EXPECT_TRUE(texts.back().startsWith(QLatin1String("BEST HOLDS: 10 OF 20 - GAVE AWAY ")))
        << texts.back().toStdString();
    EXPECT_TRUE(reviewShown(reviewed));
}

TEST(HoldReview, SaysWhatTheBestHoldWasAndNothingAfterAGoodHold) {
    MatchDriver d;
    d.screen->setReviewHolds(true);
    ASSERT_TRUE(d.startMatch(kAce, kNine));
    ASSERT_TRUE(d.playRound({kFiveAces,
                             kAll,
                             {},
                             {kNine, kNine, kTen, kJack, kKing},
                             {kNine, kNine, kTen, kJack, kKing}}));
    EXPECT_EQ(reviewLine(d), nullptr) << "the best hold is worth no word";

    ASSERT_TRUE(d.playRound({kFiveAces,
                             {true, true, false, false, false},
                             {kAce, kAce, kNine, kTen, kJack},
                             {kNine, kNine, kTen, kJack, kKing},
                             {kNine, kNine, kTen, kJack, kKing}}));
    ASSERT_TRUE(reviewShown(d));
    const QString said = Controls::textOf(reviewLine(d));
    EXPECT_TRUE(said.startsWith(QLatin1String("BEST: HOLD ALL, MATCH "))) << said.toStdString();
    EXPECT_TRUE(said.contains(QLatin1String("% NOT "))) << said.toStdString();
    // The line goes with the round.
    ASSERT_TRUE(d.click(QStringLiteral("NextRound")));
    EXPECT_FALSE(reviewShown(d));
}

// The verdict of one hold, in figures and in words.
TEST(HoldReview, JudgesAHoldAgainstTheBestForTheMatch) {
    MatchState state;
    state.opener = Side::First;
    state.currentPlayer = Side::First;
    state.roundNo = 20;
    state.totals[at(Side::First)] = 10;
    state.totals[at(Side::Second)] = 13; // three behind in the last round
    for (int die = 1; die <= 5; ++die)
        state.dice[die - 1].value = kAce;
    const HoldVerdict kept = judgeHold(state, kAll);
    EXPECT_EQ(kept.best, kAll);
    EXPECT_EQ(kept.givenAway(), 0.0);
    const HoldVerdict thrown = judgeHold(state, {});
    EXPECT_GT(thrown.givenAway(), 0.5);
    EXPECT_EQ(reviewLine(HoldVerdict{{true, false, true, false, false}, 0.714, 0.641}),
              "BEST: HOLD 1 3, MATCH 71% NOT 64%");
    EXPECT_EQ(spokenReview(HoldVerdict{{true, false, true, false, false}, 0.714, 0.641}),
              "Review: holding dice 1 and 3 was best, with a 71 percent chance of winning the "
              "match instead of 64.");
    EXPECT_EQ(reviewSummary(17, 20, 0.0912), "BEST HOLDS: 17 OF 20 - GAVE AWAY 9%");
}

// Tens and Queens with a King against the computer's Queens and Tens with a Jack, three ahead
// in the last round: standing wins the match for certain; the King thrown for a full house
// loses it one time in six. The review says the certain chance as certain, and why the best
// hold was best as the hint would.
TEST(HoldReview, SaysACertainWinAsCertainAndWhyTheBestWasBest) {
    MatchState state;
    state.opener = Side::Second;
    state.currentPlayer = Side::First;
    state.roundNo = 20;
    state.totals[at(Side::First)] = 46;
    state.totals[at(Side::Second)] = 43;
    state.hands[at(Side::Second)] = valueOf(evaluateHand({kQueen, kQueen, kTen, kTen, kJack}));
    const Dice first{kTen, kTen, kQueen, kKing, kQueen};
    for (int die = 1; die <= 5; ++die)
        state.dice[die - 1].value = first[die - 1];
    const HoldVerdict verdict = judgeHold(state, {true, true, true, false, true});
    EXPECT_EQ(verdict.best, kAll);
    EXPECT_EQ(verdict.bestChance, 1.0);
    EXPECT_NEAR(verdict.heldChance, 5.0 / 6, 1e-12);
    EXPECT_EQ(reviewLine(verdict), "BEST: HOLD ALL, MATCH 100% NOT 83%");
    EXPECT_EQ(spokenReview(verdict),
              "Review: holding all five was best, with a 100 percent chance of winning the match "
              "instead of 83. Playing safe: you lead by 3 points.");
    // Kept, the hold gave nothing away and needs no word.
    EXPECT_EQ(judgeHold(state, kAll).givenAway(), 0.0);
}

TEST(HoldReview, IsSwitchedInTheHelpMenuAndRemembered) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ShellOptions options;
    options.settingsPath = folder.filePath(QStringLiteral("Quorvane.conf"));
    {
        ShellTestApp shell(std::move(options));
        QAction* item = shell.frame().menuItem(QStringLiteral("mnuReview"));
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isCheckable());
        EXPECT_FALSE(item->isChecked()) << "off unless asked for";
        DiceTable* table = shell.screens().openGame();
        ASSERT_NE(table, nullptr);
        EXPECT_FALSE(table->reviewHolds());
        shell.choose(QStringLiteral("mnuReview"));
        EXPECT_TRUE(table->reviewHolds());
        EXPECT_EQ(shell.stored(QStringLiteral("Settings/ReviewHolds")), "1");
    }
    ShellOptions again;
    again.settingsPath = folder.filePath(QStringLiteral("Quorvane.conf"));
    ShellTestApp shell(std::move(again));
    EXPECT_TRUE(shell.frame().menuItem(QStringLiteral("mnuReview"))->isChecked());
    DiceTable* table = shell.screens().openGame();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->reviewHolds()) << "a table opened later reviews too";
    shell.choose(QStringLiteral("mnuReview"));
    EXPECT_FALSE(table->reviewHolds());
    EXPECT_EQ(shell.stored(QStringLiteral("Settings/ReviewHolds")), "0");
}

} // namespace
} // namespace quorvane
