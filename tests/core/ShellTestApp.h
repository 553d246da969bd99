#pragma once

#include "platform/Random.h"
#include "platform/Recorder.h"
#include "platform/Sound.h"
#include "platform/TestClock.h"
#include "shell/App.h"
#include "shell/MainWindow.h"
#include "shell/ScreenHost.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace quorvane::testing {

// The whole program as it runs, on the test clock: settings and score file in a temporary
// folder, the recording in memory, scripted answers to its questions, and a quit that is
// only counted.
class ShellTestApp {
public:
    using Stored = std::vector<std::pair<QString, QString>>; // "Settings/MainLeft" -> text

    explicit ShellTestApp(const Stored& stored = {}) {
        settingsPath_ = dir_.filePath(QStringLiteral("Quorvane.conf"));
        {
            QSettings settings(settingsPath_, QSettings::IniFormat);
            for (const auto& [key, value] : stored)
                settings.setValue(key, value);
        }
        AppSetup setup;
        auto clock = std::make_unique<TestClock>();
        clock_ = clock.get();
        auto buffer = std::make_unique<QBuffer>();
        buffer->open(QIODevice::WriteOnly);
        buffer_ = buffer.get();
        setup.recorder = std::make_unique<Recorder>(std::move(buffer), *clock);
        setup.clock = std::move(clock);
        setup.seed = 7;
        setup.random = std::make_unique<SeededRandom>(7);
        setup.soundBackend = std::make_unique<SilentSoundBackend>();
        setup.settings = std::make_unique<QSettings>(settingsPath_, QSettings::IniFormat);
        setup.answerer = [this](const QString& text) {
            asked.push_back(text);
            if (answers.empty())
                return false;
            const bool yes = answers.front();
            answers.pop_front();
            return yes;
        };
        setup.scoreFilePath = dir_.filePath(QStringLiteral("Quorvane.sco"));
        setup.opener = [](const QUrl&) { return true; };
        setup.today = [] { return QStringLiteral("01/02/2024"); };
        setup.quit = [this] { ++quits; };
        setup.pictureScale = 1.0;
        app_ = std::make_unique<App>(std::move(setup));
    }

    App& app() { return *app_; }
    MainWindow& frame() { return app_->window(); }
    ScreenHost& screens() { return app_->screens(); }
    TestClock& clock() { return *clock_; }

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
    std::vector<QJsonObject> linesSince(std::size_t first) const {
        auto all = lines();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(first, all.size())), all.end()};
    }

    std::vector<QString> asked;
    std::deque<bool> answers;
    int quits = 0;

private:
    QTemporaryDir dir_;
    QString settingsPath_;
    TestClock* clock_ = nullptr;
    QBuffer* buffer_ = nullptr;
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
