// SPDX-License-Identifier: GPL-3.0-or-later
// Seeded whole matches played through the whole program on the test clock, by mouse and by
// keys, whose recordings must come out byte for byte as the files kept in
// tests/fixtures/matches. A change inside the game that should change nothing a player sees or
// hears is proved by these files staying as they are; one that changes the game on purpose
// writes them anew (see tests/fixtures/matches/README.md) and shows its difference in review.

#include "ShellTestApp.h"

#include "widgets/Controls.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace quorvane {
namespace {

using testing::ShellTestApp;

// How the player goes about it.
enum class Hands { Mouse, Keys };

struct MatchScript {
    const char* name; // the fixture's file name, without ".jsonl"
    std::uint64_t seed;
    const char* pace;                    // stored before the start: "Normal", "Brisk", "Fast"
    const char* paceChangedTo = nullptr; // chosen in Options during the first match's round 5
    Hands hands = Hands::Mouse;
    int hintEvery = 0;       // asks for the hint in every round that is a multiple of it
    int abandonAt = 0;       // the first match is abandoned (New Game) at this round's holds
    int matches = 1;         // matches played to the high scores
    bool twoPlayers = false; // Anna and Bob at one screen, chosen in the players box
    bool review = false;     // Help, Review My Holds switched on before the start
};

// Which dice the player clicks before the second throw of a round: a die clicked twice is
// held and let go again. The rounds cycle through them.
const std::vector<std::vector<int>> kHoldClicks{
    {}, {1, 2}, {3, 3, 4}, {1, 2, 3, 4, 5}, {5}, {2, 4, 4, 4},
};

const std::vector<MatchScript> kScripts{
    {"mouse-normal-drawn-round", 112, "Normal"},
    {"keys-brisk-hint", 23, "Brisk", nullptr, Hands::Keys, 3},
    {"mouse-fast-abandoned", 5, "Fast", nullptr, Hands::Mouse, 4, 7},
    {"keys-pace-changed-two-matches", 42, "Normal", "Fast", Hands::Keys, 0, 0, 2},
    {.name = "mouse-two-players", .seed = 9, .pace = "Fast", .hintEvery = 5, .twoPlayers = true},
    {.name = "keys-review-two-matches",
     .seed = 31,
     .pace = "Brisk",
     .hands = Hands::Keys,
     .hintEvery = 6,
     .matches = 2,
     .review = true},
};

class Player {
public:
    Player(ShellTestApp& program, const MatchScript& script) : p_(program), s_(script) {}

