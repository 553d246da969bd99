// SPDX-License-Identifier: GPL-3.0-or-later
// Two players at one table: the second takes the computer's place and throws and holds as the
// first does, each line names the player whose turn it is, and the match against the computer
// stays as it was.

#include "MatchDriver.h"
#include "ShellTestApp.h"

#include "match/MatchTexts.h"
#include "rules/Hint.h"
#include "rules/MatchOdds.h"
#include "shell/PlayersBox.h"
#include "shell/PlayersSetting.h"
#include "table/HintView.h"
#include "widgets/NameFit.h"
#include "widgets/ScreenParts.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>

#include <string>

namespace quorvane::test {
namespace {

const QString kNextRound = QStringLiteral("NextRound");
const QString kNewGame = QStringLiteral("NewGame");

Seats twoPlayers(const QString& first, const QString& second) {
    Seats seats;
    seats.players[at(Side::Second)] = Player::Person;
    seats.names = {first, second};
    return seats;
}

// One player's turn, by mouse or by keys: the first throw, the holds, the second throw (faces
// of the dice thrown again; those of held dice are ignored).
::testing::AssertionResult playTurn(MatchDriver& d, bool byKeys, const Dice& first,
                                    const Holds& hold, const Dice& second) {
    return byKeys ? d.playMyTurnByKeys(first, hold, second) : d.playMyTurn(first, hold, second);
}

// Every click since `from` on the cup or a die says it was `player`'s turn.
void expectClicksBy(const MatchDriver& d, std::size_t from, const QString& player) {
    int clicks = 0;
    for (const RecordedLine& line : d.since(from)) {
        if (line.ev() != QLatin1String("click") || line.ctl() == kNextRound)
            continue;
        ++clicks;
        EXPECT_EQ(line.json.value(QLatin1String("player")).toString(), player)
            << line.brief().toStdString();
    }
    EXPECT_GT(clicks, 0) << "no click was recorded for " << player.toStdString();
}

// `shown` is `name`, or as much of its start as fits, with an ellipsis.
::testing::AssertionResult isShownAs(const QString& shown, const char* name) {
    const QString whole = QString::fromUtf8(name);
    if (shown == whole ||
        (shown.size() > 1 && shown.endsWith(QChar(0x2026)) && whole.startsWith(shown.chopped(1))))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << shown.toStdString() << " for " << name;
}

// The last text the recording gives `control`.
QString lastText(const MatchDriver& d, const QString& control) {
    QString text;
    for (const RecordedLine& line : d.lines()) {
        if (line.isSet(control, "text"))
            text = line.value().toString();
    }
    return text;
}

// A whole match of Anna against Bob, the first by mouse and keys in turn, the second the other
// way round: Anna's full houses beat Bob's two pairs, Bob's three Tens beat Anna's pair of
// Aces every third round, and round 5 is drawn on equal hands.
TEST(TwoPlayers, AWholeMatchOfTwoPlayersOnTheRealTable) {
    MatchDriver d;
    d.screen->setSeatsChooser([] { return std::optional<Seats>(twoPlayers("Anna", "Bob")); });
    const std::size_t start = d.mark();
    ASSERT_TRUE(d.click(kNewGame));
    // The heads of the scoreboard's narrow columns: as much of each name as fits.
    EXPECT_TRUE(isShownAs(d.text(QStringLiteral("Label2")), "ANNA"));
    EXPECT_EQ(d.text(QStringLiteral("Label3")), "BOB");

    // The throw-off: each throws a die with the cup; equal faces throw again.
    const std::size_t throwOff = d.mark();
    for (const auto& [annas, bobs] : {std::pair{kKing, kKing}, std::pair{kAce, kTen}}) {
        ASSERT_TRUE(d.runUntilCupClickable());
        d.scriptSingleDie(annas);
        ASSERT_TRUE(d.click(kCup));
        ASSERT_TRUE(d.runUntil([&] { return !d.message(2).isEmpty(); }));
        EXPECT_EQ(d.message(2), QStringLiteral("ANNA ROLLED %1").arg(faceWithArticle(annas)));
        EXPECT_EQ(d.message(3), "BOB'S TURN");
        // Bob's die waits for Bob: nothing throws it for him.
        ASSERT_TRUE(d.runUntilCupClickable());
        EXPECT_FALSE(d.shown(dieName(2)));
        d.scriptSingleDie(bobs);
        ASSERT_TRUE(d.press(Qt::Key_Space, kCup));
        ASSERT_TRUE(d.runUntil([&] { return d.message(3).contains(u"ROLLED"); }));
        EXPECT_EQ(d.message(3), QStringLiteral("BOB ROLLED %1").arg(faceWithArticle(bobs)));
    }
    EXPECT_EQ(d.message(4), "ANNA WILL GO FIRST");
    EXPECT_EQ(d.state().opener, Side::First);
    QStringList throwOffPlayers;
    for (const RecordedLine& line : d.since(throwOff)) {
        if (line.ev() == QLatin1String("click"))
            throwOffPlayers << line.json.value(QLatin1String("player")).toString();
    }
    EXPECT_EQ(throwOffPlayers.join(','), "Anna,Bob,Anna,Bob");

    const Dice annaFull{kAce, kAce, kAce, kTen, kJack};
    const Dice annaFullAgain{0, 0, 0, kKing, kKing}; // Aces over Kings
    const Dice annaPair{kAce, kAce, kNine, kTen, kQueen};
    const Dice bobTwoPairs{kQueen, kQueen, kJack, kJack, kNine};
    const Dice bobThree{kTen, kTen, kTen, kAce, kNine};
    const Dice drawn{kKing, kKing, kQueen, kQueen, kNine};
    const Holds firstThree{true, true, true, false, false};
    const Holds none{};
    for (int round = 1; round <= 20; ++round) {
        if (round > 1) {
            ASSERT_TRUE(d.runUntilNextRound()) << round;
            if (round % 2 == 0)
                ASSERT_TRUE(d.click(kNextRound));
            else
                ASSERT_TRUE(d.press(Qt::Key_N, kNextRound));
        }
        const bool annaByKeys = round % 2 == 1;
        const std::size_t annasTurn = d.mark();
        if (round == 5)
            ASSERT_TRUE(playTurn(d, annaByKeys, drawn, none, drawn));
        else if (round % 3 == 0)
            ASSERT_TRUE(playTurn(d, annaByKeys, annaPair, none, annaPair));
        else
            ASSERT_TRUE(playTurn(d, annaByKeys, annaFull, firstThree, annaFullAgain));
        ASSERT_TRUE(d.runUntil([&] { return d.message(2).contains(u"BOB"); })) << round;
        expectClicksBy(d, annasTurn, QStringLiteral("Anna"));
        EXPECT_EQ(d.message(2), "*****    BOB's  TURN    *****");

        const std::size_t bobsTurn = d.mark();
        const Dice& bobs = round == 5 ? drawn : round % 3 == 0 ? bobThree : bobTwoPairs;
        ASSERT_TRUE(playTurn(d, !annaByKeys, bobs, none, bobs));
        ASSERT_TRUE(d.runUntil([&] { return d.shown(QStringLiteral("Result3")); })) << round;
        expectClicksBy(d, bobsTurn, QStringLiteral("Bob"));

        const QString bobsHand = round == 5       ? handText(Category::TwoPairs)
                                 : round % 3 == 0 ? handText(Category::ThreeOfAKind)
                                                  : handText(Category::TwoPairs);
        EXPECT_EQ(d.text(QStringLiteral("Result2")), QStringLiteral("BOB THREW %1").arg(bobsHand));
        const QString round3 = d.text(QStringLiteral("Result3"));
        if (round == 5) {
            EXPECT_EQ(d.text(QStringLiteral("Result1")), "ANNA THREW TWO PAIRS");
            EXPECT_EQ(round3, "DRAWN ROUND");
            EXPECT_EQ(d.text(indexedName("UserScore", 5)), "Drawn");
            EXPECT_EQ(d.text(indexedName("PCScore", 5)), "Round");
        } else if (round % 3 == 0) {
            EXPECT_EQ(d.text(QStringLiteral("Result1")), "ANNA THREW ONE PAIR");
            EXPECT_EQ(round3, "BOB WINS THIS ROUND");
            EXPECT_EQ(d.text(indexedName("PCScore", round)), "10");
        } else {
            EXPECT_EQ(d.text(QStringLiteral("Result1")), "ANNA THREW A FULL HOUSE");
            EXPECT_EQ(round3, "ANNA WINS THIS ROUND");
            EXPECT_EQ(d.text(indexedName("UserScore", round)), "20");
        }
    }
    ASSERT_TRUE(d.runUntil([&] { return d.message(1).contains(u"WINS"); }));
    EXPECT_EQ(d.message(1), "*****    ANNA  WINS    *****");
    EXPECT_TRUE(d.whenSound(QStringLiteral("crowdcheer")).has_value());
    ASSERT_TRUE(d.runUntilMatchOver());

    // The board as the recording has it at the end, and what the high scores are handed.
    EXPECT_EQ(lastText(d, indexedName("UserScore", 0)), "260"); // 13 full houses
    EXPECT_EQ(lastText(d, indexedName("PCScore", 0)), "60");    // 6 threes of a kind
    EXPECT_TRUE(isShownAs(lastText(d, QStringLiteral("Label2")), "ANNA"));
    ASSERT_EQ(d.scoresShown.size(), 1u);
    EXPECT_EQ(d.scoresShown[0].totals.my, 260);
    EXPECT_EQ(d.scoresShown[0].totals.pc, 60);
    EXPECT_EQ(d.scoresShown[0].totals.seats, twoPlayers("Anna", "Bob"));
    // Never the computer's words, nor its holds.
    for (const RecordedLine& line : d.since(start)) {
        if (line.ev() == QLatin1String("set") && line.prop() == QLatin1String("text")) {
            const QString text = line.value().toString();
            EXPECT_FALSE(text.contains(u"PC") && line.ctl() != QLatin1String("Label3"))
                << line.brief().toStdString();
            EXPECT_FALSE(text.contains(u"YOU") || text.contains(u"HOLDING NONE"))
                << line.brief().toStdString();
        }
    }
    // The clicks after the match say nothing of a turn.
    const std::size_t after = d.mark();
    EXPECT_TRUE(d.click(kNewGame));
    for (const RecordedLine& line : d.since(after)) {
        if (line.ev() == QLatin1String("click")) {
            EXPECT_FALSE(line.json.contains(QLatin1String("player")));
        }
    }
}

// Bob opens when his die is higher; abandoning the match in the middle of his turn leaves
// nothing of it running, and the next match against the computer is the computer's again.
TEST(TwoPlayers, TheSecondPlayerMayOpenAndAnAbandonedMatchLeavesNothingBehind) {
    MatchDriver d;
    d.screen->startNewMatch(twoPlayers("Anna", "Bob"));
    ASSERT_TRUE(d.runUntilCupClickable());
    d.scriptSingleDie(kNine);
    ASSERT_TRUE(d.click(kCup));
    ASSERT_TRUE(d.runUntilCupClickable());
    d.scriptSingleDie(kQueen);
    ASSERT_TRUE(d.click(kCup));
    ASSERT_TRUE(d.runUntil([&] { return !d.message(4).isEmpty(); }));
    EXPECT_EQ(d.message(4), "BOB WILL GO FIRST");
    ASSERT_TRUE(d.runUntilCupClickable());
    EXPECT_EQ(d.message(2), "*****    BOB's  TURN    *****");
    EXPECT_EQ(d.state().opener, Side::Second);
    d.scriptFaces({kAce, kAce, kNine, kTen, kQueen});
    ASSERT_TRUE(d.click(kCup));
    ASSERT_TRUE(d.runUntilCupClickable());
    ASSERT_TRUE(d.click(dieName(1)));

    // The players' names are remembered for their next match, but a match against the
    // computer calls no side by them.
    Seats againstComputer = twoPlayers("Anna", "Bob");
    againstComputer.players[at(Side::Second)] = Player::Computer;
    d.screen->startNewMatch(againstComputer);
    d.dropScript();
    // At rest, the heads back to the computer's match, the turn forgotten.
    EXPECT_FALSE(d.held(1));
    EXPECT_EQ(d.text(QStringLiteral("Label2")), "YOU");
    EXPECT_EQ(d.text(QStringLiteral("Label3")), "PC");
    const std::size_t from = d.mark();
    ASSERT_TRUE(d.throwOff(kAce, kNine));
    ASSERT_TRUE(d.runUntilCupClickable());
    EXPECT_EQ(d.message(2), kMyTurnBanner);
    for (const RecordedLine& line : d.since(from)) {
        if (line.ev() == QLatin1String("click")) {
            EXPECT_FALSE(line.json.contains(QLatin1String("player"))) << line.brief().toStdString();
        }
        EXPECT_FALSE(line.brief().contains(u"BOB")) << line.brief().toStdString();
        EXPECT_FALSE(line.brief().contains(u"ANNA")) << line.brief().toStdString();
    }
}

// The hint serves whichever player holds. Replying, it knows the opener's final hand exactly;
// opening, it cannot know how the other will reply, and says that it counts on the computer's
// reply, the very odds it gives against the computer.
TEST(TwoPlayers, TheHintServesWhicheverPlayerHoldsAndSaysWhatItAssumes) {
    MatchDriver d;
    d.screen->startNewMatch(twoPlayers("Anna", "Bob"));
    for (const int face : {kAce, kNine}) {
        ASSERT_TRUE(d.runUntilCupClickable());
        d.scriptSingleDie(face);
        ASSERT_TRUE(d.click(kCup));
    }
    const auto hintShown = [&](const Dice& first, const std::optional<HandValue>& other,
                               const char* assumption) {
        ASSERT_TRUE(d.runUntilCupClickable());
        ASSERT_TRUE(d.screen->hintOffered());
        ASSERT_TRUE(d.screen->showHint());
        const auto* line = d.screen->findChild<QLabel*>(QStringLiteral("HintLine"));
        ASSERT_NE(line, nullptr);
        // Round 1, level: the match-best hold of the holder, with its chance of the round on
        // the first line and of the match below.
        MatchPosition position;
        position.otherFinal = other;
        const std::vector<MatchHold> holds =
            matchHolds(first, position, builtMatchValues(position.opener()));
        const MatchHold best = bestMatchHold(holds);
        EXPECT_TRUE(line->text().startsWith(hintLine(best.round.held, best.round.winChance()) +
                                            QLatin1Char('\n')))
            << line->text().toStdString();
        EXPECT_EQ(line->accessibleDescription().toStdString(), assumption);
    };

    const Dice annas{kAce, kAce, kNine, kTen, kQueen};
    ASSERT_TRUE(d.runUntilCupClickable());
    d.scriptFaces(annas);
    ASSERT_TRUE(d.click(kCup));
    hintShown(annas, std::nullopt, "The chance counts on Bob replying as the computer would.");
    d.scriptFaces(annas);
    ASSERT_TRUE(d.click(kCup));

    const Dice bobs{kKing, kKing, kKing, kNine, kTen};
    ASSERT_TRUE(d.runUntil([&] { return d.message(2).contains(u"BOB"); }));
    ASSERT_TRUE(d.runUntilCupClickable());
    d.scriptFaces(bobs);
    ASSERT_TRUE(d.click(kCup));
    hintShown(bobs, valueOf(evaluateHand(annas)), "");
}

// The box that seats a new match: Play takes two different names, or none against the
// computer; what it chose is kept for the next start.
TEST(TwoPlayers, ThePlayersBoxTakesTwoDifferentNamesAndTheChoiceIsKept) {
    PlayersBox box(nullptr, Seats{});
    auto* two = box.findChild<QRadioButton*>(QStringLiteral("OpponentTwoPlayers"));
    auto* first = box.findChild<QLineEdit*>(QStringLiteral("FirstPlayerName"));
    auto* second = box.findChild<QLineEdit*>(QStringLiteral("SecondPlayerName"));
    auto* play = box.findChild<QPushButton*>(QStringLiteral("PlayButton"));
    ASSERT_TRUE(two && first && second && play);
    EXPECT_TRUE(box.findChild<QRadioButton*>(QStringLiteral("OpponentComputer"))->isChecked());
    EXPECT_TRUE(play->isEnabled());
    EXPECT_FALSE(first->isEnabled());

    two->click();
    EXPECT_TRUE(first->isEnabled());
    const struct {
        const char* first;
        const char* second;
        bool plays;
    } cases[] = {
        {"", "", false},
        {"Anna", "", false},
        {"Anna", "anna ", false},
        {"Anna", "Bob", true},
    };
    for (const auto& c : cases) {
        first->setText(QString::fromUtf8(c.first));
        second->setText(QString::fromUtf8(c.second));
        EXPECT_EQ(play->isEnabled(), c.plays) << c.first << "/" << c.second;
    }
    // Typed names are held to what the high-score table shows whole.
    first->clear();
    QTest::keyClicks(first, QStringLiteral(" Anna Maria Magdalena Wilhelmina"));
    EXPECT_LT(first->text().size(), 30);
    first->setText(QStringLiteral(" Anna "));
    EXPECT_EQ(box.chosen(), twoPlayers("Anna", "Bob"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quorvane.conf"));
    {
        QSettings settings(path, QSettings::IniFormat);
        EXPECT_EQ(PlayersSetting(settings).seats(), Seats{}) << "never chosen: the computer";
        PlayersSetting(settings).choose(box.chosen());
    }
    QSettings settings(path, QSettings::IniFormat);
    PlayersSetting kept(settings);
    EXPECT_EQ(kept.seats(), twoPlayers("Anna", "Bob"));
    // Back to the computer, the names wait for the next match of two.
    kept.choose(Seats{});
    EXPECT_EQ(PlayersSetting(settings).seats().players[at(Side::Second)], Player::Computer);
    EXPECT_EQ(PlayersSetting(settings).seats().names[1], "Bob");
    // Two players without their names cannot play.
    settings.setValue(QStringLiteral("Settings/Opponent"), QStringLiteral("TwoPlayers"));
    settings.setValue(QStringLiteral("Settings/SecondPlayer"), QString());
    EXPECT_EQ(PlayersSetting(settings).seats().players[at(Side::Second)], Player::Computer);
}

// A player who never chose starts a match against the computer at once, as always; the box
// is asked only from Game > Players, and for every new match once two have played.
TEST(TwoPlayers, ANewGameAsksWhoPlaysOnlyOnceTwoPlayersHaveChosen) {
    testing::ShellTestApp shell;
    shell.app().playerName() = QStringLiteral("Zed");
    shell.choose(QStringLiteral("mnuNewGame"));
    shell.settle();
    EXPECT_TRUE(shell.playersBox.offered.empty());
    DiceTable* table = shell.screens().game();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isMatchRunning());
    EXPECT_FALSE(table->state().seats.twoPlayers());

    // Game > Players during a match: asked first, then the box, offering the last high-score
    // name for the first player.
    shell.answers = {true};
    shell.playersBox.answers = {twoPlayers("Anna", "Bob")};
    shell.choose(QStringLiteral("mnuPlayers"));
    shell.settle();
    EXPECT_EQ(shell.asked.size(), 1u);
    ASSERT_EQ(shell.playersBox.offered.size(), 1u);
    EXPECT_EQ(shell.playersBox.offered[0].names[0], "Zed");
    EXPECT_EQ(table->state().seats, twoPlayers("Anna", "Bob"));
    EXPECT_TRUE(isShownAs(
        shell.control<QLabel>(QStringLiteral("frmGame"), QStringLiteral("Label2"))->text(),
        "ANNA"));
    EXPECT_EQ(shell.stored(QStringLiteral("Settings/Opponent")), "TwoPlayers");
    EXPECT_EQ(shell.stored(QStringLiteral("Settings/SecondPlayer")), "Bob");

    // New Game now asks who plays; cancelled, the match goes on as it was.
    shell.answers = {true};
    shell.choose(QStringLiteral("mnuNewGame"));
    shell.settle();
    ASSERT_EQ(shell.playersBox.offered.size(), 2u);
    EXPECT_EQ(shell.playersBox.offered[1], twoPlayers("Anna", "Bob"));
    EXPECT_TRUE(table->isMatchRunning());
    EXPECT_EQ(table->state().seats, twoPlayers("Anna", "Bob"));

    // Back to the computer: the next new game asks nothing.
    shell.answers = {true, true};
    shell.playersBox.answers = {Seats{}};
    shell.choose(QStringLiteral("mnuNewGame"));
    shell.settle();
    EXPECT_FALSE(table->state().seats.twoPlayers());
    EXPECT_EQ(shell.control<QLabel>(QStringLiteral("frmGame"), QStringLiteral("Label2"))->text(),
              "YOU");
    shell.choose(QStringLiteral("mnuNewGame"));
    shell.settle();
    EXPECT_EQ(shell.playersBox.offered.size(), 3u);
    EXPECT_EQ(shell.asked.size(), 4u);
}

// "Click for New Game" asks as New Game does: two players remembered from the last start are
// offered; cancelled, no match starts.
TEST(TwoPlayers, ClickForNewGameAsksTheRememberedPlayers) {
    testing::ShellTestApp shell(testing::Stored{
        {QStringLiteral("Settings/Opponent"), QStringLiteral("TwoPlayers")},
        {QStringLiteral("Settings/FirstPlayer"), QStringLiteral("Anna")},
        {QStringLiteral("Settings/SecondPlayer"), QStringLiteral("Bob")},
    });
    shell.screens().showGame();
    shell.settle();
    auto* newGame = shell.control<QWidget>(QStringLiteral("frmGame"), QStringLiteral("NewGame"));
    ASSERT_NE(newGame, nullptr);
    QTest::mouseClick(newGame, Qt::LeftButton);
    shell.settle();
    ASSERT_EQ(shell.playersBox.offered.size(), 1u);
    EXPECT_EQ(shell.playersBox.offered[0], twoPlayers("Anna", "Bob"));
    EXPECT_FALSE(shell.screens().game()->isMatchRunning());

    shell.playersBox.answers = {twoPlayers("Bob", "Anna")};
    QTest::mouseClick(newGame, Qt::LeftButton);
    shell.settle();
    EXPECT_TRUE(shell.screens().game()->isMatchRunning());
    EXPECT_EQ(shell.control<QLabel>(QStringLiteral("frmGame"), QStringLiteral("Label2"))->text(),
              "BOB");
}

// A name too long for its line loses its end to an ellipsis, a whole character at a time:
// never an accent without its letter, half an emoji or half a flag.
TEST(TwoPlayers, ANameIsShortenedBetweenCharactersOnly) {
    const QFont font = timesFont(11.25, Bold);
    const QString pattern = QStringLiteral("%1 THREW A FULL HOUSE");
    const QString names[] = {
        QStringLiteral("ANNA-MARIA OF THE HILLS"),
        // e and a combining diaeresis; a family of three joined into one emoji; two flags.
        QStringLiteral("ZOE\u0308 ZOE\u0308 ZOE\u0308 ZOE\u0308"),
        QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F468\u200D"
                       "\U0001F469\u200D\U0001F467\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7"),
    };
    const QChar ellipsis(0x2026);
    for (const QString& name : names) {
        const int whole = QFontMetrics(font).horizontalAdvance(pattern.arg(name));
        int shortened = 0;
        for (int width = 0; width <= whole + 2; width += 2) {
            const QString line = fitName(pattern, name, font, width);
            const QString said = line.left(line.size() - (pattern.size() - 2));
            ASSERT_EQ(line, pattern.arg(said)) << "only the name is shortened";
            if (said == name) {
                EXPECT_GE(width, whole - 4);
                continue;
            }
            ++shortened;
            ASSERT_TRUE(said.endsWith(ellipsis)) << said.toStdString();
            const QString kept = said.chopped(1);
            ASSERT_TRUE(name.startsWith(kept)) << said.toStdString();
            QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
            finder.setPosition(kept.size());
            EXPECT_TRUE(finder.isAtBoundary()) << "cut inside a character: " << said.toStdString();
            if (kept.size() > 0) {
                EXPECT_LE(QFontMetrics(font).horizontalAdvance(line), width + 1)
                    << said.toStdString();
            }
        }
        EXPECT_GT(shortened, 3) << name.toStdString();
        EXPECT_EQ(fitName(pattern, name, font, whole), pattern.arg(name));
    }
}

} // namespace
} // namespace quorvane::test
