// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Random.h"
#include "platform/RealClock.h"
#include "platform/Recorder.h"
#include "platform/Sound.h"
#include "platform/TestClock.h"
#include "shell/App.h"
#include "shell/Links.h"
#include "shell/MainWindow.h"
#include "shell/ScreenHost.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace quorvane::testing {

using Stored = std::vector<std::pair<QString, QString>>; // "Settings/MainLeft" -> text

// How a test wants the program set up.
struct ShellOptions {
    Stored stored; // settings written before the program starts
    std::uint64_t seed = 7;
    QString settingsPath;                // empty: Quorvane.conf in a temporary folder
    QString scorePath;                   // empty: Quorvane.sco in that folder
    std::unique_ptr<SoundBackend> sound; // null: silent
    bool linksFromSettings = false;      // read the links as the real start does
    Links publisherLinks;                // what they fall back to (this build's, unless set)
    bool unscriptedAnswer = false;       // the answer once `answers` has run out

    // Told each speed the pace asks of the clock.
    std::function<void(double)> clockSpeed;
    // As if --speed had been given.
    std::optional<double> commandLineSpeed;
    bool realClock = false;       // the real clock, on the wall clock (clock() unusable)
    double realClockSpeed = 1.0;  // --speed for the real clock
    bool realQuestionBox = false; // the real question box, answered by the test
};

// The whole program as it runs, on the test clock: settings and score file in a temporary
// folder (or wherever the test puts them), the recording in memory, scripted answers to its
// questions, links that are only noted, and a quit that is only counted.
class ShellTestApp {
public:
    using Stored = testing::Stored;
    using Options = ShellOptions;

    explicit ShellTestApp(const Stored& stored) : ShellTestApp(storing(stored)) {}
    explicit ShellTestApp(Options options = {}) {
        settingsPath_ = options.settingsPath.isEmpty()
                            ? dir_.filePath(QStringLiteral("Quorvane.conf"))
                            : options.settingsPath;
        {
            QSettings settings(settingsPath_, QSettings::IniFormat);
            for (const auto& [key, value] : options.stored)
                settings.setValue(key, value);
        }
        AppSetup setup;
        std::unique_ptr<Clock> clock;
        if (options.realClock) {
            clock = std::make_unique<RealClock>(options.realClockSpeed);
        } else {
            auto testClock = std::make_unique<TestClock>();
            clock_ = testClock.get();
            clock = std::move(testClock);
        }
        auto buffer = std::make_unique<QBuffer>();
        buffer->open(QIODevice::WriteOnly);
        buffer_ = buffer.get();
        setup.recorder = std::make_unique<Recorder>(std::move(buffer), *clock);
        setup.clock = std::move(clock);
        setup.seed = options.seed;
        setup.random = std::make_unique<SeededRandom>(options.seed);
        setup.soundBackend =
            options.sound ? std::move(options.sound) : std::make_unique<SilentSoundBackend>();
        setup.settings = std::make_unique<QSettings>(settingsPath_, QSettings::IniFormat);
        if (options.linksFromSettings)
            setup.links = Links::fromSettings(*setup.settings, options.publisherLinks);
        if (!options.realQuestionBox) {
            setup.answerer = [this, unscripted = options.unscriptedAnswer](const QString& text) {
                asked.push_back(text);
                if (answers.empty())
                    return unscripted;
                const bool yes = answers.front();
                answers.pop_front();
                return yes;
            };
        }
        scorePath_ = options.scorePath.isEmpty() ? dir_.filePath(QStringLiteral("Quorvane.sco"))
                                                 : options.scorePath;
        setup.scoreFilePath = scorePath_;
        setup.opener = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
        setup.today = [] { return QStringLiteral("01/02/2024"); };
        setup.quit = [this] { ++quits; };
        setup.pictureScale = 1.0;
        setup.setClockSpeed = std::move(options.clockSpeed);
        if (options.commandLineSpeed) {
            setup.speed = *options.commandLineSpeed;
            setup.speedGiven = true;
        }
        app_ = std::make_unique<App>(std::move(setup));
    }

    App& app() { return *app_; }
    MainWindow& frame() { return app_->window(); }
    ScreenHost& screens() { return app_->screens(); }
    TestClock& clock() { return *clock_; }
    QString scorePath() const { return scorePath_; }

    // The stored settings as the next start would read them.
    QString stored(const QString& key) const {
        return QSettings(settingsPath_, QSettings::IniFormat).value(key).toString();
    }

    QWidget* screen(const QString& name) { return screens().screen(name); }
    template <typename W = QWidget> W* control(const QString& screenName, const QString& name) {
        QWidget* on = screen(screenName);
        return on ? on->findChild<W*>(name) : nullptr;
    }

    void choose(const QString& menuItem) {
        QAction* item = frame().menuItem(menuItem);
        ASSERT_NE(item, nullptr) << menuItem.toStdString();
        item->trigger();
    }

    // Runs what the clicks and waits have made due, and lets deleteLater() happen.
    void settle() {
        if (clock_)
            clock_->settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    std::vector<QJsonObject> lines() const {
        std::vector<QJsonObject> result;
        for (const QByteArray& line : buffer_->data().split('\n')) {
            if (!line.isEmpty())
                result.push_back(QJsonDocument::fromJson(line).object());
        }
        return result;
    }
    std::size_t lineCount() const { return lines().size(); }
    // The recording as written, byte for byte.
    QByteArray recording() const { return buffer_->data(); }
    std::vector<QJsonObject> linesSince(std::size_t first) const {
        auto all = lines();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(first, all.size())), all.end()};
    }
    // The lines written since the last call, read without going over the older ones again
    // (a long run must not read the whole recording after every step).
    std::vector<QJsonObject> newLines() {
        std::vector<QJsonObject> result;
        const QByteArray& data = buffer_->data();
        while (read_ < data.size()) {
            const qsizetype end = data.indexOf('\n', read_);
            if (end < 0)
                break;
            result.push_back(QJsonDocument::fromJson(data.mid(read_, end - read_)).object());
            read_ = end + 1;
        }
        return result;
    }

    std::vector<QString> asked;
    std::deque<bool> answers;
    std::vector<QUrl> opened;
    int quits = 0;

private:
    static Options storing(const Stored& stored) {
        Options options;
        options.stored = stored;
        return options;
    }

    QTemporaryDir dir_;
    QString settingsPath_;
    QString scorePath_;
    TestClock* clock_ = nullptr;
    QBuffer* buffer_ = nullptr;
    qsizetype read_ = 0;
    std::unique_ptr<App> app_;
};

// A recording line with these keys and values (others may be present too).
inline bool lineIs(const QJsonObject& line, const QJsonObject& wanted) {
    for (auto it = wanted.begin(); it != wanted.end(); ++it) {
        if (line.value(it.key()) != it.value())
            return false;
    }
    return true;
}

inline int countLines(const std::vector<QJsonObject>& lines, const QJsonObject& wanted) {
    int n = 0;
    for (const QJsonObject& line : lines)
        n += lineIs(line, wanted) ? 1 : 0;
    return n;
}

inline QJsonObject screenLine(const char* name, const char* state) {
    return {{"ev", "screen"}, {"name", name}, {"state", state}};
}

} // namespace quorvane::testing
