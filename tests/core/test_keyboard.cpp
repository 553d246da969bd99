// SPDX-License-Identifier: GPL-3.0-or-later
// The dice table played from the keyboard: a key does what the click it stands for does, at the
// moments that click would be taken, and nothing else; in the recording the two read the same.

#include "MatchDriver.h"
#include "ShellTestApp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <set>
#include <string>

namespace quorvane::test {
namespace {

const QString kNextRound = QStringLiteral("NextRound");
const QString kNewGame = QStringLiteral("NewGame");

// What holds the keyboard in the table's window (whether or not the window is active).
QWidget* keyboard(const MatchDriver& d) {
    return d.host->focusWidget();
}

// Presses and releases `key` on `target` (by default whatever holds the keyboard), lets what it
// wakes run, and returns the click it was recorded as ("click:CupStanding:true"), or "" if none.
QString press(MatchDriver& d, Qt::Key key, QWidget* target = nullptr,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (!target)
        target = keyboard(d);
    if (!target) {
        ADD_FAILURE() << "nothing holds the keyboard";
        return {};
    }
    const std::size_t from = d.mark();
    QTest::keyClick(target, key, modifiers);
    d.clock.settle();
    QString clicked;
    for (const RecordedLine& line : d.since(from)) {
        if (line.ev() == QLatin1String("click")) {
            EXPECT_TRUE(clicked.isEmpty()) << "one key, one click: " << line.brief().toStdString();
            clicked = line.brief();
        }
    }
    return clicked;
}

QString taken(const QString& control) {
    return QStringLiteral("click:%1:true").arg(control);
}
QString refused(const QString& control) {
    return QStringLiteral("click:%1:false").arg(control);
}

// The keys of dice 1..5.
constexpr std::array<Qt::Key, 5> kDieKeys{Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5};

TEST(TableKeys, AKeyAtTheWrongMomentDoesNothingAndIsRecordedAsARefusedClick) {
    MatchDriver d;
    struct Press {
        Qt::Key key;
        QString meantFor;
    };
    std::vector<Press> allDice;
    for (int die = 1; die <= 5; ++die)
        allDice.push_back({kDieKeys[die - 1], dieName(die)});
    auto withDice = [&](std::vector<Press> presses) {
        presses.insert(presses.end(), allDice.begin(), allDice.end());
        return presses;
    };
    struct Moment {
        const char* what;
        std::function<void(MatchDriver&)> reach;
        std::vector<Press> refused;
    };
    const Moment moments[] = {
        {"before any match", [](MatchDriver&) {}, withDice({{Qt::Key_Space, kCup}})},
        {"awaiting the throw-off", [](MatchDriver& m) { ASSERT_TRUE(m.click(kNewGame)); },
         withDice({{Qt::Key_N, kNextRound}})},
        {"during the throw-off roll",
         [](MatchDriver& m) {
             ASSERT_TRUE(m.throwOff(kAce, kNine));
             m.run(1500);
         },
         withDice({{Qt::Key_Space, kCup}, {Qt::Key_Return, kCup}, {Qt::Key_N, kNextRound}})},
        {"awaiting the first throw", [](MatchDriver& m) { ASSERT_TRUE(m.runUntilCupClickable()); },
         withDice({{Qt::Key_N, kNextRound}})},
        {"during the computer's turn",
         [](MatchDriver& m) {
             ASSERT_TRUE(
                 m.playMyTurn({kAce, kAce, kTen, kTen, kNine}, {true, true, true, true, true}, {}));
             ASSERT_TRUE(m.playPcTurn({kNine, kTen, kJack, kQueen, kAce},
                                      {kNine, kNine, kNine, kTen, kTen}));
         },
         withDice({{Qt::Key_Space, kCup}, {Qt::Key_Enter, kCup}, {Qt::Key_N, kNextRound}})},
        {"awaiting the next round", [](MatchDriver& m) { ASSERT_TRUE(m.runUntilNextRound()); },
         withDice({{Qt::Key_Space, kCup}})},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        moment.reach(d);
        if (::testing::Test::HasFatalFailure())
            return;
        for (const Press& p : moment.refused) {
            SCOPED_TRACE(p.meantFor.toStdString());
            const std::size_t from = d.mark();
            const auto pending = d.clock.pending();
            const int held = d.heldCount();
            EXPECT_EQ(press(d, p.key, d.screen), refused(p.meantFor));
            EXPECT_EQ(d.since(from).size(), 1u) << "a refused key changes nothing";
            EXPECT_EQ(d.clock.pending(), pending);
            EXPECT_EQ(d.heldCount(), held);
        }
    }
    // The round waits on, and takes the key that belongs to it.
    EXPECT_EQ(press(d, Qt::Key_N, d.screen), taken(kNextRound));
    EXPECT_EQ(d.message(1), "ROUND  2");
}

TEST(TableKeys, KeysWithCtrlAltOrMetaAndKeysHeldDownAreNotClicks) {
    MatchDriver d;
    ASSERT_TRUE(d.click(kNewGame));
    ASSERT_TRUE(d.throwOff(kAce, kNine));
    ASSERT_TRUE(d.runUntilCupClickable());
    d.scriptFaces({kNine, kTen, kJack, kQueen, kKing});
    ASSERT_EQ(press(d, Qt::Key_Space, d.screen), taken(kCup));
    ASSERT_TRUE(d.runUntilCupClickable());

    // The menu's keys are left to the menu.
    for (const Qt::KeyboardModifier modifier :
         {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier}) {
        EXPECT_EQ(press(d, Qt::Key_1, d.screen, modifier), "");
        EXPECT_EQ(press(d, Qt::Key_Space, d.screen, modifier), "");
    }
    EXPECT_EQ(d.heldCount(), 0);
    EXPECT_TRUE(d.cupClickable());

    // A die key held down repeats, but holds the die once, as one click.
    const std::size_t from = d.mark();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
    QApplication::sendEvent(d.screen, &down);
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"), true);
        QApplication::sendEvent(d.screen, &repeat);
    }
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
    QApplication::sendEvent(d.screen, &up);
    d.clock.settle();
    EXPECT_TRUE(d.held(2));
    EXPECT_EQ(d.heldCount(), 1);
    EXPECT_EQ(d.briefsSince(from),
              (std::vector<QString>{taken(dieName(2)), heldName(2) + ".visible=true"}));
}

// Follows the table through one match played with the keyboard alone, the keys going wherever
// the keyboard is. The player wins the throw-off and opens every round.
TEST(TableKeys, AWholeMatchIsPlayedWithTheKeyboardAlone) {
    MatchDriver d;
    ASSERT_EQ(keyboard(d), d.screen) << "the table takes the keyboard when it is shown";

    EXPECT_EQ(press(d, Qt::Key_Return), taken(kNewGame));
    ASSERT_TRUE(d.runUntilCupClickable());
    ASSERT_EQ(keyboard(d), d.screen);
    d.scriptSingleDie(kAce);
    d.scriptSingleDie(kNine);
    EXPECT_EQ(press(d, Qt::Key_Space), taken(kCup));

    int dieClicks = 0;
    for (int round = 1; round <= 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Space and Enter both throw; N and Enter both go on.
        const Qt::Key throwKey = round % 2 == 0 ? Qt::Key_Space : Qt::Key_Return;
        const Qt::Key onKey = round % 3 == 0 ? Qt::Key_Enter : Qt::Key_N;

        ASSERT_TRUE(d.runUntilCupClickable());
        ASSERT_EQ(keyboard(d), d.screen) << "the table takes the keyboard for every throw";
        EXPECT_FALSE(d.shown(kNextRound) || d.shown(kNewGame))
            << "no button is on show while a throw is awaited";
        d.scriptFaces({kKing, kKing, kQueen, kJack, kKing});
        ASSERT_EQ(press(d, throwKey), taken(kCup));

        ASSERT_TRUE(d.runUntilCupClickable());
        ASSERT_EQ(keyboard(d), d.screen);
        EXPECT_FALSE(d.shown(kNextRound) || d.shown(kNewGame));
        // Holds the kings, thinks better of die 3 twice over, and throws the others.
        for (const Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_5, Qt::Key_3, Qt::Key_3}) {
            EXPECT_EQ(press(d, key), taken(dieName(key - Qt::Key_0)));
            ++dieClicks;
        }
        EXPECT_EQ(d.heldCount(), 3);
        EXPECT_TRUE(d.held(1) && d.held(2) && d.held(5));
        d.scriptFaces({0, 0, kAce, kAce, 0});
        ASSERT_EQ(press(d, throwKey), taken(kCup));
        ASSERT_TRUE(
            d.playPcTurn({kNine, kTen, kJack, kQueen, kAce}, {kNine, kTen, kJack, kQueen, kAce}));
        ASSERT_TRUE(d.runUntil([&] { return d.shown("Result3"); }));
        EXPECT_EQ(d.text("Result1"), "YOU THREW A FULL HOUSE");

        if (round < 20) {
            ASSERT_TRUE(d.runUntilNextRound());
            ASSERT_EQ(press(d, onKey), taken(kNextRound));
        }
    }
    ASSERT_TRUE(d.runUntilMatchOver());
    ASSERT_EQ(d.scoresShown.size(), 1u) << "the match reached the high scores";
    ASSERT_TRUE(d.scoresShown[0].totals.my);
    EXPECT_EQ(QString::number(*d.scoresShown[0].totals.my), d.text("UserScore(0)"));

