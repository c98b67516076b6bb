#pragma once
// A timer with the class library's semantics. The rules live here, once; an implementation
// only starts and stops a periodic signal and calls Tick when a period has passed.
//
// - Enabled is true and Interval 1000 ms for a new timer.
// - The timer runs while it is enabled, its interval is not 0 and it has a handler; an
//   interval of 0 never fires.
// - Changing Enabled, changing Interval or assigning OnTimer restarts a running timer, so
//   the next tick comes one full interval later. Setting Enabled or Interval to the value
//   it already has does nothing, as in the class library.
// - A handler may change the timer or destroy it; nothing of the timer is touched after
//   the handler has returned.

#include <cstdint>
#include <functional>

namespace vistrel {

class TTimer {
public:
    TTimer() = default;
    virtual ~TTimer() = default;
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    uint32_t Interval() const { return interval_; }
    void SetInterval(uint32_t value);
    void SetOnTimer(std::function<void()> handler);

    // Enabled, with an interval and a handler: the timer fires.
    bool Running() const { return enabled_ && interval_ != 0 && onTimer_ != nullptr; }

protected:
    // Starts the periodic signal afresh with this period (stopping a running one first).
    virtual void StartPeriod(uint32_t interval) = 0;
    virtual void StopPeriod() = 0;
    // Called by the implementation when a period has passed.
    void Tick();

private:
    void UpdateTimer();

    bool enabled_ = true;
    uint32_t interval_ = 1000;
    std::function<void()> onTimer_;
};

} // namespace vistrel
