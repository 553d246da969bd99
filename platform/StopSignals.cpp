// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StopSignals.h"

#include <QSocketNotifier>
#include <QtGlobal>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

namespace quorvane {

namespace {

constexpr std::array kStopSignals{SIGHUP, SIGINT, SIGTERM};

// The socket's writing end, for the handler; -1 when no StopSignals is listening.
volatile std::sig_atomic_t gWriteEnd = -1;

extern "C" void onStopSignal(int) {
    const int savedErrno = errno;
    const char byte = 1;
    // A full socket already holds a byte that will wake the program: nothing is lost.
    [[maybe_unused]] const ssize_t written = ::write(gWriteEnd, &byte, 1);
    errno = savedErrno;
}

} // namespace

struct StopSignals::Handlers {
    std::array<int, 2> ends{-1, -1}; // [0] read by the event loop, [1] written by the handler
    std::vector<std::pair<int, struct sigaction>> found;

    ~Handlers() {
        for (const auto& [signal, action] : found)
            ::sigaction(signal, &action, nullptr);
        gWriteEnd = -1;
        for (const int end : ends) {
            if (end >= 0)
                ::close(end);
        }
    }
};

StopSignals::StopSignals(std::function<void()> stop)
    : stop_(std::move(stop)), handlers_(std::make_unique<Handlers>()) {
    Q_ASSERT_X(gWriteEnd == -1, "StopSignals", "one at a time");
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0,
                     handlers_->ends.data()) != 0) {
        qWarning("Stopping by signal is not available: %s", std::strerror(errno));
        handlers_->ends = {-1, -1};
        return;
    }
    gWriteEnd = handlers_->ends[1];
    notifier_ = new QSocketNotifier(handlers_->ends[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        std::array<char, 16> bytes{};
        while (::read(handlers_->ends[0], bytes.data(), bytes.size()) > 0) {
        }
        // The first request starts the ending; later ones find it under way.
        if (const auto stopNow = std::exchange(stop_, nullptr))
            stopNow();
    });

    for (const int signal : kStopSignals) {
        struct sigaction found {};
        if (::sigaction(signal, nullptr, &found) != 0 || found.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = &onStopSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        if (::sigaction(signal, &action, nullptr) == 0)
            handlers_->found.emplace_back(signal, found);
    }
}

StopSignals::~StopSignals() = default;

} // namespace quorvane
