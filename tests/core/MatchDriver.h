// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A dice table on the offscreen platform, played by clicking its real widgets, on virtual time
// and scripted chance, with the recording kept in memory so that a test can read it back.

#include "art/PictureStore.h"
#include "match/MatchState.h"
#include "platform/Random.h"
#include "platform/Recorder.h"
#include "platform/Sound.h"
#include "platform/Task.h"
#include "platform/TestClock.h"
#include "rules/DieFrames.h"
#include "rules/Faces.h"
#include "table/DiceTable.h"
#include "widgets/Controls.h"
#include "widgets/ScreenParts.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

// Readable failures: texts as texts in the test's messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace quorvane {
inline void PrintTo(Side side, std::ostream* os) {
    *os << (side == Side::First ? "First" : "Second");
}
} // namespace quorvane

namespace quorvane::test {

using Holds = std::array<bool, 5>;

inline const QString kCup = QStringLiteral("CupStanding");
inline const QString kMyTurnBanner = QStringLiteral("*****    YOUR  TURN    *****");
inline const QString kPCTurnBanner = QStringLiteral("*****    PC's  TURN    *****");

inline QString indexedName(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}
inline QString dieName(int die) {
    return indexedName("Dice", die);
}
inline QString heldName(int die) {
    return indexedName("Held", die);
}
inline QString frameName(int frame) {
    return indexedName("AniDice", frame);
}

// ---- Draws that make a throw come out as wanted ----

inline int groupOfFace(int face) {
    const auto it = std::find(kFaceOfGroup.begin(), kFaceOfGroup.end(), face);
    return static_cast<int>(it - kFaceOfGroup.begin()) + 1;
}
inline int cyclicGroup(int group) {
    return ((group - 1) % kGroupCount + kGroupCount) % kGroupCount + 1;
}
inline double groupDraw(int group) {
    return drawFor(group - 1, kGroupCount);
}
// A die of a full throw tumbles 4 or 8 frames; the throw-off's single die 4, 8 or 12.
inline double tumbleDraw(int steps) {
    return drawFor(steps / kFramesPerGroup - 1, 2);
}
inline double singleDieDraw(int steps) {
    return drawFor(steps / kFramesPerGroup - 1, 3);
}
// The group a thrown die must start from so that it comes to rest on `face`: each tumble of
// four frames takes it one group on, in its own direction.
inline int startGroupFor(int die, int face, int steps) {
    const int groups = steps / kFramesPerGroup;
    return cyclicGroup(groupOfFace(face) + (tumblesForward(die) ? -groups : groups));
}

// ---- The recording ----

struct RecordedLine {
    QJsonObject json;
    Millis t() const { return json.value(QLatin1String("t")).toInteger(); }
    QString ev() const { return json.value(QLatin1String("ev")).toString(); }
    QString ctl() const { return json.value(QLatin1String("ctl")).toString(); }
    QString prop() const { return json.value(QLatin1String("prop")).toString(); }
    QJsonValue value() const { return json.value(QLatin1String("value")); }
    QString name() const { return json.value(QLatin1String("name")).toString(); }
    bool isSet(const QString& control, const char* property) const {
        return ev() == QLatin1String("set") && ctl() == control &&
               prop() == QLatin1String(property);
    }
    // "Dice(1).picture=AniDice(10)", "sound:RollDice", "click:CupStanding:false".
    QString brief() const {
        const QString kind = ev();
        if (kind == QLatin1String("set")) {
            const QJsonValue v = value();
            const QString shown = v.isBool() ? QString::fromLatin1(v.toBool() ? "true" : "false")
                                  : v.isDouble() ? QString::number(v.toInteger())
                                                 : v.toString();
            return ctl() + '.' + prop() + '=' + shown;
        }
        if (kind == QLatin1String("sound"))
            return QStringLiteral("sound:") + name();
        if (kind == QLatin1String("click"))
            return QStringLiteral("click:%1:%2")
                .arg(ctl(), json.value(QLatin1String("taken")).toBool() ? "true" : "false");
        return kind;
    }
};

class MatchDriver {
public:
    static constexpr Millis kLimit = 120'000;

