// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Clock.h"

#include <QPoint>
#include <QString>

#include <memory>
#include <optional>
#include <variant>

class QIODevice;

namespace quorvane {

// Writes what the player sees and hears as JSON Lines (--record FILE), one object per
// line, flushed at once, stamped with the game's own clock. A device that fails (a closed
// pipe, a full disk) stops the recording with one warning; the game goes on.
class Recorder {
public:
    using Value = std::variant<QString, bool, qint64>;

    Recorder(std::unique_ptr<QIODevice> out, const Clock& clock);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void start(quint64 seed, double speed);
    void screenShown(const QString& screen, QPoint pos,
                     std::optional<QPoint> clientOrigin = std::nullopt);
    void screenFront(const QString& screen);
    void screenUnloaded(const QString& screen);
    void set(const QString& screen, const QString& ctl, const QString& prop, const Value& value);
    void sound(const QString& name, bool muted);
    void click(const QString& screen, const QString& ctl, bool taken);
    // While two players share the table, each click says whose turn it was ("player");
    // empty, as against the computer, the clicks say nothing of it.
    void setTurnOf(const QString& player) { turnOf_ = player; }
    void questionShown(const QString& text);
    void questionAnswered(const QString& text, bool yes);
    void scoreFile(const QString& path, bool ok, const QString& text);
    void end();

private:
    class Line;
    void write(const Line& line);

    std::unique_ptr<QIODevice> out_;
    const Clock& clock_;
    bool stopped_ = false; // ended, or its device failed
    QString turnOf_;
};

} // namespace quorvane
