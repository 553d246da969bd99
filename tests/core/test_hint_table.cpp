// SPDX-License-Identifier: GPL-3.0-or-later
// The hint on the dice table: offered only while the player chooses what to hold, shown as a
// line and marks of its own, told to a screen reader, gone at the second throw, and recorded
// only when it is asked for.
#include "MatchDriver.h"
#include "ShellTestApp.h"

#include "rules/Hint.h"
#include "table/HintView.h"

#include <QAccessible>
#include <QMenu>
#include <QTest>

#include <algorithm>

namespace quorvane {
namespace {

using test::dieName;
using test::kCup;
using test::MatchDriver;
using test::RecordedLine;

QString markName(int die) {
    return test::indexedName("HintMark", die);
}

// The hint's controls are made when it is first shown, after the driver has listed the table's.
QWidget* hintControl(const MatchDriver& d, const QString& name) {
    return d.screen->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}
bool hintShown(const MatchDriver& d, const QString& name) {
    const QWidget* control = hintControl(d, name);
    return control && Controls::isShown(control);
}

// Asks with the key H, as the player would, and says whether the recording took it.
bool pressH(MatchDriver& d) {
    const std::size_t from = d.mark();
    QTest::keyClick(d.screen, Qt::Key_H);
    d.clock.settle();
    for (const RecordedLine& line : d.since(from)) {
        if (line.ev() == QLatin1String("click") && line.ctl() == QLatin1String("mnuHint"))
            return line.json.value(QLatin1String("taken")).toBool();
    }
    ADD_FAILURE() << "the key was not recorded";
    return false;
}

bool anyHintLine(const std::vector<RecordedLine>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const RecordedLine& line) {
        return line.ctl().startsWith(QLatin1String("Hint"));
    });
}

// The player opens; after the first throw the cup waits for the second.
void toMyHold(MatchDriver& d, const Dice& first) {
    ASSERT_TRUE(d.startMatch(kAce, kNine));
    ASSERT_TRUE(d.runUntilCupClickable());
    ASSERT_EQ(d.state().opener, Side::First);
    EXPECT_FALSE(d.screen->hintOffered()) << "before the first throw there is nothing to hold";
    d.scriptFaces(first);
    ASSERT_TRUE(d.click(kCup));
    EXPECT_FALSE(d.screen->hintOffered()) << "not while the dice roll";
    ASSERT_TRUE(d.runUntilCupClickable());
}

TEST(TableHint, IsOfferedOnlyBetweenThePlayersFirstAndSecondThrow) {
    MatchDriver d;
    EXPECT_FALSE(d.screen->hintOffered()) << "no match";
    EXPECT_FALSE(pressH(d));
    ASSERT_TRUE(d.click("NewGame"));
    ASSERT_TRUE(d.runUntilCupClickable());
    EXPECT_FALSE(d.screen->hintOffered()) << "the throw-off";
    EXPECT_FALSE(pressH(d));
    d.dropScript();
    d.screen->abandonMatch();

    MatchDriver m;
    toMyHold(m, {kAce, kAce, kTen, kNine, kJack});
    EXPECT_TRUE(m.screen->hintOffered());
    EXPECT_TRUE(pressH(m));
    EXPECT_TRUE(hintShown(m, "HintLine"));

    m.scriptFaces({0, 0, kKing, kKing, kKing});
    ASSERT_TRUE(m.click(kCup));
    EXPECT_FALSE(hintShown(m, "HintLine")) << "gone at the second throw";
    for (int die = 1; die <= 5; ++die)
        EXPECT_FALSE(hintShown(m, markName(die)));
    EXPECT_FALSE(m.screen->hintOffered());
    EXPECT_FALSE(m.screen->showHint());

    // The computer's turn and the wait for the next round offer nothing either.
    ASSERT_TRUE(
        m.playPcTurn({kNine, kTen, kJack, kQueen, kAce}, {kNine, kNine, kNine, kTen, kTen}));
    EXPECT_FALSE(m.screen->hintOffered());
    ASSERT_TRUE(m.runUntilNextRound());
    EXPECT_FALSE(m.screen->hintOffered());
    EXPECT_FALSE(pressH(m));
    EXPECT_FALSE(hintShown(m, "HintLine"));
}