    // Every key was taken, and each stands in the recording as the click it made.
    std::map<QString, int> clicks;
    for (const RecordedLine& line : d.lines()) {
        if (line.ev() != QLatin1String("click"))
            continue;
        EXPECT_TRUE(line.json.value(QLatin1String("taken")).toBool()) << line.brief().toStdString();
        ++clicks[line.ctl().startsWith(QLatin1String("Dice(")) ? QStringLiteral("dice")
                                                               : line.ctl()];
    }
    EXPECT_EQ(clicks,
              (std::map<QString, int>{
                  {kNewGame, 1}, {kCup, 1 + 2 * 20}, {kNextRound, 19}, {"dice", dieClicks}}));

    // And the next match starts from the keyboard too, where the table left it.
    EXPECT_EQ(press(d, Qt::Key_N), taken(kNewGame));
    EXPECT_EQ(d.message(1), "LET'S SEE WHO GOES FIRST");
}

TEST(TableKeys, TheTableLeavesTheKeyboardToAScreenOverIt) {
    MatchDriver d;
    ASSERT_EQ(press(d, Qt::Key_Return), taken(kNewGame));
    ASSERT_TRUE(d.runUntilCupClickable());
    ASSERT_EQ(keyboard(d), d.screen);

    // The player opens another screen over the table, its button holding the keyboard.
    auto* cover = new QWidget(d.host.get());
    cover->setObjectName(QStringLiteral("frmHelp"));
    cover->setGeometry(d.screen->geometry());
    auto* ok = new QPushButton(cover);
    ok->setObjectName(QStringLiteral("cmdOK"));
    cover->show();
    ok->setFocus();

    // The match goes on underneath: the throw-off is thrown (a key sent to the table itself),
    // and the cup waits again; the keyboard stays with the screen on top.
    d.scriptSingleDie(kAce);
    d.scriptSingleDie(kNine);
    ASSERT_EQ(press(d, Qt::Key_Space, d.screen), taken(kCup));
    ASSERT_TRUE(d.runUntilCupClickable());
    EXPECT_EQ(keyboard(d), ok);

    // Closed, it leaves the table to take the keyboard at the next throw.
    delete cover;
    d.scriptFaces({kNine, kTen, kJack, kQueen, kKing});
    ASSERT_EQ(press(d, Qt::Key_Space, d.screen), taken(kCup));
    ASSERT_TRUE(d.runUntilCupClickable());
    EXPECT_EQ(keyboard(d), d.screen);
}

