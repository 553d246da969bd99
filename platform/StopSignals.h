// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace quorvane {

// Turns a request to stop from outside (SIGTERM from a logout or `kill`, SIGINT from
// Ctrl+C in the terminal, SIGHUP from a closed terminal) into `stop`, called once from the
// event loop, so that the program can end as if its window were closed. The handler only
// writes a byte to a socket, the one thing a signal handler may safely do. Each signal is
// caught once: a second one, sent because the first seemed not to act, ends the program
// at once. A signal the program was started ignoring (nohup) stays ignored.
//
// One at a time per program; the dispositions found are put back on destruction.
class StopSignals final : public QObject {
public:
    explicit StopSignals(std::function<void()> stop);
    ~StopSignals() override;
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // False when the socket could not be made; the signals then keep their usual effect.
    bool isListening() const { return notifier_ != nullptr; }

private:
    struct Handlers;

    std::function<void()> stop_;
    std::unique_ptr<Handlers> handlers_;
    QSocketNotifier* notifier_ = nullptr; // child of this object
};

} // namespace quorvane