// The computer opened with five Aces: only four Aces and a fifth can still draw, so the hint
// holds the four and says the round cannot be won.
TEST(TableHint, MarksTheDiceToHoldAndNamesThemWithTheChanceOfWinning) {
    MatchDriver d;
    ASSERT_TRUE(d.startMatch(kNine, kAce));
    d.scriptFaces({kAce, kAce, kAce, kAce, kAce}); // the computer stands on them
    ASSERT_TRUE(d.runUntilCupClickable());
    ASSERT_EQ(d.state().opener, Side::Second);
    d.scriptFaces({kAce, kNine, kAce, kAce, kAce});
    ASSERT_TRUE(d.click(kCup));
    ASSERT_TRUE(d.runUntilCupClickable());

    const std::size_t from = d.mark();
    ASSERT_TRUE(d.screen->showHint());
    // The round's chance, then the match's: keeping the four Aces is the best for both.
    const QString shown = Controls::textOf(hintControl(d, "HintLine"));
    EXPECT_TRUE(shown.startsWith(QLatin1String("HINT: HOLD 1 3 4 5 - WIN 0%\nMATCH ")))
        << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QLatin1Char('%')) && shown.count(QLatin1Char('\n')) == 1)
        << shown.toStdString();
    const std::array<bool, 5> marked{true, false, true, true, true};
    for (int die = 1; die <= 5; ++die) {
        EXPECT_EQ(hintShown(d, markName(die)), marked[die - 1]) << die;
        EXPECT_EQ(hintControl(d, markName(die))->geometry(), d.control(dieName(die))->geometry());
        EXPECT_FALSE(d.held(die)) << "the player still holds by hand";
    }
    // The recording shows the hint as its own controls.
    std::vector<QString> briefs = d.briefsSince(from);
    EXPECT_NE(std::find(briefs.begin(), briefs.end(), "HintLine.text=" + shown), briefs.end());
    EXPECT_NE(std::find(briefs.begin(), briefs.end(), "HintMark(3).visible=true"), briefs.end());

    // The first line lies where nothing of the table is; the second goes in front of nothing
    // that is on show while the player holds. The marks take no clicks from the dice.
    const QRect first = HintView::linePlace();
    const QRect both = hintControl(d, "HintLine")->geometry();
    EXPECT_EQ(both.topLeft(), first.topLeft());
    EXPECT_GE(both.height(), 3 * first.height());
    for (QWidget* other : d.screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other->objectName().startsWith(QLatin1String("Hint")) || other->objectName().isEmpty())
            continue;
        EXPECT_FALSE(first.intersects(other->geometry())) << other->objectName().toStdString();
        if (both.intersects(other->geometry())) {
            EXPECT_FALSE(Controls::isShown(other)) << other->objectName().toStdString();
        }
    }
    EXPECT_TRUE(d.click(dieName(2)));
    EXPECT_TRUE(d.held(2));
    EXPECT_TRUE(hintShown(d, "HintLine")) << "holding by hand leaves the hint up";
}

TEST(TableHint, IsToldToAScreenReaderAsNewsOnTheTable) {
    MatchDriver d;
    toMyHold(d, {kKing, kKing, kKing, kKing, kKing});
    // The table's news goes out as the name of a news line that takes the reader's focus.
    QStringList told;
    QObject::connect(d.controls.get(), &Controls::accessibleChanged, d.controls.get(),
                     [&](QWidget* control, QAccessible::Event change) {
                         if (change != QAccessible::Focus)
                             return;
                         QAccessibleInterface* face =
                             QAccessible::queryAccessibleInterface(control);
                         told.push_back(face ? face->text(QAccessible::Name) : QString());
                     });
    ASSERT_TRUE(pressH(d));
    const QString hint = spokenHint(hintFor(d.state()));
    EXPECT_TRUE(hint.startsWith(QLatin1String("Hint: hold")));
    EXPECT_TRUE(hint.contains(QLatin1String("Chance of winning the match: ")));
    const auto hintTold = [&] {
        return std::any_of(told.begin(), told.end(),
                           [&](const QString& news) { return news.contains(hint); });
    };
    EXPECT_TRUE(QTest::qWaitFor(hintTold, 2000)) << told.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(d.screen->accessibleName(), QStringLiteral("Dice table"))
        << "the hint leaves the table's own name alone";
}

