#include "platform/timer.h"

#include <utility>

namespace vistrel {

void TTimer::SetEnabled(bool value) {
    if (value != enabled_) {
        enabled_ = value;
        UpdateTimer();
    }
}

void TTimer::SetInterval(uint32_t value) {
    if (value != interval_) {
        interval_ = value;
        UpdateTimer();
    }
}

void TTimer::SetOnTimer(std::function<void()> handler) {
    onTimer_ = std::move(handler);
    UpdateTimer();
}

void TTimer::UpdateTimer() {
    StopPeriod();
    if (Running()) {
        StartPeriod(interval_);
    }
}

void TTimer::Tick() {
    if (!Running()) {
        return;
    }
    // A copy, so the handler may reassign OnTimer or destroy the timer.
    const std::function<void()> handler = onTimer_;
    handler();
}

} // namespace vistrel
