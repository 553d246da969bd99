// SPDX-License-Identifier: GPL-3.0-or-later
// What the code under test warns about, caught in place of stderr.
#pragma once

#include <QLatin1Char>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <mutex>

namespace quorvane::testing {

// Collects the warnings and critical messages given while it lives; the other messages and
// everything before and after go where they went before. One at a time.
class WarningCatcher {
public:
    WarningCatcher() {
        const std::lock_guard lock(mutex());
        caught_ = &warnings_;
        previous_ = qInstallMessageHandler(&WarningCatcher::catchMessage);
    }
    ~WarningCatcher() {
        qInstallMessageHandler(previous_);
        const std::lock_guard lock(mutex());
        caught_ = nullptr;
    }
    WarningCatcher(const WarningCatcher&) = delete;
    WarningCatcher& operator=(const WarningCatcher&) = delete;

    QStringList warnings() const {
        const std::lock_guard lock(mutex());
        return warnings_;
    }
    // How many of them name `text` (a path, say).
    int naming(const QString& text) const {
        const QStringList all = warnings();
        return static_cast<int>(std::count_if(all.begin(), all.end(),
                                              [&](const QString& w) { return w.contains(text); }));
    }
    // All of them on one line, for a failure message.
    QString joined() const { return warnings().join(QLatin1Char('|')); }

private:
    // Qt may warn from any thread (sound, for one).
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static void catchMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtWarningMsg && type != QtCriticalMsg)
            return;
        const std::lock_guard lock(mutex());
        if (caught_)
            caught_->append(text);
    }

    static inline QStringList* caught_ = nullptr;
    QStringList warnings_;
    QtMessageHandler previous_ = nullptr;
};

} // namespace quorvane::testing
