// SPDX-License-Identifier: GPL-3.0-or-later
// Whole matches on the real dice table: clicked with the mouse, timed on the test clock,
// thrown with scripted chance, and read back from the recording.

#include "MatchDriver.h"

#include "match/Durations.h"
#include "rules/Round.h"

#include <QtGlobal>

#include <cctype>
#include <cstdlib>

namespace quorvane::test {
namespace {

// Holding all five dice after the first throw leaves none to throw again, so the scripts below
// follow it with an empty second throw for the player.
constexpr Holds kHoldAll{true, true, true, true, true};
// Serves as a player's hand in some cases and as the computer's scripted second throw in others,
// where the checks end before its faces matter.
constexpr Dice kNines{kNine, kNine, kNine, kNine, kNine};

// A few rounds whose outcome is plain, for either opener: the computer's play of them does
// not depend on who opened.
struct RoundKind {
    // Goes into the trace of each round, so a failure in a 20-round match says which kind of round
    // it fell in.
    const char* what;
    // In order: the player's first throw, the dice the player holds, the player's second throw,
    // then the computer's first and second throws. A 0 stands for a die that is held and so is not
    // thrown, and {} for a second throw in which no die goes.
    MatchDriver::Round script;
    std::optional<Side> winner; // none for a drawn round
    // Zero for a drawn round, which also makes the table say SCORE NO POINTS instead of naming a
    // figure.
    int points;
    // The result texts belong to a side, not to a place on the table: the opener's hand is
    // expected in Result1 and the other in Result2, so the test swaps them when the computer
    // opens.
    const char* myResult;
    const char* pcResult;
};

const RoundKind kFiveKingsAgainstAceHigh{
    "five Kings against ace high",
    {{kKing, kKing, kKing, kKing, kKing},
     kHoldAll,
     {},
     // Ace high: the computer holds nothing and throws all five again, to ace high.
     {kNine, kTen, kJack, kKing, kAce},
     {kNine, kTen, kJack, kKing, kAce}},
    Side::First,
    50,
    "YOU THREW FIVE OF A KIND",
    "PC THREW AN ACE"};
// The player's Nines are held along with the odd dice, so the pair stays a pair. The computer
// holds its full house, so its second throw is empty.
const RoundKind kPairAgainstFullHouse{
    "a pair of Nines against a full house, on which the computer stands",
    {{kNine, kNine, kTen, kJack, kKing}, kHoldAll, {}, {kAce, kAce, kAce, kKing, kKing}, {}},
    Side::Second,
    20,
    "YOU THREW ONE PAIR",
    "PC THREW A FULL HOUSE"};
// The computer keeps Nines and Tens and throws die 5 alone, hence the four zeros. The Jack becomes
// a Queen, which leaves the hand at two pairs, so the expected result text does not depend on the
// odd die.
const RoundKind kStraightAgainstTwoPairs{
    "a straight against two pairs; the computer throws its odd die again",
    {{kTen, kJack, kQueen, kKing, kAce},
     kHoldAll,
     {},
     {kNine, kNine, kTen, kTen, kJack},
     {0, 0, 0, 0, kQueen}},
    Side::First,
    15,
    "YOU THREW A STRAIGHT",
    "PC THREW TWO PAIRS"};
// Both sides hold equal hands and nobody throws twice. With no winner and no points, this kind
// adds nothing to either total and can fill up a match without disturbing its sums.
const RoundKind kFiveAcesEach{
    "five Aces each",
    {{kAce, kAce, kAce, kAce, kAce}, kHoldAll, {}, {kAce, kAce, kAce, kAce, kAce}, {}},
    std::nullopt,
    0,
    "YOU THREW FIVE OF A KIND",
    "PC THREW FIVE OF A KIND"};

// The lines of the recording from `from` on, at time `t`.
std::vector<QString> briefsAt(const MatchDriver& d, std::size_t from, Millis t) {
    std::vector<QString> out;
    for (const RecordedLine& line : d.since(from)) {
        // The time must match exactly: a sound even a millisecond after the moment asked for is
        // left out, which is how the callers prove that two things happen together.
        if (line.t() == t)
            out.push_back(line.brief());
    }
    return out;
}

bool contains(const std::vector<QString>& lines, const QString& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// One whole match and what the table must say about it. The two throw-off faces have to differ,
// because equal faces bring a second throw-off that this test does not script.
struct MatchCase {
    const char* what;
    int mine, its; // the throw-off
    const char* myRoll;
    const char* pcRoll;
    const char* verdict;
    // Round r uses entry (r - 1) % size. With three kinds, rounds 1, 4, 7 up to 19 take the first,
    // seven in all, the second also gets seven, and the third gets six.
    std::vector<const RoundKind*> rounds; // cycled through the 20 rounds
    const char* resultLine;
    const char* resultSound;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of the type. Without it a failing case would be shown as raw bytes.
void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.what;
}

class WholeMatch : public ::testing::TestWithParam<MatchCase> {};

// Plays all 20 rounds and keeps its own running totals to compare with the scoreboard. Texts are
// read from the table as it stands, while pauses are measured between recorded lines, so the order
// of the marks matters: each one limits a search to what happened after it.
TEST_P(WholeMatch, FromNewGameToNewGame) {
    const MatchCase& c = GetParam();
    MatchDriver d;
    // The high scores take four seconds of the test clock. Being more than zero, this separates
    // the moment they open from the moment they are done with, which the check on the returning
    // button needs.
    d.scoresTake = 4000;
    // The higher face opens. This decides which result line belongs to whom and which set of
    // pauses applies for the whole match.
    const bool iOpen = c.mine > c.its;

    const std::size_t start = d.mark();
    ASSERT_TRUE(d.startMatch(c.mine, c.its));
    EXPECT_FALSE(d.shown("NewGame"));
    EXPECT_TRUE(d.screen->isMatchRunning());
    EXPECT_EQ(d.message(1), "LET'S SEE WHO GOES FIRST");

    // The throw-off: the computer throws a second after the player's die has stopped, and
    // the verdict stands 2.5 s before the first round begins.
    ASSERT_TRUE(d.runUntil([&] { return d.message(4) == QLatin1String(c.verdict); }));
    const Millis verdictAt = d.clock.now();
    EXPECT_EQ(d.message(2), c.myRoll);
    EXPECT_EQ(d.message(3), c.pcRoll);
    // The moment the player's roll was announced, from which the computer's own throw is timed.
    const Millis rolledAt = *d.whenSet("Message(2)", "text", QString::fromLatin1(c.myRoll), start);
    // Index of the first line recorded strictly later than the player's roll. The player's own
    // throw also showed the cup and made the rolling sound, and searching from here keeps those
    // from being mistaken for the computer's. If there is no later line the range is empty and the
    // two checks below fail.
    const std::size_t afterRoll = [&] {
        const auto& all = d.lines();
        for (std::size_t i = start; i < all.size(); ++i)
            if (all[i].t() > rolledAt)
                return i;
        return all.size();
    }();
    EXPECT_EQ(d.whenSet("CupCentre", "visible", true, afterRoll), rolledAt + 1000);
    // The cup is in play for 2920 ms before the dice are heard rolling, so this sound is due 3920
    // ms after the player's roll was announced.
    EXPECT_EQ(d.whenSound("rolldice", afterRoll), rolledAt + 1000 + 2920);

    // Kept apart from the table's own sums, so that the scoreboard is checked against the script
    // and not against itself.
    int myTotal = 0, pcTotal = 0;
    for (int round = 1; round <= 20; ++round) {
        const RoundKind& kind = *c.rounds[(round - 1) % c.rounds.size()];
        SCOPED_TRACE(QStringLiteral("round %1: %2").arg(round).arg(kind.what).toStdString());
        // Taken before the round is played, so the lookups below cannot find the same controls
        // being shown in an earlier round.
        const std::size_t from = d.mark();
        ASSERT_TRUE(d.playRound(kind.script));

        // The last round's line gives way to the match result at once (below).
        if (round < 20) {
            EXPECT_EQ(d.message(1), QStringLiteral("ROUND  %1").arg(round));
        }
        EXPECT_EQ(d.text(iOpen ? "Result1" : "Result2"), kind.myResult);
        EXPECT_EQ(d.text(iOpen ? "Result2" : "Result1"), kind.pcResult);
        // Rows 1 to 20 hold the rounds and row 0 holds the running total, so the round number
        // serves directly as the index.
        const QString mine = d.text(indexedName("UserScore", round));
        const QString its = d.text(indexedName("PCScore", round));
        if (kind.winner == Side::First) {
            myTotal += kind.points;
            EXPECT_EQ(mine, QString::number(kind.points));
            EXPECT_EQ(its, "");
            EXPECT_EQ(d.text("Result3"), "YOU WIN THIS ROUND");
        } else if (kind.winner == Side::Second) {
            pcTotal += kind.points;
            EXPECT_EQ(mine, "");
            EXPECT_EQ(its, QString::number(kind.points));
            EXPECT_EQ(d.text("Result3"), "PC WINS THIS ROUND");
        } else {
            // A drawn round uses both cells of its row as one phrase, Drawn on the player's side
            // and Round on the computer's.
            EXPECT_EQ(mine, "Drawn");
            EXPECT_EQ(its, "Round");
            EXPECT_EQ(d.text("Result3"), "DRAWN ROUND");
            EXPECT_TRUE(d.whenSound("fart", from));
        }
        // The figure is padded with spaces to three places, so 50 points reads as SCORE, two
        // spaces, 50. The padding is part of the expected text.
        EXPECT_EQ(d.text("Result4"), kind.points
                                         ? QStringLiteral("SCORE %1 POINTS").arg(kind.points, 3)
                                         : QStringLiteral("SCORE NO POINTS"));
        // A side with no points so far has an empty total on the board, not a 0. What is handed to
        // the high scores differs on this point, as checked after the last round.
        EXPECT_EQ(d.text("UserScore(0)"), myTotal ? QString::number(myTotal) : QString());
        EXPECT_EQ(d.text("PCScore(0)"), pcTotal ? QString::number(pcTotal) : QString());
        if (round < 20) {
            // These are optional values, so a total of 0 would count as handed on too; the check
            // is that neither has been set.
            EXPECT_FALSE(d.totals.my || d.totals.pc)
                << "nothing is handed on while the match is under way";
        }
        for (int line = 2; line <= 4; ++line) {
            EXPECT_EQ(d.message(line), "");
        }

        // The pauses between the turns.
        const auto upperShown = d.whenSet("Result1", "visible", true, from);
        const auto lowerShown = d.whenSet("Result2", "visible", true, from);
        const auto outcomeShown = d.whenSet("Result3", "visible", true, from);
        // All three times are dereferenced below, so the test has to stop here if one of them was
        // not recorded.
        ASSERT_TRUE(upperShown && lowerShown && outcomeShown);
        // The pauses depend on who opened. After the player's opening hand the computer's turn is
        // announced 2700 ms later, and the outcome follows the computer's hand by 1000 ms. When
        // the computer opens, the two figures are 2000 and 1500.
        if (iOpen) {
            EXPECT_EQ(d.whenSet("Message(2)", "text", kPCTurnBanner, from), *upperShown + 2700);
            EXPECT_EQ(*outcomeShown, *lowerShown + 1000);
        } else {
            EXPECT_EQ(d.whenSet("Message(2)", "text", kMyTurnBanner, from), *upperShown + 2000);
            EXPECT_EQ(*outcomeShown, *lowerShown + 1500);
        }
        if (round == 1) {
            // Round 1 alone follows the throw-off, so the verdict is a reference point for this
            // round and no other.
            EXPECT_EQ(d.whenSet("Message(1)", "text", "ROUND  1", start), verdictAt + 2500);
        }
        if (round < 20) {
            EXPECT_TRUE(d.shown("NextRound"));
        }
    }

    // Round 20 ends the match at once: no next-round button, the result in the headline.
    const Millis lastOutcome = d.clock.now();
    EXPECT_FALSE(d.shown("NextRound"));
    EXPECT_EQ(d.message(1), c.resultLine);
    const std::size_t end = d.mark();
    // The whole recording is searched, but for this one instant: the closing sound has to fall at
    // the same millisecond as the last outcome.
    EXPECT_TRUE(contains(briefsAt(d, 0, lastOutcome),
                         QStringLiteral("sound:") + QString::fromLatin1(c.resultSound)));
    ASSERT_TRUE(d.runUntilMatchOver());
    ASSERT_EQ(d.scoresShown.size(), 1u);
    EXPECT_EQ(d.scoresShown[0].at, lastOutcome + 3000);
    // A side that won nothing is handed on as 0, not left out.
    EXPECT_EQ(d.scoresShown[0].totals.my, myTotal);
    EXPECT_EQ(d.scoresShown[0].totals.pc, pcTotal);
    // "Click for New Game" comes back only once the high scores are done with.
    EXPECT_EQ(d.clock.now(), lastOutcome + 3000 + d.scoresTake);
    EXPECT_FALSE(d.screen->isMatchRunning());
    // Goes through the recording and not just the final state, since a button that appeared and
    // went again would no longer be on show by now.
    for (const RecordedLine& line : d.since(end)) {
        EXPECT_FALSE(line.isSet("NextRound", "visible")) << line.brief().toStdString();
    }
    // The scoreboard and the last round stay on show.
    EXPECT_EQ(d.text("UserScore(0)"), myTotal ? QString::number(myTotal) : QString());
    EXPECT_TRUE(d.shown("Result1"));
    EXPECT_TRUE(d.shown("Result3"));
    // With the match over and the high scores closed, no timer may be left waiting.
    EXPECT_EQ(d.clock.pending(), 0u);

    // The next match starts from a cleared board with a new throw-off.
    ASSERT_TRUE(d.click("NewGame"));
    EXPECT_EQ(d.message(1), "LET'S SEE WHO GOES FIRST");
    // Joining the two cells lets one comparison cover both: a text left in either makes the result
    // non-empty. Row 0, the totals, is included.
    for (int row = 0; row <= 20; ++row) {
        EXPECT_EQ(d.text(indexedName("UserScore", row)) + d.text(indexedName("PCScore", row)), "");
    }
    EXPECT_FALSE(d.shown("Result3"));
}

// The totals follow from the cycles. The first case ends 7 x 50 + 6 x 15 = 440 against 7 x 20 =
// 140, and the second 0 against 20 x 20 = 400. In the third both sides have nothing, so the
// board's totals stay blank while two zeros are handed on. The fourth is a draw with points on
// both sides.
INSTANTIATE_TEST_SUITE_P(
    Matches, WholeMatch,
    ::testing::Values(
        MatchCase{"the player opens and wins",
                  kKing,
                  kTen,
                  "YOU ROLLED A KING",
                  "PC ROLLED A TEN",
                  "YOU MAY GO FIRST",
                  {&kFiveKingsAgainstAceHigh, &kPairAgainstFullHouse, &kStraightAgainstTwoPairs},
                  "*****     YOU  WIN     *****",
                  "crowdcheer"},
        MatchCase{"the computer opens and wins every round",
                  kNine,
                  kAce,
                  "YOU ROLLED A NINE",
                  "PC ROLLED AN ACE",
                  "PC WILL GO FIRST",
                  {&kPairAgainstFullHouse},
                  "*****     PC  WINS     *****",
                  "peoplelaugh"},
        MatchCase{"every round drawn",
                  kQueen,
                  kJack,
                  "YOU ROLLED A QUEEN",
                  "PC ROLLED A JACK",
                  "YOU MAY GO FIRST",
                  {&kFiveAcesEach},
                  "*****    DRAWN GAME    *****",
                  "blowraspberry"},
        MatchCase{"equal totals",
                  kTen,
                  kJack,
                  "YOU ROLLED A TEN",
                  "PC ROLLED A JACK",
                  "PC WILL GO FIRST",
                  // 50 + 15 + 15 for the player against 20 x 4, twice over: 160 each.
                  {&kFiveKingsAgainstAceHigh, &kPairAgainstFullHouse, &kPairAgainstFullHouse,
                   &kStraightAgainstTwoPairs, &kPairAgainstFullHouse, &kStraightAgainstTwoPairs,
                   &kPairAgainstFullHouse, &kFiveAcesEach, &kFiveAcesEach, &kFiveAcesEach},
                  "*****    DRAWN GAME    *****",
                  "blowraspberry"}),
    [](const ::testing::TestParamInfo<MatchCase>& param) {
        // GoogleTest accepts only letters, digits and underscores in these names and wants each to
        // be unique, so two cases must still differ once other characters are replaced. "every
        // round drawn" becomes every_round_drawn.
        std::string name;
        for (const char* p = param.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// Follows a tie through to a second throw-off that decides the opener. It checks that the tie
// leaves no opener set, that the table goes back to waiting for the player, and that the round
// then starts from the second verdict.
TEST(ThrowOff, EqualFacesAreThrownAgainAfterTwoSeconds) {
    MatchDriver d;
    ASSERT_TRUE(d.startMatch(kQueen, kQueen));
    ASSERT_TRUE(d.runUntil([&] { return d.message(4) == "THE SAME - LET'S TRY AGAIN"; }));
    const Millis sameAt = d.clock.now();
    EXPECT_EQ(d.message(2), "YOU ROLLED A QUEEN");
    EXPECT_EQ(d.message(3), "PC ROLLED A QUEEN");
    // The cup refuses clicks while the tie is announced; it is offered again when the two seconds
    // are up.
    EXPECT_FALSE(d.cupClickable());

    ASSERT_TRUE(d.runUntilCupClickable());
    EXPECT_EQ(d.clock.now(), sameAt + 2000);
    EXPECT_EQ(d.message(1), "LET'S SEE WHO GOES FIRST");
    for (int line = 2; line <= 4; ++line) {
        EXPECT_EQ(d.message(line), "");
    }
    EXPECT_TRUE(d.shown("Instruction2"));
    EXPECT_EQ(d.control("Instruction2")->y(), 56);
    // The throw-off uses dice 1 and 3, so the other three stay hidden until the first round
    // begins.
    for (int die : {2, 4, 5}) {
        EXPECT_FALSE(d.shown(dieName(die)));
    }
    EXPECT_EQ(d.state().opener, std::nullopt);

    // Nothing more happens until the player throws again: the computer never throws first.
    const std::size_t waiting = d.mark();
    // Ten minutes on the test clock, long enough for a forgotten timer to show itself in the
    // recording.
    d.run(600'000);
    EXPECT_TRUE(d.since(waiting).empty());

    // A copy, taken before the second throw-off, to compare with the frames the hidden dice have
    // when they come back.
    const DiceStates before = d.state().dice;
    ASSERT_TRUE(d.throwOff(kAce, kKing));
    // Waits for any verdict at all, so that a wrong one is caught by the comparison below with its
    // text shown.
    ASSERT_TRUE(d.runUntil([&] { return !d.message(4).isEmpty(); }));
    EXPECT_EQ(d.message(2), "YOU ROLLED AN ACE");
    EXPECT_EQ(d.message(3), "PC ROLLED A KING");
    EXPECT_EQ(d.message(4), "YOU MAY GO FIRST");
    EXPECT_EQ(d.state().opener, Side::First);
    const Millis decidedAt = d.clock.now();
    // Die 2 sat out the throw-off, so its return marks the start of the first round.
    ASSERT_TRUE(d.runUntil([&] { return d.shown(dieName(2)); }));
    EXPECT_EQ(d.clock.now(), decidedAt + 2500);
    // The three dice that sat out come back with the faces they had.
    for (int die : {2, 4, 5}) {
        EXPECT_TRUE(d.shown(dieName(die)));
        EXPECT_EQ(d.state().dice[die - 1].frame, before[die - 1].frame);
    }
}

// The sound that ends a turn, heard the moment its hand is shown: a drum for five of a kind
// on either side, a giggle at the player's ace high and a groan at the computer's.
struct TurnSoundCase {
    const char* what;
    MatchDriver::Round round; // the player opens
    const char* mine;         // heard with the player's hand; empty: none of them
    const char* its;          // heard with the computer's
};

void PrintTo(const TurnSoundCase& c, std::ostream* os) {
    *os << c.what;
}

class EndOfTurnSound : public ::testing::TestWithParam<TurnSoundCase> {};

// The player's King beats the computer's Ten, so the player opens every case and Result1 is the
// player's hand, Result2 the computer's.
TEST_P(EndOfTurnSound, NamesTheHandJustShown) {
    const TurnSoundCase& c = GetParam();
    MatchDriver d;
    ASSERT_TRUE(d.startMatch(kKing, kTen));
    const std::size_t from = d.mark();
    ASSERT_TRUE(d.playRound(c.round));
    // Collects the end-of-turn sounds recorded at the very moment the given result line appeared.
    // Other sounds are passed over, and two at once would be joined, as in "drum manwah", so an
    // extra sound fails the check as surely as a missing one.
    const auto endOfTurnSoundsAt = [&](const char* result) {
        const Millis shownAt = *d.whenSet(QString::fromLatin1(result), "visible", true, from);
        QStringList heard;
        for (const RecordedLine& line : d.since(from)) {
            const bool endsATurn =
                line.ev() == QLatin1String("sound") &&
                QStringList{"drum", "giddylaugh", "manwah"}.contains(line.name());
            if (endsATurn && line.t() == shownAt)
                heard << line.name();
        }
        return heard.join(' ');
    };
    EXPECT_EQ(endOfTurnSoundsAt("Result1"), QLatin1String(c.mine));
    EXPECT_EQ(endOfTurnSoundsAt("Result2"), QLatin1String(c.its));
}

INSTANTIATE_TEST_SUITE_P(
    Hands, EndOfTurnSound,
    ::testing::Values(
        TurnSoundCase{"five Kings against the computer's ace high", kFiveKingsAgainstAceHigh.script,
                      "drum", "manwah"},
        TurnSoundCase{
            "ace high against the computer's five Aces",
            {{kNine, kTen, kJack, kQueen, kAce}, kHoldAll, {}, {kAce, kAce, kAce, kAce, kAce}, {}},
            "giddylaugh",
            "drum"},
        TurnSoundCase{"a pair against the computer's full house", kPairAgainstFullHouse.script, "",
                      ""}));

// What the computer holds after its first throw, as the table shows it for two seconds.
struct HoldCase {
    const char* what;
    bool userOpens;
    Dice userHand; // thrown and held by the player when the player opens
    Dice pcFirst;
    // Also fixes which dice must be thrown again: those not held, unless the computer stands.
    Holds expectHeld;
    bool stands;
    const char* pcResult; // when it stands
};

void PrintTo(const HoldCase& c, std::ostream* os) {
    *os << c.what;
}

class ComputerHolds : public ::testing::TestWithParam<HoldCase> {};

// Covers the computer's turn from its first throw to its result. It compares the HELD signs with
// the expected ones, then reads from the recording which dice really left the table, so a sign
// that disagreed with the throw would be caught.
TEST_P(ComputerHolds, OnTheTable) {
    const HoldCase& c = GetParam();
    MatchDriver d;
    ASSERT_TRUE(c.userOpens ? d.startMatch(kAce, kNine) : d.startMatch(kNine, kAce));
    if (c.userOpens) {
        // When the player opens, the computer chooses its holds with this hand already on the
        // table, so it has to be played first.
        ASSERT_TRUE(d.playMyTurn(c.userHand, kHoldAll, {}));
    }
    const std::size_t from = d.mark();
    // Returns with the holds on show. The scripted Nines provide for whichever dice are thrown
    // again, and nothing below depends on the hand they make.
    ASSERT_TRUE(d.playPcTurn(c.pcFirst, kNines));
    const Millis decidedAt = d.clock.now();
    const Millis turnAt = *d.whenSet("Message(2)", "text", kPCTurnBanner, from);
    // Four steps for every die: the first throw ends 2920 + 8 x 50 ms after the turn begins,
    // and the computer looks at it for a second.
    EXPECT_EQ(decidedAt, turnAt + 2920 + 400 + 1000);

    Holds held{};
    for (int die = 1; die <= 5; ++die)
        held[die - 1] = d.held(die);
    EXPECT_EQ(held, c.expectHeld);
    const bool holdsNone = c.expectHeld == Holds{};
    EXPECT_EQ(d.message(4), holdsNone ? "HOLDING NONE" : "");

    const std::size_t decided = d.mark();
    // The computer's hand is the lower result if the player opened and the upper one otherwise.
    // Its appearance ends the turn.
    ASSERT_TRUE(d.runUntil([&] { return d.shown(c.userOpens ? "Result2" : "Result1"); }));
    std::vector<int> thrownAgain;
    for (const RecordedLine& line : d.since(decided)) {
        // A die that is thrown again is first hidden. In a name such as Dice(3) the digit stands
        // at index 5, right after the five characters of the prefix.
        if (line.ctl().startsWith(QLatin1String("Dice(")) && line.prop() == "visible" &&
            !line.value().toBool())
            thrownAgain.push_back(line.ctl().mid(5, 1).toInt());
    }
    // Built in ascending order, so the dice must also leave the table in that order. With dice 2
    // and 4 held the list is 1, 3, 5; with none held it is all five, and when the computer stands
    // it is empty.
    std::vector<int> expectThrown;
    for (int die = 1; die <= 5; ++die) {
        if (!c.expectHeld[die - 1] && !c.stands)
            expectThrown.push_back(die);
    }
    EXPECT_EQ(thrownAgain, expectThrown);
    EXPECT_EQ(d.whenSet("Message(3)", "text", "SECOND DICE ROLL", decided).has_value(), !c.stands);
    // Either way the holds stay on show for 2000 ms. What comes next differs: the result at once
    // if the computer stands, or the shaking of the cup if it throws again.
    if (c.stands) {
        EXPECT_FALSE(d.whenSound("shakedice", decided));
        EXPECT_EQ(d.text(c.userOpens ? "Result2" : "Result1"), c.pcResult);
        EXPECT_EQ(d.clock.now(), decidedAt + 2000);
    } else {
        EXPECT_EQ(d.whenSound("shakedice", decided), decidedAt + 2000);
    }
    for (int die = 1; die <= 5; ++die) {
        EXPECT_FALSE(d.held(die));
    }
    for (int line = 2; line <= 4; ++line) {
        EXPECT_EQ(d.message(line), "");
    }
}

// The player's hand matters as much as the computer's: the same five Queens are thrown again whole
// against five Kings but kept against five Nines. The descriptions here become test names
// unchanged, so they must be written with letters, digits and underscores alone.
INSTANTIATE_TEST_SUITE_P(
    Rules, ComputerHolds,
    ::testing::Values(HoldCase{"opening_full_house_stands",
                               false,
                               {},
                               {kAce, kAce, kAce, kKing, kKing},
                               kHoldAll,
                               true,
                               "PC THREW A FULL HOUSE"},
                      HoldCase{"opening_ace_high_holds_none",
                               false,
                               {},
                               {kNine, kTen, kJack, kQueen, kAce},
                               {},
                               false,
                               ""},
                      HoldCase{"opening_two_pairs_holds_both",
                               false,
                               {},
                               {kTen, kAce, kTen, kAce, kJack},
                               {true, true, true, true, false},
                               false,
                               ""},
                      HoldCase{"five_queens_against_five_kings_throws_all",
                               true,
                               {kKing, kKing, kKing, kKing, kKing},
                               {kQueen, kQueen, kQueen, kQueen, kQueen},
                               {},
                               false,
                               ""},
                      HoldCase{"five_queens_against_five_nines_stands",
                               true,
                               kNines,
                               {kQueen, kQueen, kQueen, kQueen, kQueen},
                               kHoldAll,
                               true,
                               "PC THREW FIVE OF A KIND"},
                      HoldCase{"jacks_over_kings_against_four_queens_holds_the_kings",
                               true,
                               {kQueen, kQueen, kQueen, kQueen, kNine},
                               {kJack, kKing, kJack, kKing, kJack},
                               {false, true, false, true, false},
                               false,
                               ""},
                      HoldCase{"kings_over_queens_against_aces_over_nines_holds_the_three",
                               true,
                               {kAce, kAce, kAce, kNine, kNine},
                               {kKing, kQueen, kKing, kQueen, kKing},
                               {true, false, true, false, true},
                               false,
                               ""},
                      HoldCase{"four_aces_against_five_nines_holds_the_king",
                               true,
                               kNines,
                               {kAce, kAce, kKing, kAce, kAce},
                               {false, false, true, false, false},
                               false,
                               ""},
                      HoldCase{"one_pair_against_two_pairs_holds_the_pair",
                               true,
                               {kNine, kNine, kTen, kTen, kJack},
                               {kQueen, kKing, kKing, kNine, kTen},
                               {false, true, true, false, false},
                               false,
                               ""}),
    [](const ::testing::TestParamInfo<HoldCase>& param) { return std::string(param.param.what); });

// ---- Abandoning a match ----

struct Abandonment {
    const char* what;
    // Takes a fresh table to the moment at which the match is to be broken off. It asserts on the
    // way that the moment was really reached, so a change in timing cannot quietly turn one case
    // into another.
    std::function<void(MatchDriver&)> reach;
};

// Leaves the player as opener with the cup waiting for the first throw of round 1. It returns
// nothing because the ASSERT macros can be used only in functions returning void.
void toRoundOne(MatchDriver& d) {
    ASSERT_TRUE(d.startMatch(kAce, kNine));
    ASSERT_TRUE(d.runUntilCupClickable());
}

// Stops at the outcome of round 20, before the three seconds that lead to the high scores have
// begun to pass. Every round is drawn, so both totals are 0.
void toMatchEnd(MatchDriver& d) {
    ASSERT_TRUE(d.startMatch(kAce, kNine));
    for (int round = 1; round <= 20; ++round) {
        ASSERT_TRUE(d.playRound(kFiveAcesEach.script)) << round;
    }
}

void PrintTo(const Abandonment& c, std::ostream* os) {
    *os << c.what;
}

class AbandonedMatch : public ::testing::TestWithParam<Abandonment> {};

// Whatever was going on, a new match has to start from the same table: one cup, two dice, an empty
// board and no timer left. The frames of the dice are the one thing carried over.
TEST_P(AbandonedMatch, LeavesNothingBehind) {
    MatchDriver d;
    GetParam().reach(d);
    // A failed ASSERT in the function called leaves that function only, so the test must look for
    // it here and stop.
    if (HasFatalFailure())
        return;
    // One case has the high scores open already, so the count is compared with what it was and not
    // with zero.
    const std::size_t scores = d.scoresShown.size();
    DiceStates before = d.state().dice;
    std::array<QString, 5> pictures;
    for (int die = 1; die <= 5; ++die)
        pictures[die - 1] = d.picture(dieName(die));

    // Called on the table directly, because the New Game button is not on show while a match is
    // running.
    d.screen->startNewMatch();

    // The table at rest and the new throw-off waiting for the player.
    EXPECT_TRUE(d.shown(kCup));
    for (const char* cup : {"CupCentre", "CupLeft", "CupRight", "CupThrow"}) {
        EXPECT_FALSE(d.shown(QString::fromLatin1(cup))) << cup;
    }
    for (int die = 1; die <= 5; ++die) {
        SCOPED_TRACE(die);
        EXPECT_FALSE(d.held(die));
        EXPECT_FALSE(d.enabled(dieName(die)));
        EXPECT_EQ(d.shown(dieName(die)), die == 1 || die == 3);
        // A die left between two frames keeps that frame, with its face, until next thrown.
        EXPECT_EQ(d.picture(dieName(die)), pictures[die - 1]);
        EXPECT_EQ(d.state().dice[die - 1].frame, before[die - 1].frame);
        // The value of a die follows from its frame even when it was caught in mid-tumble, so
        // frame and face must still agree.
        EXPECT_EQ(d.state().diceValue(die), faceOfFrame(before[die - 1].frame));
    }
    EXPECT_FALSE(d.shown("NextRound"));
    EXPECT_FALSE(d.shown("NewGame"));
    EXPECT_FALSE(d.shown("Instruction1"));
    EXPECT_TRUE(d.shown("Instruction2"));
    EXPECT_EQ(d.control("Instruction2")->y(), 56);
    EXPECT_TRUE(d.cupClickable());
    EXPECT_EQ(d.message(1), "LET'S SEE WHO GOES FIRST");
    for (int line = 2; line <= 4; ++line) {
        EXPECT_EQ(d.message(line), "");
    }
    for (int row = 0; row <= 20; ++row) {
        EXPECT_EQ(d.text(indexedName("UserScore", row)) + d.text(indexedName("PCScore", row)), "");
    }
    for (int line = 1; line <= 4; ++line) {
        EXPECT_FALSE(d.shown(QStringLiteral("Result%1").arg(line)));
    }
    EXPECT_FALSE(d.totals.my || d.totals.pc);

    // Nothing of the old match is left to run: no timer, no line, no high scores.
    EXPECT_EQ(d.clock.pending(), 0u);
    const std::size_t quiet = d.mark();
    // An hour on the test clock. The pending count above covers known timers; this shows that the
    // table itself stays silent.
    d.run(3'600'000);
    EXPECT_EQ(d.briefsSince(quiet), std::vector<QString>{});
    EXPECT_EQ(d.scoresShown.size(), scores);
    EXPECT_TRUE(d.screen->isMatchRunning());

    // And the new match plays on.
    d.dropScript(); // what the old match had still to throw
    // The matches broken off above had the player as opener or none at all. Here the computer's
    // Ten wins, so an opener left over from the old match could not pass for the new one.
    ASSERT_TRUE(d.throwOff(kNine, kTen));
    ASSERT_TRUE(d.runUntil([&] { return d.message(1) == "ROUND  1"; }));
    EXPECT_EQ(d.state().opener, Side::Second);
}

INSTANTIATE_TEST_SUITE_P(
    AtEveryKindOfWait, AbandonedMatch,
    ::testing::Values(
        Abandonment{"waiting_for_the_throw_off",
                    [](MatchDriver& d) { ASSERT_TRUE(d.click("NewGame")); }},
        Abandonment{"with_the_throw_off_die_tumbling",
                    [](MatchDriver& d) {
                        ASSERT_TRUE(d.startMatch(kAce, kNine));
                        // The cup takes 2920 ms, and 60 ms more puts the die between two resting
                        // frames, as the next line confirms.
                        d.run(2920 + 60);
                        ASSERT_FALSE(isRestFrame(d.state().dice[0].frame));
                    }},
        Abandonment{"in_the_cup_shake",
                    [](MatchDriver& d) {
                        toRoundOne(d);
                        d.scriptFaces({kAce, kKing, kQueen, kJack, kTen});
                        ASSERT_TRUE(d.click(kCup));
                        d.run(1000);
                        ASSERT_TRUE(d.shown("CupLeft") || d.shown("CupRight"));
                    }},
        Abandonment{"with_the_dice_tumbling",
                    [](MatchDriver& d) {
                        toRoundOne(d);
                        d.scriptFaces({kAce, kKing, kQueen, kJack, kTen}, 8);
                        ASSERT_TRUE(d.click(kCup));
                        d.run(2920 + 60);
                        ASSERT_FALSE(isRestFrame(d.state().dice[0].frame));
                        // Die 5 is still to come out while die 1 is already tumbling, so the throw
                        // is broken off with the dice in different states.
                        ASSERT_FALSE(d.shown(dieName(5)));
                    }},
        Abandonment{"holding_dice_before_the_second_throw",
                    [](MatchDriver& d) {
                        toRoundOne(d);
                        d.scriptFaces({kAce, kKing, kQueen, kJack, kTen});
                        ASSERT_TRUE(d.click(kCup));
                        ASSERT_TRUE(d.runUntilCupClickable());
                        ASSERT_TRUE(d.click(dieName(2)));
                        ASSERT_TRUE(d.click(dieName(4)));
                    }},
        Abandonment{"while_the_computer_shows_its_holds",
                    [](MatchDriver& d) {
                        toRoundOne(d);
                        ASSERT_TRUE(d.playMyTurn({kNine, kNine, kTen, kJack, kKing}, kHoldAll, {}));
                        ASSERT_TRUE(d.playPcTurn({kTen, kTen, kJack, kJack, kAce}, kNines));
                        // Tens and Jacks are held and the Ace is not, so four HELD signs have to
                        // be cleared.
                        ASSERT_EQ(d.heldCount(), 4);
                    }},
        Abandonment{"in_the_computer's_second_throw",
                    [](MatchDriver& d) {
                        toRoundOne(d);
                        ASSERT_TRUE(d.playMyTurn(kNines, kHoldAll, {}));
                        ASSERT_TRUE(d.playPcTurn({kNine, kTen, kJack, kQueen, kAce}, kNines));
                        // The holds stay on show for 2000 ms, and 1500 ms after that the second
                        // throw is under way.
                        d.run(2000 + 1500);
                    }},
        Abandonment{"waiting_for_the_next_round",
                    [](MatchDriver& d) {
                        toRoundOne(d);
                        ASSERT_TRUE(d.playRound(kFiveKingsAgainstAceHigh.script));
                        ASSERT_TRUE(d.shown("NextRound"));
                    }},
        Abandonment{"in_the_three_seconds_after_the_match",
                    [](MatchDriver& d) {
                        toMatchEnd(d);
                        // One millisecond before the high scores are due.
                        d.run(2999);
                        ASSERT_TRUE(d.scoresShown.empty());
                    }},
        Abandonment{"while_the_high_scores_take_a_name",
                    [](MatchDriver& d) {
                        // With a minute to go, the high scores are still busy one second after
                        // opening, and the match has not yet given the New Game button back.
                        d.scoresTake = 60'000;
                        toMatchEnd(d);
                        ASSERT_TRUE(d.runUntil([&] { return !d.scoresShown.empty(); }));
                        d.run(1000);
                        ASSERT_FALSE(d.shown("NewGame"));
                    }}),
    [](const ::testing::TestParamInfo<Abandonment>& param) {
        std::string name = param.param.what;
        // One description contains an apostrophe, which is not allowed in a test name.
        std::replace(name.begin(), name.end(), '\'', '_');
        return name;
    });

TEST(AbandonedMatch, ClosingTheProgramStopsTheMatchWhereItIs) {
    MatchDriver d;
    toRoundOne(d);
    d.scriptFaces({kAce, kKing, kQueen, kJack, kTen});
    ASSERT_TRUE(d.click(kCup));
    d.run(1000);
    // Unlike a new match, this puts nothing in place of the old one: the standing cup comes back
    // but refuses clicks, and no throw-off is offered.
    d.screen->abandonMatch();
    EXPECT_EQ(d.clock.pending(), 0u);
    EXPECT_TRUE(d.shown(kCup));
    EXPECT_FALSE(d.cupClickable());
    // No match is under way any more, and the table awaits nothing of the player.
    EXPECT_FALSE(d.screen->isMatchRunning());
    EXPECT_EQ(d.state().awaiting, Awaiting::Nothing);
    EXPECT_FALSE(d.screen->hintOffered());
    const std::size_t quiet = d.mark();
    d.run(600'000);
    EXPECT_TRUE(d.since(quiet).empty());
}

// ---- Soak: random play, the table's rules checked after every step ----

constexpr int kDefaultSoakSteps = 10'000;

// The table as a player must always find it. `leftMidThrow` names, per die, the in-between
// frame an abandoned throw left it on (0: none).
::testing::AssertionResult tableIsSound(const MatchDriver& d,
                                        const std::array<int, 5>& leftMidThrow) {
    // The five cup pictures are separate controls that stand for a single cup, so exactly one of
    // them must be on show at any moment, even in the middle of a shake.
    int cups = 0;
    for (const char* cup : {"CupStanding", "CupCentre", "CupLeft", "CupRight", "CupThrow"})
        cups += d.shown(QString::fromLatin1(cup)) ? 1 : 0;
    if (cups != 1)
        return ::testing::AssertionFailure() << cups << " cup pictures on show";
    const bool newGame = d.shown("NewGame");
    const bool nextRound = d.shown("NextRound");
    if (newGame && nextRound)
        return ::testing::AssertionFailure() << "NewGame and NextRound shown together";
    // The headline tells the throw-off from a round, and with it which dice belong on the table.
    const bool throwOff = d.message(1) == QLatin1String("LET'S SEE WHO GOES FIRST");
    // The table is waiting for the player. The rules about resting frames and visible dice apply
    // only then, because during a throw dice are rightly hidden or between frames.
    const bool quiet = d.cupClickable() || nextRound || newGame;
    for (int die = 1; die <= 5; ++die) {
        const DieState& s = d.state().dice[die - 1];
        if (d.picture(dieName(die)) != frameName(s.frame))
            return ::testing::AssertionFailure()
                   << "die " << die << " shows " << d.picture(dieName(die)).toStdString()
                   << " but lies on frame " << s.frame;
        if (s.value != faceOfFrame(s.frame))
            return ::testing::AssertionFailure() << "die " << die << " has the wrong face";
        // A die may wait on an in-between frame only if it is the very frame that an abandoned
        // throw left it on.
        if (quiet && !isRestFrame(s.frame) && s.frame != leftMidThrow[die - 1])
            return ::testing::AssertionFailure() << "die " << die << " rests on frame " << s.frame;
        // All five dice are on show in a round, but only 1 and 3 during the throw-off.
        if (quiet && d.shown(dieName(die)) != (!throwOff || die == 1 || die == 3))
            return ::testing::AssertionFailure() << "die " << die << " wrongly shown or hidden";
        if (d.held(die) && (newGame || nextRound || throwOff))
            return ::testing::AssertionFailure() << "HELD on die " << die << " outside a turn";
        if (d.enabled(dieName(die)) && !(d.cupClickable() && d.shown("Instruction1")))
            return ::testing::AssertionFailure() << "die " << die << " clickable outside holding";
    }
    if (d.cupClickable() && !d.shown("Instruction2"))
        return ::testing::AssertionFailure() << "the cup waits without its instruction";
    if (newGame && d.enabled(kCup))
        return ::testing::AssertionFailure() << "the cup takes clicks with no match";
    // The button and a running match exclude each other, and one of the two must hold, so equal
    // answers are the error.
    if (newGame == d.screen->isMatchRunning())
        return ::testing::AssertionFailure() << "NewGame does not tell whether a match runs";
    return ::testing::AssertionSuccess();
}

// QUORVANE_SOAK_STEPS makes the run longer for a reliability run; QUORVANE_SOAK_SEED varies it.
int soakSteps() {
    const QByteArray steps = qgetenv("QUORVANE_SOAK_STEPS");
    // An unset variable and an empty one both give the default number of steps.
    return steps.isEmpty() ? kDefaultSoakSteps : steps.toInt();
}

// Each step lets time pass, clicks a control or starts a new match, and then the whole table is
// checked. The seed is part of the failure trace and drives both the choices and the dice, so a
// failing run can be repeated from it.
TEST(MatchSoak, RandomPlayNeverBreaksTheTable) {
    const quint64 seed = qEnvironmentVariableIsSet("QUORVANE_SOAK_SEED")
                             ? qgetenv("QUORVANE_SOAK_SEED").toULongLong()
                             : 20240601;
    SCOPED_TRACE(seed);
    SeededRandom chooser(seed);
    MatchDriver d;
    std::vector<QString> names;
    for (QWidget* w : d.screen->findChildren<QWidget*>()) {
        // Clicks are made by name, so controls without one cannot be chosen.
        if (!w->objectName().isEmpty())
            names.push_back(w->objectName());
    }
    // The controls a player goes for; the rest of the time any control at all.
    const std::vector<std::pair<double, QString>> favourites{
        {0.35, kCup},       {0.15, "NextRound"}, {0.03, "NewGame"},  {0.04, dieName(1)},
        {0.04, dieName(2)}, {0.04, dieName(3)},  {0.04, dieName(4)}, {0.04, dieName(5)}};

    std::array<int, 5> leftMidThrow{};
    bool sinceNewMatch = false; // no click taken since a new match began: nothing may happen
    int abandoned = 0;
    const int steps = soakSteps();
    for (int step = 0; step < steps; ++step) {
        // Feeds the table's own chance from the seeded chooser at every step, whatever the step
        // goes on to do.
        d.random.push(chooser.next());
        d.random.push(chooser.next());
        const std::size_t before = d.mark();
        // Half the steps let time pass and nearly all the rest click. One in 2500 starts a new
        // match, which makes about four in the default 10,000 steps.
        const double r = chooser.next();
        if (r < 0.5) {
            // Let the game run: to its next deadline, or a while.
            if (chooser.next() < 0.5)
                d.clock.step(MatchDriver::kLimit);
            else
                d.run(chooser.below(3000));
            // A new match waits for the player, and until a click is taken the passing of time
            // must leave no line in the recording.
            if (sinceNewMatch) {
                ASSERT_EQ(d.briefsSince(before), std::vector<QString>{}) << "step " << step;
            }
        } else if (r < 0.9996) {
            double pick = chooser.next();
            // Any named control, used unless a favourite replaces it below. The favourites'
            // weights add up to 0.73, so this choice stands in about 27 of 100 clicks.
            QString name = names[static_cast<std::size_t>(chooser.below(int(names.size())))];
            // Walks the weights by subtraction. A pick of 0.40 is not below the cup's 0.35, so
            // 0.05 is left, which is below 0.15 and chooses NextRound.
            for (const auto& [weight, favourite] : favourites) {
                if (pick < weight) {
                    name = favourite;
                    break;
                }
                pick -= weight;
            }
            // A refused click changes nothing, so the table must go on being silent after it.
            if (d.click(name))
                sinceNewMatch = false;
        } else {
            d.screen->startNewMatch();
            ++abandoned;
            sinceNewMatch = true;
            for (int die = 1; die <= 5; ++die) {
                const int frame = d.state().dice[die - 1].frame;
                // Read after the new match has begun, since the dice keep the frames they were
                // caught on. A die at rest needs no exception.
                leftMidThrow[die - 1] = isRestFrame(frame) ? 0 : frame;
            }
        }
        for (int die = 1; die <= 5; ++die) {
            // Once a die has moved off the frame it was left on, the exception lapses for good,
            // and its next throw has to end on a proper resting frame.
            if (d.state().dice[die - 1].frame != leftMidThrow[die - 1])
                leftMidThrow[die - 1] = 0;
        }
        ASSERT_TRUE(tableIsSound(d, leftMidThrow)) << "step " << step;
    }
    // To mean much the run must have finished matches and abandoned some.
    if (steps >= kDefaultSoakSteps) {
        EXPECT_GE(d.scoresShown.size(), 3u);
        EXPECT_GE(abandoned, 2);
    }
    for (const MatchDriver::ScoresShown& shown : d.scoresShown) {
        // Both sides must have been handed on in every finished match, including a side that
        // scored nothing.
        EXPECT_TRUE(shown.totals.my && shown.totals.pc);
    }
}

} // namespace
} // namespace quorvane::test