    // `loadDraws`: the draws the table's load takes for its first dice (five groups).
    explicit MatchDriver(std::vector<double> loadDraws = {}) {
        auto buffer = std::make_unique<QBuffer>();
        buffer->open(QIODevice::ReadWrite);
        recording_ = buffer.get();
        recorder = std::make_unique<Recorder>(std::move(buffer), clock);
        controls = std::make_unique<Controls>(recorder.get());
        sound = std::make_unique<Sound>(recorder.get(), std::make_unique<SilentSoundBackend>());
        random.pushAll(loadDraws);
        host = std::make_unique<QWidget>();
        host->resize(kScreenSize);
        screen = new DiceTable(host.get(), *controls, *sound, pictures(), clock, random, totals,
                               [this] { return fakeScores(this); });
        host->show();
        for (QWidget* w : screen->findChildren<QWidget*>()) {
            if (!w->objectName().isEmpty())
                controlsByName_.emplace(w->objectName(), w);
        }
    }
    MatchDriver(const MatchDriver&) = delete;
    MatchDriver& operator=(const MatchDriver&) = delete;

    // The pictures are the same for every table; drawing them once keeps the tests quick.
    static const PictureStore& pictures() {
        static const PictureStore* const shared =
            new PictureStore(1.0); // lives as long as the program
        return *shared;
    }

    // ---- Controls ----

    QWidget* control(const QString& name) const {
        const auto found = controlsByName_.find(name);
        if (found == controlsByName_.end()) {
            ADD_FAILURE() << "no control " << name.toStdString() << " on the table";
            return nullptr;
        }
        return found->second;
    }
    QString text(const QString& name) const { return Controls::textOf(control(name)); }
    bool shown(const QString& name) const { return Controls::isShown(control(name)); }
    bool enabled(const QString& name) const { return control(name)->isEnabled(); }
    QString picture(const QString& name) const { return Controls::pictureOf(control(name)); }
    QString message(int line) const { return text(indexedName("Message", line)); }
    bool held(int die) const { return shown(heldName(die)); }
    int heldCount() const {
        int n = 0;
        for (int die = 1; die <= 5; ++die)
            n += held(die) ? 1 : 0;
        return n;
    }
    bool cupClickable() const { return shown(kCup) && enabled(kCup); }
    bool matchOver() const { return shown(QStringLiteral("NewGame")); }
    const MatchState& state() const { return screen->state(); }

    // Clicks a control with the mouse and lets what the click wakes run. Returns whether the
    // click was taken, as the recording says.
    bool click(const QString& name) {
        QWidget* target = control(name);
        if (!target)
            return false;
        const std::size_t before = mark();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        clock.settle();
        const auto& all = lines();
        for (std::size_t i = before; i < all.size(); ++i) {
            if (all[i].ev() == QLatin1String("click") && all[i].ctl() == name)
                return all[i].json.value(QLatin1String("taken")).toBool();
        }
        ADD_FAILURE() << "the click on " << name.toStdString() << " was not recorded";
        return false;
    }
    // Presses `key` where the table's keyboard is, as the key meant for control `name`, and
    // lets what it wakes run. Returns whether the click it stands for was taken, as the
    // recording says.
    bool press(Qt::Key key, const QString& name) {
        QWidget* keyboard = host->focusWidget();
        if (!keyboard) {
            ADD_FAILURE() << "nothing holds the keyboard";
            return false;
        }
        const std::size_t before = mark();
        QTest::keyClick(keyboard, key);
        clock.settle();
        const auto& all = lines();
        for (std::size_t i = before; i < all.size(); ++i) {
            if (all[i].ev() == QLatin1String("click") && all[i].ctl() == name)
                return all[i].json.value(QLatin1String("taken")).toBool();
        }
        ADD_FAILURE() << "the key for " << name.toStdString() << " was not recorded as its click";
        return false;
    }

    // ---- Time ----

    void run(Millis ms) { clock.advance(ms); }
    // Runs the clock, one deadline at a time, until `done` holds; false if it never does
    // within `limit` or the game runs out of things to do first.
    bool runUntil(const std::function<bool()>& done, Millis limit = kLimit) {
        const Millis end = clock.now() + limit;
        while (!done()) {
            if (!clock.step(end - clock.now()))
                return done();
        }
        return true;
    }
    bool runUntilCupClickable(Millis limit = kLimit) {
        return runUntil([this] { return cupClickable(); }, limit);
    }
    bool runUntilNextRound(Millis limit = kLimit) {
        return runUntil([this] { return shown(QStringLiteral("NextRound")); }, limit);
    }
    bool runUntilMatchOver(Millis limit = kLimit) {
        return runUntil([this] { return matchOver(); }, limit);
    }
    // The computer has looked at its first throw and shows what it holds.
    bool pcHasDecided() const {
        return message(2) == kPCTurnBanner &&
               (message(4) == QLatin1String("HOLDING NONE") || heldCount() > 0);
    }

    // ---- Chance ----