// Space on a button that holds the keyboard clicks it, as Qt's buttons do; the recording has
// that click once. Keys the button does not take go on to the table.
TEST(TableKeys, AFocusedButtonIsClickedBySpaceAndPassesTheTableKeysOn) {
    MatchDriver d;
    QWidget* newGame = d.control(kNewGame);
    newGame->setFocus();
    EXPECT_EQ(press(d, Qt::Key_Space, newGame), taken(kNewGame));
    EXPECT_TRUE(d.screen->isMatchRunning());
    ASSERT_TRUE(d.throwOff(kAce, kNine));
    ASSERT_TRUE(d.playMyTurn({kAce, kAce, kTen, kTen, kNine}, {true, true, true, true, true}, {}));
    ASSERT_TRUE(
        d.playPcTurn({kNine, kTen, kJack, kQueen, kAce}, {kNine, kNine, kNine, kTen, kTen}));
    ASSERT_TRUE(d.runUntilNextRound());

    QWidget* nextRound = d.control(kNextRound);
    nextRound->setFocus();
    EXPECT_EQ(press(d, Qt::Key_1, nextRound), refused(dieName(1)));
    EXPECT_EQ(press(d, Qt::Key_Return, nextRound), taken(kNextRound));
    EXPECT_EQ(d.message(1), "ROUND  2");
}

