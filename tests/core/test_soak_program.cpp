// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program played at random on the test clock: clicks on any control of any loaded
// screen (hidden and disabled ones too), the table's keys, the menu, the screens' own buttons,
// names typed for the high scores and time running on. After every step the table must look
// as a player may find it, and every match that reached the high scores must be in the score
// file exactly once, while a match abandoned on the way writes nothing.
//
// QUORVANE_SOAK_MATCHES=N plays until N matches have reached the score file (2 by default);
// QUORVANE_SOAK_SEED varies the run.

#include "ShellTestApp.h"

#include "platform/Random.h"
#include "platform/Recorder.h"
#include "platform/Sound.h"
#include "platform/TestClock.h"
#include "rules/DieFrames.h"
#include "rules/Round.h"
#include "rules/ScoreFormat.h"
#include "scores/ScoreFile.h"
#include "shell/App.h"
#include "shell/MainWindow.h"
#include "shell/ScreenHost.h"
#include "table/DiceTable.h"
#include "widgets/Controls.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {
namespace {

using testing::ShellTestApp;

const QString kNewGameQuestion = QStringLiteral("Are you sure you want to start a new game ?");
const QString kClearQuestion = QStringLiteral("Are you sure you want to clear all the scores ?");
const QString kThrowOffLine = QStringLiteral("LET'S SEE WHO GOES FIRST");
const QString kNameAsked = QStringLiteral("You have a New High Score of ");

// How a match ended, as its headline says.
enum class MatchOutcome { MeWins, PCWins, Drawn };
const std::array<std::pair<MatchOutcome, const char*>, 3> kMatchLines{{
    {MatchOutcome::MeWins, "*****     YOU  WIN     *****"},
    {MatchOutcome::PCWins, "*****     PC  WINS     *****"},
    {MatchOutcome::Drawn, "*****    DRAWN GAME    *****"},
}};

const std::array<const char*, 7> kScreens{"frmSplash", "frmGame",  "frmScores", "frmOptions",
                                          "frmHelp",   "frmAbout", "frmSupport"};
// The buttons that leave a screen.
const std::array<std::pair<const char*, const char*>, 5> kLeaveButtons{
    {{"frmScores", "ReturnButton"},
     {"frmOptions", "cmdOK"},
     {"frmHelp", "Command1"},
     {"frmSupport", "cmdOK"},
     {"frmAbout", "cmdOK"}}};
const std::array<const char*, 6> kMenuItems{"mnuNewGame", "mnuScores", "mnuOptions",
                                            "mnuInstr",   "Support",   "mnuAbout"};
const std::array<Qt::Key, 8> kTableKeys{Qt::Key_Space, Qt::Key_Return, Qt::Key_1, Qt::Key_2,
                                        Qt::Key_3,     Qt::Key_4,      Qt::Key_5, Qt::Key_N};

quint64 envNumber(const char* name, quint64 fallback) {
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// The program as the shell tests run it, seeded from the run's seed.
ShellTestApp::Options soakOptions(quint64 seed) {
    ShellTestApp::Options options;
    options.seed = seed;
    return options;
}

QString str(const QJsonObject& line, const char* key) {
    return line.value(QLatin1String(key)).toString();
}

// Follows the recording to know which match result may reach the score file: the one a
// finished match left waiting, or the one whose name entry is under way. Every write must be
// such a result (or a clearing the player said yes to), and its counters must follow.
class ScoreLedger {
public:
    ::testing::AssertionResult read(const QJsonObject& line) {
        const QString ev = str(line, "ev");
        if (ev == QLatin1String("set") && str(line, "prop") == QLatin1String("text"))
            return readText(str(line, "ctl"), str(line, "value"));
        if (ev == QLatin1String("set") && str(line, "ctl") == QLatin1String("NewGame") &&
            str(line, "prop") == QLatin1String("visible"))
            matchRunning_ = !line.value(QLatin1String("value")).toBool();
        if (ev == QLatin1String("question") && str(line, "state") == QLatin1String("answered") &&
            str(line, "answer") == QLatin1String("yes")) {
            if (str(line, "text") == kClearQuestion)
                clearing_ = true;
            if (str(line, "text") == kNewGameQuestion) {
                // The match under way is abandoned, and with it its high-score update.
                waiting_.reset();
                if (claimed_ && claimed_->byMatch)
                    claimed_.reset();
            }
        }
        if (ev == QLatin1String("scorefile"))
            return written(line);
        return ::testing::AssertionSuccess();
    }

    int finished = 0;           // results that reached the file
    int finishedSinceClear = 0; // of which after the last clearing
    int drawnSinceClear = 0;
    int meWon = 0; // what the counters must say
    int pcWon = 0;
    int clearings = 0;
    int matchesEnded = 0;          // outcomes shown on the table
    std::array<int, 3> outcomes{}; // by MatchOutcome
    QString path;

private:
    struct Claim {
        MatchOutcome outcome;
        bool byMatch; // the match's own update (it goes with the match), or the menu's
    };

    ::testing::AssertionResult readText(const QString& ctl, const QString& text) {
        if (ctl == QLatin1String("Message(1)")) {
            for (const auto& [o, headline] : kMatchLines) {
                if (text == QLatin1String(headline)) {
                    waiting_ = o;
                    ++matchesEnded;
                }
            }
            // A new match empties the result still waiting.
            if (text == kThrowOffLine)
                waiting_.reset();
        }
        if (ctl == QLatin1String("NameLabel") && text.startsWith(kNameAsked)) {
            if (!waiting_)
                return ::testing::AssertionFailure() << "a name asked for with no result waiting";
            claimed_ = Claim{*waiting_, matchRunning_};
            waiting_.reset();
        }
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult written(const QJsonObject& line) {
        path = str(line, "path");
        if (!line.value(QLatin1String("ok")).toBool())
            return ::testing::AssertionFailure() << "the score file could not be written";
        const ScoreTable table = readScoreText(str(line, "text").toStdString());
        if (clearing_) {
            clearing_ = false;
            ++clearings;
            meWon = pcWon = finishedSinceClear = drawnSinceClear = 0;
        } else {
            std::optional<MatchOutcome> outcome;
            if (claimed_) {
                outcome = claimed_->outcome;
                claimed_.reset();
            } else {
                outcome = waiting_;
                waiting_.reset();
            }
            if (!outcome)
                return ::testing::AssertionFailure()
                       << "the score file was written with no finished match waiting";
            ++finished;
            ++finishedSinceClear;
            ++outcomes[static_cast<std::size_t>(*outcome)];
            meWon += *outcome == MatchOutcome::MeWins ? 1 : 0;
            pcWon += *outcome == MatchOutcome::PCWins ? 1 : 0;
            drawnSinceClear += *outcome == MatchOutcome::Drawn ? 1 : 0;
        }
        if (table.meGamesWon != std::to_string(meWon) || table.pcGamesWon != std::to_string(pcWon))
            return ::testing::AssertionFailure()
                   << "the file counts " << table.meGamesWon << "/" << table.pcGamesWon
                   << " won, the matches " << meWon << "/" << pcWon;
        return ::testing::AssertionSuccess();
    }

    std::optional<MatchOutcome> waiting_;
    std::optional<Claim> claimed_;
    bool clearing_ = false;
    bool matchRunning_ = false;
};

QString indexed(const char* name, int i) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// The table as a player must always find it. `leftMidThrow`: per die, the in-between frame an
// abandoned throw left it on (0: none).
::testing::AssertionResult tableIsSound(DiceTable& table, const std::array<int, 5>& leftMidThrow) {
    auto control = [&](const QString& name) { return table.findChild<QWidget*>(name); };
    auto shown = [&](const QString& name) { return Controls::isShown(control(name)); };
    int cups = 0;
    for (const char* cup : {"CupStanding", "CupCentre", "CupLeft", "CupRight", "CupThrow"})
        cups += shown(QLatin1String(cup)) ? 1 : 0;
    if (cups != 1)
        return ::testing::AssertionFailure() << cups << " cup pictures on show";
    const bool newGame = shown(QStringLiteral("NewGame"));
    const bool nextRound = shown(QStringLiteral("NextRound"));
    if (newGame && nextRound)
        return ::testing::AssertionFailure() << "NewGame and NextRound shown together";
    if (newGame == table.isMatchRunning())
        return ::testing::AssertionFailure() << "NewGame does not tell whether a match runs";
    QWidget* cup = control(QStringLiteral("CupStanding"));
    const bool cupWaits = Controls::isShown(cup) && cup->isEnabled();
    const bool quiet = cupWaits || nextRound || newGame;
    const bool throwOff = Controls::textOf(control(QStringLiteral("Message(1)"))) == kThrowOffLine;
    for (int die = 1; die <= 5; ++die) {
        const DieState& s = table.state().dice[std::size_t(die - 1)];
        const QString picture = Controls::pictureOf(control(indexed("Dice", die)));
        if (picture != indexed("AniDice", s.frame))
            return ::testing::AssertionFailure()
                   << "die " << die << " shows " << picture.toStdString() << " on frame "
                   << s.frame;
        if (s.value != faceOfFrame(s.frame))
            return ::testing::AssertionFailure() << "die " << die << " has the wrong face";
        if (quiet && shown(indexed("Dice", die)) && !isRestFrame(s.frame) &&
            s.frame != leftMidThrow[std::size_t(die - 1)])
            return ::testing::AssertionFailure() << "die " << die << " rests on frame " << s.frame;
        if (shown(indexed("Held", die)) && (newGame || nextRound || throwOff))
            return ::testing::AssertionFailure() << "HELD on die " << die << " outside a turn";
    }
    return ::testing::AssertionSuccess();
}

class ProgramSoak {
public:
    explicit ProgramSoak(quint64 seed) : shell_(soakOptions(seed)), chooser_(seed ^ 0x5eedULL) {
        shell_.app().start();
        shell_.settle();
    }

    // One random step of a player; returns what it did, for the failure messages.
    QString step() {
        shell_.answers = {chooser_.next() < 0.3};
        QString did = nameEntry();
        if (did.isEmpty())
            did = randomAction();
        shell_.settle();
        shell_.answers.clear();
        return did;
    }

    ::testing::AssertionResult check() {
        for (const QJsonObject& line : shell_.newLines()) {
            if (lineAbandons(line))
                noteAbandonedDice();
            if (auto ok = ledger.read(line); !ok)
                return ok;
        }
        DiceTable* table = shell_.screens().game();
        if (!table)
            return ::testing::AssertionSuccess();
        for (int die = 1; die <= 5; ++die) {
            if (table->state().dice[std::size_t(die - 1)].frame !=
                leftMidThrow_[std::size_t(die - 1)])
                leftMidThrow_[std::size_t(die - 1)] = 0;
        }
        return tableIsSound(*table, leftMidThrow_);
    }

    ShellTestApp& shell() { return shell_; }
    ScoreLedger ledger;
    int abandoned = 0;

private:
    static bool lineAbandons(const QJsonObject& line) {
        return str(line, "ev") == QLatin1String("question") &&
               str(line, "text") == kNewGameQuestion && str(line, "answer") == QLatin1String("yes");
    }
    // An abandoned throw may leave dice between two frames; they stay there until thrown.
    void noteAbandonedDice() {
        ++abandoned;
        if (DiceTable* table = shell_.screens().game()) {
            for (int die = 1; die <= 5; ++die) {
                const int frame = table->state().dice[std::size_t(die - 1)].frame;
                leftMidThrow_[std::size_t(die - 1)] = isRestFrame(frame) ? 0 : frame;
            }
        }
    }

    // A name is asked for: mostly typed and entered at once, sometimes left for later.
    QString nameEntry() {
        auto* box = control<QLineEdit>("frmScores", "NameBox");
        if (!box || !Controls::isShown(box) || chooser_.next() < 0.2)
            return {};
        const int how = chooser_.below(4);
        box->selectAll();
        if (how > 0)
            QTest::keyClicks(box, QStringLiteral("Soak %1").arg(chooser_.below(100)));
        else
            QTest::keyClick(box, Qt::Key_Backspace); // empty: OK is not taken
        if (how == 3) {
            QTest::keyClick(box, Qt::Key_Return);
            return QStringLiteral("name entered with Enter");
        }
        click(control("frmScores", "OKButton"));
        return QStringLiteral("name typed, OK");
    }

    QString randomAction() {
        const double r = chooser_.next();
        if (r < 0.30) {
            if (chooser_.next() < 0.5) {
                shell_.clock().step(120'000);
                return QStringLiteral("clock to next deadline");
            }
            shell_.clock().advance(chooser_.below(3000));
            return QStringLiteral("clock a while");
        }
        if (r < 0.55)
            return click(control("frmGame", "CupStanding"));
        if (r < 0.65)
            return tableKey();
        if (r < 0.72)
            return click(control("frmGame", "NextRound"));
        if (r < 0.74)
            return click(control("frmGame", "NewGame"));
        if (r < 0.79)
            return click(control("frmGame", qPrintable(indexed("Dice", 1 + chooser_.below(5)))));
        if (r < 0.91)
            return anyControl();
        if (r < 0.95)
            return leaveButton();
        if (r < 0.97) {
            return click(control("frmOptions", qPrintable(indexed("Option1", chooser_.below(2)))));
        }
        return menuItem();
    }

    template <typename W = QWidget> W* control(const char* screen, const char* name) {
        QWidget* on = shell_.screen(screen);
        return on ? on->findChild<W*>(QLatin1String(name)) : nullptr;
    }

    QString click(QWidget* target) {
        if (!target)
            return QStringLiteral("nothing to click");
        const QString name = Controls::screenOf(target) + '.' + target->objectName();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        return QStringLiteral("click ") + name;
    }

    QString tableKey() {
        DiceTable* table = shell_.screens().game();
        const Qt::Key key = kTableKeys[std::size_t(chooser_.below(int(kTableKeys.size())))];
        if (!table)
            return QStringLiteral("no table for a key");
        QTest::keyClick(table, key);
        return QStringLiteral("key %1").arg(int(key), 0, 16);
    }

    QString anyControl() {
        std::vector<QWidget*> all;
        for (const char* name : kScreens) {
            if (QWidget* screen = shell_.screen(name)) {
                for (QWidget* w : screen->findChildren<QWidget*>()) {
                    // The title screen's Exit ends the program, and the run with it.
                    if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_") &&
                        w->objectName() != QLatin1String("ExitButton"))
                        all.push_back(w);
                }
            }
        }
        if (all.empty())
            return QStringLiteral("no control loaded");
        return click(all[std::size_t(chooser_.below(int(all.size())))]);
    }

    QString leaveButton() {
        const auto& [screen, button] =
            kLeaveButtons[std::size_t(chooser_.below(int(kLeaveButtons.size())))];
        return click(control(screen, button));
    }

    QString menuItem() {
        const char* item = kMenuItems[std::size_t(chooser_.below(int(kMenuItems.size())))];
        // Seldom yes to a new game mid-match, or few matches would ever end.
        if (item == kMenuItems[0])
            shell_.answers = {chooser_.next() < 0.1};
        QAction* action = shell_.app().window().menuItem(QLatin1String(item));
        if (!action)
            return QStringLiteral("no menu item ") + item;
        action->trigger();
        return QStringLiteral("menu ") + item +
               (shell_.answers.empty() || shell_.answers.front() ? "" : " (a No waits)");
    }

    ShellTestApp shell_;
    SeededRandom chooser_;
    std::array<int, 5> leftMidThrow_{};
};

TEST(ProgramSoak, RandomPlayKeepsTheTableSoundAndEveryFinishedMatchInTheScoreFileOnce) {
    const quint64 seed = envNumber("QUORVANE_SOAK_SEED", 20240615);
    const int matches = int(envNumber("QUORVANE_SOAK_MATCHES", 2));
    // A match takes a few thousand steps of random play; far more means the program stalls.
    const long long cap = 10000LL * matches + 10000;
    SCOPED_TRACE(::testing::Message() << "QUORVANE_SOAK_SEED=" << seed);
    ProgramSoak soak(seed);
    long long step = 0;
    for (; soak.ledger.finished < matches; ++step) {
        ASSERT_LT(step, cap) << "only " << soak.ledger.finished << " of " << matches
                             << " matches reached the score file (" << soak.abandoned
                             << " abandoned, " << soak.ledger.matchesEnded << " ended)";
        const QString did = soak.step();
        ASSERT_TRUE(soak.check()) << "step " << step << ": " << did.toStdString();
    }
    const ScoreLedger& ledger = soak.ledger;
    ASSERT_FALSE(ledger.path.isEmpty());
    const ScoreTable file = readScoreFile(ledger.path);
    EXPECT_EQ(std::stoi(file.meGamesWon) + std::stoi(file.pcGamesWon) + ledger.drawnSinceClear,
              ledger.finishedSinceClear);
    EXPECT_EQ(file.meGamesWon, std::to_string(ledger.meWon));
    EXPECT_EQ(file.pcGamesWon, std::to_string(ledger.pcWon));
    std::cout << "[ soak     ] " << step << " steps, " << ledger.finished << " matches ("
              << ledger.outcomes[0] << " won, " << ledger.outcomes[1] << " lost, "
              << ledger.outcomes[2] << " drawn), " << soak.abandoned << " abandoned, "
              << ledger.clearings << " clearings\n";
}

} // namespace
} // namespace quorvane