TEST(TableHint, GoesAwayWhenANewMatchStarts) {
    MatchDriver d;
    toMyHold(d, {kQueen, kQueen, kTen, kNine, kJack});
    ASSERT_TRUE(d.screen->showHint());
    d.dropScript();
    d.screen->startNewMatch();
    EXPECT_FALSE(hintShown(d, "HintLine"));
    for (int die = 1; die <= 5; ++die)
        EXPECT_FALSE(hintShown(d, markName(die)));
}

TEST(TableHint, AMatchPlayedWithoutHintsRecordsNothingOfThem) {
    MatchDriver d;
    ASSERT_TRUE(d.startMatch(kAce, kNine));
    ASSERT_TRUE(d.playRound({{kAce, kAce, kTen, kNine, kJack},
                             {true, true, false, false, false},
                             {0, 0, kKing, kKing, kKing},
                             {kNine, kTen, kJack, kQueen, kAce},
                             {kNine, kNine, kNine, kTen, kTen}}));
    EXPECT_FALSE(anyHintLine(d.lines()));
    EXPECT_EQ(d.screen->findChild<QWidget*>(QStringLiteral("HintLine")), nullptr);
}

TEST(TableHint, WordsForTheLineAndTheScreenReader) {
    const std::array<bool, 5> none{};
    const std::array<bool, 5> all{true, true, true, true, true};
    const std::array<bool, 5> two{false, true, false, false, true};
    const std::array<bool, 5> one{false, false, true, false, false};
    EXPECT_EQ(hintLine(none, 0.0834), "HINT: HOLD NONE - WIN 8%");
    EXPECT_EQ(hintLine(all, 1.0), "HINT: HOLD ALL - WIN 100%");
    EXPECT_EQ(hintLine(two, 0.004), "HINT: HOLD 2 5 - WIN <1%");
    EXPECT_EQ(hintLine(one, 0.9996), "HINT: HOLD 3 - WIN >99%");
    EXPECT_EQ(spokenHint(two, 0.5),
              "Hint: hold dice 2 and 5. Chance of winning the round: 50 percent.");
    EXPECT_EQ(spokenHint(one, 0.0), "Hint: hold die 3. Chance of winning the round: 0 percent.");
    EXPECT_EQ(spokenHint(none, 0.25),
              "Hint: throw all five again. Chance of winning the round: 25 percent.");
    EXPECT_EQ(spokenHint({true, true, true, false, false}, 0.9),
              "Hint: hold dice 1, 2 and 3. Chance of winning the round: 90 percent.");

    // With the match, and why when the hold is not the round's own choice.
    struct WordsCase {
        HintWords words;
        const char* lines;
        const char* spoken; // after the round's and the match's chances
    };
    const WordsCase cases[] = {
        {{two, 0.639, 0.0046, HoldReason::ChasingFromBehind, -30},
         "HINT: HOLD 2 5 - WIN 64%\nMATCH <1%\nGAMBLE: YOU TRAIL BY 30",
         "Taking a gamble: you trail by 30 points."},
        {{all, 1.0, 0.9896, HoldReason::ProtectingTheLead, 30},
         "HINT: HOLD ALL - WIN 100%\nMATCH 99%\nSAFE: YOU LEAD BY 30",
         "Playing safe: you lead by 30 points."},
        {{all, 1.0, 1.0, HoldReason::SaferForTheMatch, -3},
         "HINT: HOLD ALL - WIN 100%\nMATCH 100%\nSAFE: FOR THE MATCH",
         "Playing safe: it is best for the match."},
        {{two, 0.2, 0.41, HoldReason::MatchNeedsMore, 12},
         "HINT: HOLD 2 5 - WIN 20%\nMATCH 41%\nGAMBLE: FOR THE MATCH",
         "Taking a gamble: it is best for the match."},
        {{none, 0.25, 0.5, HoldReason::None, 0}, "HINT: HOLD NONE - WIN 25%\nMATCH 50%", ""},
    };
    for (const WordsCase& c : cases) {
        EXPECT_EQ(hintLines(c.words), c.lines);
        const QString spoken = spokenHint(c.words);
        const QString chances = spokenHint(c.words.held, c.words.roundChance) +
                                QStringLiteral(" Chance of winning the match: %1 percent.")
                                    .arg(percentText(c.words.matchChance));
        EXPECT_EQ(spoken, QString(*c.spoken ? chances + ' ' + c.spoken : chances));
    }
    EXPECT_EQ(spokenHint(cases[0].words),
              "Hint: hold dice 2 and 5. Chance of winning the round: 64 percent. Chance of "
              "winning the match: <1 percent. Taking a gamble: you trail by 30 points.");
}