// The whole program, from the title screen to the first throw, with the keyboard alone: each
// screen's button that holds the keyboard takes Space, the table takes the keyboard when it
// opens and has it back when the instructions over it close.
TEST(TableKeys, TheProgramIsReachedAndPlayedFromTheTitleScreenWithTheKeyboard) {
    testing::ShellTestApp program;
    program.app().start();
    program.settle();
    const auto pressHere = [&](Qt::Key key) {
        QWidget* holder = program.frame().focusWidget();
        ASSERT_NE(holder, nullptr) << "nothing holds the keyboard";
        QTest::keyClick(holder, key);
        program.settle();
    };
    const auto holderScreen = [&] {
        const QWidget* holder = program.frame().focusWidget();
        return holder ? Controls::screenOf(holder) : QString();
    };

    ASSERT_EQ(holderScreen(), "frmSplash");
    pressHere(Qt::Key_Space); // "Play Game"
    QWidget* table = program.screen(QStringLiteral("frmGame"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(program.frame().focusWidget(), table);

    pressHere(Qt::Key_Return);
    ASSERT_TRUE(static_cast<DiceTable*>(table)->isMatchRunning());
    program.choose(QStringLiteral("mnuInstr"));
    program.settle();
    EXPECT_EQ(holderScreen(), "frmHelp") << "the instructions hold the keyboard over the table";
    pressHere(Qt::Key_Space); // their Return
    EXPECT_EQ(program.screen(QStringLiteral("frmHelp")), nullptr);
    EXPECT_EQ(program.frame().focusWidget(), table);
    pressHere(Qt::Key_Space); // the throw-off

    std::vector<QString> clicks;
    for (const QJsonObject& line : program.lines()) {
        if (line.value(QLatin1String("ev")).toString() == QLatin1String("click")) {
            clicks.push_back(line.value(QLatin1String("screen")).toString() + ' ' +
                             line.value(QLatin1String("ctl")).toString() + ' ' +
                             (line.value(QLatin1String("taken")).toBool() ? "taken" : "refused"));
        }
    }
    ASSERT_EQ(clicks.size(), 5u);
    EXPECT_EQ(clicks[0], "frmSplash PlayGame taken");
    EXPECT_EQ(clicks[1], "frmGame NewGame taken");
    EXPECT_EQ(clicks[2], "frmMain mnuInstr taken");
    EXPECT_TRUE(clicks[3].startsWith(QLatin1String("frmHelp ")) && clicks[3].endsWith("taken"))
        << clicks[3].toStdString();
    EXPECT_EQ(clicks[4], "frmGame CupStanding taken");
}

} // namespace
} // namespace quorvane::test