    ::testing::AssertionResult play() {
        p_.app().start();
        p_.settle();
        if (!press("frmSplash", "PlayGame", Qt::Key_Space))
            return ::testing::AssertionFailure() << "the title screen's Play Game";
        if (!press("frmGame", "NewGame", Qt::Key_Return))
            return ::testing::AssertionFailure() << "New Game on the table";
        int matchesDone = 0;
        int round = 0;
        bool abandoned = false;
        for (int steps = 0; steps < 200'000; ++steps) {
            if (shown("frmScores", "NameBox")) {
                auto* box = p_.control<QLineEdit>("frmScores", "NameBox");
                box->setFocus();
                // Two players find their own names there already.
                if (!s_.twoPlayers)
                    QTest::keyClicks(box, QStringLiteral("Tess"));
                p_.settle();
                if (!press("frmScores", "OKButton", Qt::Key_Return))
                    return ::testing::AssertionFailure() << "the name's OK";
                continue;
            }
            if (isFront("frmScores") && takes("frmScores", "ReturnButton")) {
                if (!press("frmScores", "ReturnButton", Qt::Key_Return))
                    return ::testing::AssertionFailure() << "Return from the high scores";
                ++matchesDone;
                if (matchesDone == s_.matches)
                    return ::testing::AssertionSuccess();
                continue;
            }
            if (takes("frmGame", "NewGame") && !shown("frmScores", "ReturnButton")) {
                if (!press("frmGame", "NewGame", Qt::Key_Return))
                    return ::testing::AssertionFailure() << "New Game for the next match";
                round = 0;
                continue;
            }
            if (takes("frmGame", "NextRound")) {
                if (!press("frmGame", "NextRound", Qt::Key_N))
                    return ::testing::AssertionFailure() << "Next Round";
                continue;
            }
            if (takes("frmGame", "CupStanding")) {
                // The dice take clicks between the first throw and the second.
                if (takes("frmGame", "Dice(1)")) {
                    ++round;
                    if (!abandoned && round == s_.abandonAt) {
                        abandoned = true;
                        p_.answers.push_back(true);
                        p_.choose(QStringLiteral("mnuNewGame"));
                        p_.settle();
                        round = 0;
                        continue;
                    }
                    if (s_.paceChangedTo && matchesDone == 0 && round == 5)
                        changePace();
                    if (s_.hintEvery && round % s_.hintEvery == 0)
                        askForHint();
                    for (const int die : kHoldClicks[std::size_t(round) % kHoldClicks.size()]) {
                        const QString name = QStringLiteral("Dice(%1)").arg(die);
                        if (!press("frmGame", name, Qt::Key(Qt::Key_0 + die)))
                            return ::testing::AssertionFailure() << "holding die " << die;
                    }
                }
                if (!press("frmGame", "CupStanding", Qt::Key_Space))
                    return ::testing::AssertionFailure() << "the cup in round " << round;
                continue;
            }
            if (!p_.clock().step(60'000))
                return ::testing::AssertionFailure() << "the game stopped with nothing to do";
        }
        return ::testing::AssertionFailure() << "the matches never ended";
    }

private:
    QWidget* control(const char* screen, const QString& name) {
        return p_.control(QString::fromLatin1(screen), name);
    }
    bool shown(const char* screen, const QString& name) {
        QWidget* w = control(screen, name);
        return w && Controls::isShown(w);
    }
    bool takes(const char* screen, const QString& name) {
        QWidget* w = control(screen, name);
        return w && Controls::isShown(w) && w->isEnabled();
    }
    bool isFront(const char* screen) {
        const QWidget* holder = p_.frame().focusWidget();
        return holder && Controls::screenOf(holder) == QLatin1String(screen);
    }

    // A click on the control, or with keys the key that stands for it pressed on whatever
    // holds the keyboard. Whether the click was taken is read from the recording.
    bool press(const char* screen, const QString& name, Qt::Key key) {
        const qsizetype before = p_.recording().size();
        if (s_.hands == Hands::Keys) {
            QWidget* holder = p_.frame().focusWidget();
            if (!holder)
                return false;
            QTest::keyClick(holder, key);
        } else {
            QWidget* target = control(screen, name);
            if (!target)
                return false;
            QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        }
        p_.settle();
        int taken = 0;
        for (const QByteArray& line : p_.recording().mid(before).split('\n')) {
            taken += testing::lineIs(QJsonDocument::fromJson(line).object(),
                                     {{"ev", "click"}, {"ctl", name}, {"taken", true}})
                         ? 1
                         : 0;
        }
        return taken == 1;
    }

    void askForHint() {
        if (s_.hands == Hands::Keys) {
            QTest::keyClick(p_.frame().focusWidget(), Qt::Key_H);
        } else {
            // The Help menu offers the hint as it opens.
            QMenu* help = p_.frame().menuItem(QStringLiteral("mnuHelp"))->menu();
            help->popup(QPoint(0, 0));
            p_.choose(QStringLiteral("mnuHint"));
            help->hide();
        }
        p_.settle();
    }

    void changePace() {
        p_.choose(QStringLiteral("mnuOptions"));
        p_.settle();
        const int option = std::string(s_.paceChangedTo) == "Fast" ? 2 : 1;
        QWidget* radio = control("frmOptions", QStringLiteral("PaceOption(%1)").arg(option));
        ASSERT_NE(radio, nullptr);
        QTest::mouseClick(radio, Qt::LeftButton);
        p_.settle();
        ASSERT_TRUE(press("frmOptions", "cmdOK", Qt::Key_Return));
    }

    ShellTestApp& p_;
    const MatchScript& s_;
};

QString fixturePath(const MatchScript& script) {
    return QStringLiteral(QUORVANE_SOURCE_DIR "/tests/fixtures/matches/%1.jsonl")
        .arg(QLatin1String(script.name));
}

void PrintTo(const MatchScript& script, std::ostream* os) {
    *os << script.name;
}

// Where the client area starts, below the menu bar, follows the fonts of the machine the
// tests run on (the frame's own tests check it); the match itself does not.
QByteArray withoutMenuHeight(QByteArray recording) {
    static const QRegularExpression clientTop(QStringLiteral("\"client_y\":[0-9]+"));
    return QString::fromUtf8(recording)
        .replace(clientTop, QStringLiteral("\"client_y\":MENU"))
        .toUtf8();
}

class MatchFixture : public ::testing::TestWithParam<MatchScript> {};

// QUORVANE_WRITE_MATCH_FIXTURES=1 writes the recordings into the source tree instead.
TEST_P(MatchFixture, RecordsByteForByteAsKept) {
    const MatchScript& script = GetParam();
    testing::ShellOptions options;
    options.seed = script.seed;
    options.stored = {{QStringLiteral("Settings/Pace"), QLatin1String(script.pace)}};
    if (script.review)
        options.stored.emplace_back(QStringLiteral("Settings/ReviewHolds"), QStringLiteral("1"));
    // Two players who played before: each new game asks the players box, which they confirm.
    const Seats annaAndBob{{quorvane::Player::Person, quorvane::Player::Person},
                           {QStringLiteral("Anna"), QStringLiteral("Bob")}};
    if (script.twoPlayers) {
        options.stored.emplace_back(QStringLiteral("Settings/Opponent"),
                                    QStringLiteral("TwoPlayers"));
        options.stored.emplace_back(QStringLiteral("Settings/FirstPlayer"), annaAndBob.names[0]);
        options.stored.emplace_back(QStringLiteral("Settings/SecondPlayer"), annaAndBob.names[1]);
    }
    ShellTestApp program(std::move(options));
    if (script.twoPlayers)
        program.playersBox.answers.assign(std::size_t(script.matches), annaAndBob);
    QApplication::setActiveWindow(&program.frame());
    Player player(program, script);
    ASSERT_TRUE(player.play());

    // The score file lies in a folder of the test's own; the fixture names it by its file name.
    QByteArray recording = program.recording();
    recording.replace(program.scorePath().toUtf8(), "Quorvane.sco");

    QFile kept(fixturePath(script));
    if (qEnvironmentVariableIsSet("QUORVANE_WRITE_MATCH_FIXTURES")) {
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
        kept.write(recording);
        return;
    }
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << kept.fileName().toStdString();
    const QList<QByteArray> want = withoutMenuHeight(kept.readAll()).split('\n');
    const QList<QByteArray> got = withoutMenuHeight(recording).split('\n');
    for (qsizetype i = 0; i < std::min(want.size(), got.size()); ++i) {
        ASSERT_EQ(got[i].toStdString(), want[i].toStdString())
            << "line " << i + 1 << " of " << script.name << ".jsonl";
    }
    EXPECT_EQ(got.size(), want.size()) << "lines in " << script.name << ".jsonl";
}

INSTANTIATE_TEST_SUITE_P(Seeded, MatchFixture, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<MatchScript>& script) {
                             std::string name = script.param.name;
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
} // namespace quorvane
