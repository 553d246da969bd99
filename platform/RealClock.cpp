#include "platform/RealClock.h"

#include <QTimer>

#include <cmath>

namespace quorvane {

RealClock::RealClock(double speed, QObject* parent) : QObject(parent), speed_(speed) {
    elapsed_.start();
}

RealClock::~RealClock() = default; // the timers are children of this object

Millis RealClock::now() const {
    // nsecs keeps sub-millisecond precision before scaling, so speed 1 reads whole ms.
    return static_cast<Millis>(std::floor(double(elapsed_.nsecsElapsed()) * speed_ / 1e6));
}

Clock::TimerId RealClock::callAt(Millis deadline, std::function<void()> fn) {
    const TimerId id = nextId_++;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, this, [this, id, fn = std::move(fn)] {
        const auto it = timers_.find(id);
        if (it == timers_.end())
            return;
        it->second->deleteLater();
        timers_.erase(it);
        fn();
    });
    timers_.emplace(id, timer);
    const double wallMs = double(deadline - now()) / speed_;
    timer->start(std::max(0, static_cast<int>(std::ceil(wallMs))));
    return id;
}

void RealClock::cancel(TimerId id) {
    const auto it = timers_.find(id);
    if (it == timers_.end())
        return;
    it->second->stop();
    it->second->deleteLater();
    timers_.erase(it);
}

} // namespace quorvane