    // Forgets the scripted draws that were not used (a match abandoned before it threw them).
    void dropScript() {
        while (random.remaining() > 0)
            random.next();
    }
    // A full throw as the draws give it: start group and tumble steps of each die, in die
    // order; a group of 0 is a held die, which draws nothing.
    void scriptThrow(const std::array<int, 5>& groups, const std::array<int, 5>& steps) {
        for (int i = 0; i < 5; ++i) {
            if (groups[i] == 0)
                continue;
            random.push(groupDraw(groups[i]));
            random.push(tumbleDraw(steps[i]));
        }
    }
    // A full throw that leaves `faces` on the table; a face of 0 is a held die.
    void scriptFaces(const Dice& faces, int steps = 4) {
        for (int die = 1; die <= 5; ++die) {
            if (faces[die - 1] == 0)
                continue;
            random.push(groupDraw(startGroupFor(die, faces[die - 1], steps)));
            random.push(tumbleDraw(steps));
        }
    }
    // The throw-off's single die, which always rolls forward.
    void scriptSingleDie(int face, int steps = 4) {
        random.push(groupDraw(cyclicGroup(groupOfFace(face) - steps / kFramesPerGroup)));
        random.push(singleDieDraw(steps));
    }

    // ---- Playing ----

    // Clicks "Click for New Game" and throws the player's die; the computer's die is scripted
    // to follow. Returns with the throw-off under way.
    ::testing::AssertionResult startMatch(int mine, int its) {
        if (!click(QStringLiteral("NewGame")))
            return ::testing::AssertionFailure() << "NewGame did not take the click";
        return throwOff(mine, its);
    }
    ::testing::AssertionResult throwOff(int mine, int its) {
        if (!runUntilCupClickable())
            return ::testing::AssertionFailure() << "the cup never waited for the throw-off";
        scriptSingleDie(mine);
        scriptSingleDie(its);
        if (!click(kCup))
            return ::testing::AssertionFailure() << "the cup did not take the throw-off click";
        return ::testing::AssertionSuccess();
    }

    // The player's turn: the first throw, the dice clicked to hold, the second throw (faces of
    // the dice thrown again; those of held dice are ignored).
    ::testing::AssertionResult playMyTurn(const Dice& first, const Holds& hold,
                                          const Dice& second) {
        return playTurn(first, hold, second, [this](const QString& name) { return click(name); });
    }
    // The same turn played on the keyboard: Space throws, 1 to 5 hold the dice.
    ::testing::AssertionResult playMyTurnByKeys(const Dice& first, const Holds& hold,
                                                const Dice& second) {
        return playTurn(first, hold, second, [this](const QString& name) {
            if (name == kCup)
                return press(Qt::Key_Space, name);
            for (int die = 1; die <= 5; ++die) {
                if (name == dieName(die))
                    return press(Qt::Key(Qt::Key_1 + die - 1), name);
            }
            ADD_FAILURE() << "no key for " << name.toStdString();
            return false;
        });
    }

    // The computer's turn: its first throw is scripted now (so call this before the turn
    // begins), its second once it has shown what it holds.
    ::testing::AssertionResult playPcTurn(const Dice& first, const Dice& second) {
        scriptFaces(first);
        return pcThrowsAgain(second);
    }
    // Waits until the computer shows what it holds, then scripts the dice it throws again
    // (faces of the held dice are ignored).
    ::testing::AssertionResult pcThrowsAgain(const Dice& second) {
        if (!runUntil([this] { return pcHasDecided(); }))
            return ::testing::AssertionFailure() << "the computer never decided what to hold";
        Dice again = second;
        for (int die = 1; die <= 5; ++die) {
            if (held(die))
                again[die - 1] = 0;
        }
        scriptFaces(again);
        return ::testing::AssertionSuccess();
    }

    struct Round {
        Dice myFirst;
        Holds myHold;
        Dice mySecond;
        Dice pcFirst;
        Dice pcSecond;
    };

    // Plays one round and returns with its outcome on the table. Call it while the match waits
    // before the round's first throw: in the throw-off, or with "Click for Next Round" shown
    // (this clicks it).
    ::testing::AssertionResult playRound(const Round& r) {
        const bool pcOpens = state().opener == Side::Second;
        if (pcOpens)
            scriptFaces(r.pcFirst); // thrown the moment the round begins
        if (shown(QStringLiteral("NextRound")) && !click(QStringLiteral("NextRound")))
            return ::testing::AssertionFailure() << "NextRound did not take the click";
        if (pcOpens) {
            if (auto done = pcThrowsAgain(r.pcSecond); !done)
                return done;
            if (auto done = playMyTurn(r.myFirst, r.myHold, r.mySecond); !done)
                return done;
        } else {
            if (auto done = playMyTurn(r.myFirst, r.myHold, r.mySecond); !done)
                return done;
            if (auto done = playPcTurn(r.pcFirst, r.pcSecond); !done)
                return done;
        }
        if (!runUntil([this] { return shown(QStringLiteral("Result3")); }))
            return ::testing::AssertionFailure() << "the round's outcome was never shown";
        return ::testing::AssertionSuccess();
    }