// The hint's words where the match stands: what a throw still brings each side decides
// whether the match is won, and a reason is given only when the hold does what the round alone
// would not, for at least a point more of the match.
struct PositionCase {
    const char* name;
    Side opener;
    int round;
    int lead; // the player's
    Dice first;
    std::optional<Dice> computer; // its finished hand when it opened
    const char* shown;            // the lines under the hint line
};

// Tens and Queens with a King against the computer's Queens and Tens with a Jack: standing
// wins by 4 for certain; the King thrown again makes a full house one time in three and
// loses one time in six. Queens full of Nines against three Nines: standing wins by 20,
// three Queens kept win by 25 or more one time in 36 and draw the match at four Queens.
constexpr Dice kTwoPairs{kTen, kTen, kQueen, kKing, kQueen};
constexpr Dice kQueensAndTens{kQueen, kQueen, kTen, kTen, kJack};
constexpr Dice kQueensFull{kQueen, kNine, kNine, kQueen, kQueen};
constexpr Dice kThreeNines{kNine, kNine, kNine, kJack, kKing};
constexpr Dice kPairOfAces{kAce, kAce, kNine, kTen, kJack};

const PositionCase kPositions[] = {
    {"SureWinIsEnoughBehindBy3", Side::Second, 20, -3, kTwoPairs, kQueensAndTens,
     "MATCH 100%\nSAFE: FOR THE MATCH"},
    {"SureWinKeepsALeadOf3", Side::Second, 20, 3, kTwoPairs, kQueensAndTens,
     "MATCH 100%\nSAFE: YOU LEAD BY 3"},
    // Five Queens, one time in 216, are under a point better than the full house.
    {"FiveQueensBehindBy30", Side::Second, 20, -30, kTwoPairs, kQueensAndTens, "MATCH <1%"},
    // Never SAFE for a hold whose result, stood on, loses the match.
    {"QueensFullBehindBy25Chase", Side::Second, 20, -25, kQueensFull, kThreeNines,
     "MATCH 17%\nGAMBLE: YOU TRAIL BY 25"},
    {"QueensFullBehindBy5Stands", Side::Second, 20, -5, kQueensFull, kThreeNines, "MATCH 100%"},
    {"LeadOf233FiveRoundsLeft", Side::First, 16, 233, kPairOfAces, std::nullopt, "MATCH >99%"},
    {"LeadOf233FourRoundsLeft", Side::First, 17, 233, kPairOfAces, std::nullopt, "MATCH 100%"},
    {"BehindBy201FourRoundsLeft", Side::First, 17, -201, kPairOfAces, std::nullopt, "MATCH 0%"},
    {"BehindBy199FourRoundsLeft", Side::First, 17, -199, kPairOfAces, std::nullopt, "MATCH <1%"},
    // Four Aces thrown at the fifth are the round's own choice: no gamble to explain.
    {"FourAcesLevelInRound1",
     Side::First,
     1,
     0,
     {kAce, kAce, kAce, kAce, kQueen},
     std::nullopt,
     "MATCH 64%"},
};

void PrintTo(const PositionCase& c, std::ostream* os) {
    *os << c.name;
}

class HintWhereTheMatchStands : public ::testing::TestWithParam<PositionCase> {};

TEST_P(HintWhereTheMatchStands, SaysOnlyWhatThePositionHolds) {
    const PositionCase& c = GetParam();
    MatchState state;
    state.opener = c.opener;
    state.currentPlayer = Side::First;
    state.roundNo = c.round;
    state.totals[at(Side::Second)] = 300;
    state.totals[at(Side::First)] = state.totals[at(Side::Second)] + c.lead;
    if (c.computer)
        state.hands[at(Side::Second)] = valueOf(evaluateHand(*c.computer));
    for (int die = 1; die <= 5; ++die)
        state.dice[die - 1].value = c.first[die - 1];
    const QString lines = hintLines(hintFor(state));
    EXPECT_EQ(lines.section(QLatin1Char('\n'), 1), c.shown) << lines.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Positions, HintWhereTheMatchStands, ::testing::ValuesIn(kPositions),
                         [](const auto& param) { return std::string(param.param.name); });