namespace quorvane::test {
namespace {

// The screen whose control holds the frame's keyboard, or "" when nothing does.
QString keyboardScreen(testing::ShellTestApp& program) {
    const QWidget* holder = program.frame().focusWidget();
    return holder ? Controls::screenOf(holder) : QString();
}

// Presses `key` on whatever holds the frame's keyboard and lets what it wakes run.
void pressOnFocus(testing::ShellTestApp& program, Qt::Key key,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* holder = program.frame().focusWidget();
    ASSERT_NE(holder, nullptr) << "nothing holds the keyboard";
    QTest::keyClick(holder, key, modifiers);
    program.settle();
}

// The clicks recorded since the last look, as "frmHelp Command1 taken".
std::vector<QString> clicksSince(testing::ShellTestApp& program) {
    std::vector<QString> clicks;
    for (const QJsonObject& line : program.newLines()) {
        if (line.value(QLatin1String("ev")).toString() != QLatin1String("click"))
            continue;
        clicks.push_back(line.value(QLatin1String("screen")).toString() + ' ' +
                         line.value(QLatin1String("ctl")).toString() + ' ' +
                         (line.value(QLatin1String("taken")).toBool() ? "taken" : "refused"));
    }
    return clicks;
}

// Every screen, opened over a match that waits for the player's throw: it takes the keyboard,
// Tab and Shift+Tab go round its own controls only, the table's keys reach nothing beneath it,
// and Enter presses its focused button; when it goes, the table has the keyboard back.
TEST(ScreenFocus, TheScreenInFrontHoldsTheKeyboard) {
    struct Case {
        const char* screen;
        const char* menuItem;
        const char* focused; // the control that takes the focus as the screen opens
    };
    const Case cases[] = {
        {"frmHelp", "mnuInstr", "Command1"},   {"frmScores", "mnuScores", "ReturnButton"},
        {"frmOptions", "mnuOptions", "cmdOK"}, {"frmAbout", "mnuAbout", "cmdOK"},
        {"frmSupport", "Support", "cmdOK"},
    };
    testing::ShellTestApp program;
    program.app().start();
    program.settle();
    ASSERT_EQ(keyboardScreen(program), "frmSplash");
    pressOnFocus(program, Qt::Key_Return); // Enter presses the focused "Play Game"
    auto* table = static_cast<DiceTable*>(program.screen(QStringLiteral("frmGame")));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(program.frame().focusWidget(), table);
    pressOnFocus(program, Qt::Key_Return); // "Click for New Game"
    ASSERT_TRUE(table->isMatchRunning());
    clicksSince(program);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        program.choose(QString::fromLatin1(c.menuItem));
        program.settle();
        clicksSince(program); // the menu item
        ASSERT_EQ(keyboardScreen(program), c.screen) << "the screen takes the keyboard";
        EXPECT_EQ(program.frame().focusWidget()->objectName(), c.focused);
        std::set<QString> visited;
        for (int i = 0; i < 12; ++i) {
            pressOnFocus(program, i < 6 ? Qt::Key_Tab : Qt::Key_Backtab,
                         i < 6 ? Qt::NoModifier : Qt::ShiftModifier);
            ASSERT_EQ(keyboardScreen(program), c.screen) << "Tab stays on the screen";
            visited.insert(program.frame().focusWidget()->objectName());
        }
        EXPECT_TRUE(visited.count(QString::fromLatin1(c.focused))) << "Tab goes round";
        for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_N}) {
            pressOnFocus(program, key);
            EXPECT_EQ(keyboardScreen(program), c.screen);
        }
        EXPECT_TRUE(clicksSince(program).empty()) << "the table's keys reach nothing beneath";
        EXPECT_TRUE(DiceTable::takesClick(
            program.control(QStringLiteral("frmGame"), QStringLiteral("CupStanding"))))
            << "the table still waits for the throw";

        // Back on the button that opened with the screen, Enter presses it and the screen goes.
        program.control(QString::fromLatin1(c.screen), QString::fromLatin1(c.focused))->setFocus();
        pressOnFocus(program, Qt::Key_Return);
        EXPECT_EQ(clicksSince(program),
                  (std::vector<QString>{QStringLiteral("%1 %2 taken").arg(c.screen, c.focused)}));
        EXPECT_EQ(program.screen(QString::fromLatin1(c.screen)), nullptr);
        EXPECT_EQ(program.frame().focusWidget(), table) << "the table has the keyboard back";
    }

    // Brought to the front again while open, a screen takes the keyboard again.
    program.choose(QStringLiteral("mnuInstr"));
    program.settle();
    table->setFocus();
    program.choose(QStringLiteral("mnuInstr"));
    program.settle();
    EXPECT_EQ(keyboardScreen(program), "frmHelp");
}

// Ctrl+N on the title screen opens the table with the match under way, and the keyboard goes
// with it: the first Space throws.
TEST(ScreenFocus, NewGameFromTheTitleScreenGivesTheTableTheKeyboard) {
    testing::ShellTestApp program;
    program.app().start();
    program.settle();
    ASSERT_EQ(keyboardScreen(program), "frmSplash");
    program.choose(QStringLiteral("mnuNewGame"));
    program.settle();
    auto* table = static_cast<DiceTable*>(program.screen(QStringLiteral("frmGame")));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->isMatchRunning());
    EXPECT_EQ(program.frame().focusWidget(), table);
    clicksSince(program);
    pressOnFocus(program, Qt::Key_Space);
    EXPECT_EQ(clicksSince(program), (std::vector<QString>{"frmGame CupStanding taken"}));
}

} // namespace
} // namespace quorvane::test