    // ---- The recording ----

    const std::vector<RecordedLine>& lines() const {
        const QByteArray& data = recording_->data();
        while (parsed_ < data.size()) {
            const qsizetype end = data.indexOf('\n', parsed_);
            if (end < 0)
                break;
            QJsonParseError error{};
            const QJsonDocument doc =
                QJsonDocument::fromJson(data.mid(parsed_, end - parsed_), &error);
            if (error.error != QJsonParseError::NoError || !doc.isObject()) {
                ADD_FAILURE() << "not a JSON object: "
                              << data.mid(parsed_, end - parsed_).toStdString();
            }
            lines_.push_back({doc.object()});
            parsed_ = end + 1;
        }
        return lines_;
    }
    std::size_t mark() const { return lines().size(); }
    std::vector<RecordedLine> since(std::size_t from) const {
        const auto& all = lines();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
    }
    std::vector<QString> briefsSince(std::size_t from) const {
        std::vector<QString> out;
        for (const RecordedLine& line : since(from))
            out.push_back(line.brief());
        return out;
    }
    // When `control`'s `property` was first set to `value` after `from`.
    std::optional<Millis> whenSet(const QString& controlName, const char* property,
                                  const QJsonValue& value, std::size_t from = 0) const {
        for (const RecordedLine& line : since(from)) {
            if (line.isSet(controlName, property) && line.value() == value)
                return line.t();
        }
        return std::nullopt;
    }
    std::optional<Millis> whenSound(const QString& soundName, std::size_t from = 0) const {
        for (const RecordedLine& line : since(from)) {
            if (line.ev() == QLatin1String("sound") && line.name() == soundName)
                return line.t();
        }
        return std::nullopt;
    }

    // ---- What the high-score screen was handed ----

    struct ScoresShown {
        Millis at;
        MatchTotals totals;
    };
    std::vector<ScoresShown> scoresShown;
    // How long the stand-in for the high-score screen takes (a name being typed).
    Millis scoresTake = 0;

    // Declared in the order they must outlive one another: the table goes first.
    TestClock clock;
    ScriptedRandom random;
    MatchTotals totals;
    std::unique_ptr<Recorder> recorder;
    std::unique_ptr<Controls> controls;
    std::unique_ptr<Sound> sound;
    std::unique_ptr<QWidget> host;
    DiceTable* screen = nullptr; // owned by host

private:
    // A turn, whatever the player acts with: `act` clicks or presses the key for a control and
    // returns whether the click was taken.
    ::testing::AssertionResult playTurn(const Dice& first, const Holds& hold, const Dice& second,
                                        const std::function<bool(const QString&)>& act) {
        if (!runUntilCupClickable())
            return ::testing::AssertionFailure() << "the cup never waited for the first throw";
        scriptFaces(first);
        if (!act(kCup))
            return ::testing::AssertionFailure() << "the first throw's click was not taken";
        if (!runUntilCupClickable())
            return ::testing::AssertionFailure() << "the cup never waited for the second throw";
        Dice again = second;
        for (int die = 1; die <= 5; ++die) {
            if (!hold[die - 1])
                continue;
            again[die - 1] = 0;
            if (!act(dieName(die)) || !held(die))
                return ::testing::AssertionFailure() << "die " << die << " could not be held";
        }
        scriptFaces(again);
        if (!act(kCup))
            return ::testing::AssertionFailure() << "the second throw's click was not taken";
        return ::testing::AssertionSuccess();
    }

    // Counts the match and empties the totals, as the high-score screen does once it has
    // recorded them.
    static Task<> fakeScores(MatchDriver* driver) {
        driver->scoresShown.push_back({driver->clock.now(), driver->totals});
        if (driver->scoresTake > 0)
            co_await driver->clock.sleep(driver->scoresTake);
        driver->totals = {};
    }

    QBuffer* recording_ = nullptr; // owned by the recorder
    std::map<QString, QWidget*> controlsByName_;
    mutable std::vector<RecordedLine> lines_;
    mutable qsizetype parsed_ = 0;
};

} // namespace quorvane::test