// The holds the hint names in the last round, and its exact chance of five Queens.
TEST(TableHint, PlaysForTheMatch) {
    MatchState state;
    state.opener = Side::Second;
    state.currentPlayer = Side::First;
    state.roundNo = 20;
    state.totals[at(Side::First)] = 40;
    state.totals[at(Side::Second)] = 43;
    state.hands[at(Side::Second)] = valueOf(evaluateHand(kQueensAndTens));
    for (int die = 1; die <= 5; ++die)
        state.dice[die - 1].value = kTwoPairs[die - 1];
    EXPECT_TRUE(hintLines(hintFor(state)).startsWith(QLatin1String("HINT: HOLD ALL - WIN 100%")));
    state.totals[at(Side::Second)] = 70;
    const HintWords chase = hintFor(state);
    EXPECT_TRUE(hintLines(chase).startsWith(QLatin1String("HINT: HOLD 3 5 - WIN 64%")));
    EXPECT_NEAR(chase.matchChance, 1.0 / 216, 1e-12);
    state.hands[at(Side::Second)] = valueOf(evaluateHand(kThreeNines));
    state.totals[at(Side::Second)] = 65;
    for (int die = 1; die <= 5; ++die)
        state.dice[die - 1].value = kQueensFull[die - 1];
    EXPECT_TRUE(hintLines(hintFor(state)).startsWith(QLatin1String("HINT: HOLD 1 4 5 - WIN 100%")));
}

// ---- The menu ----

// Plays on with the program's own chance until the player holds after a first throw.
bool toTheHoldDecision(testing::ShellTestApp& shell) {
    DiceTable* table = shell.screens().openGame();
    if (!table)
        return false;
    table->startNewMatch();
    for (int step = 0; step < 2000 && !table->hintOffered(); ++step) {
        auto* cup = table->findChild<QWidget*>(kCup);
        if (DiceTable::takesClick(cup))
            QTest::mouseClick(cup, Qt::LeftButton, {}, cup->rect().center());
        auto* next = table->findChild<QWidget*>(QStringLiteral("NextRound"));
        if (DiceTable::takesClick(next))
            QTest::mouseClick(next, Qt::LeftButton, {}, next->rect().center());
        shell.clock().step(60'000);
        shell.settle();
    }
    return table->hintOffered();
}

bool hintItemEnabledWhenTheMenuOpens(testing::ShellTestApp& shell) {
    QMenu* help = shell.frame().menuItem(QStringLiteral("mnuHelp"))->menu();
    help->popup(QPoint(0, 0));
    const bool enabled = shell.frame().menuItem(QStringLiteral("mnuHint"))->isEnabled();
    help->hide();
    return enabled;
}

TEST(TableHint, HelpHintIsEnabledOnlyWhileTheHoldIsChosen) {
    testing::ShellTestApp shell;
    QAction* item = shell.frame().menuItem(QStringLiteral("mnuHint"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Hint"));
    EXPECT_FALSE(hintItemEnabledWhenTheMenuOpens(shell)) << "no table";

    ASSERT_TRUE(toTheHoldDecision(shell));
    EXPECT_TRUE(hintItemEnabledWhenTheMenuOpens(shell));
    shell.choose(QStringLiteral("mnuHint"));
    EXPECT_TRUE(
        Controls::isShown(shell.control(QStringLiteral("frmGame"), QStringLiteral("HintLine"))));
    EXPECT_EQ(
        testing::countLines(shell.lines(), {{"ev", "click"}, {"ctl", "mnuHint"}, {"taken", true}}),
        1);

    auto* cup = shell.control(QStringLiteral("frmGame"), kCup);
    QTest::mouseClick(cup, Qt::LeftButton, {}, cup->rect().center());
    shell.settle();
    EXPECT_FALSE(
        Controls::isShown(shell.control(QStringLiteral("frmGame"), QStringLiteral("HintLine"))));
    EXPECT_FALSE(hintItemEnabledWhenTheMenuOpens(shell));
}

} // namespace
} // namespace quorvane
