#pragma once
// A timer whose time a test advances by hand; it follows the same rules as the real one
// (see platform/timer.h) because they live in the shared base.

#include "platform/timer.h"

#include <cstdint>

namespace vistrel::testing {

class FakeTimer final : public TTimer {
public:
    // Lets `ms` milliseconds pass, firing at every end of a period on the way. A handler
    // that changes the timer starts its new period at the moment it fired.
    void Advance(uint32_t ms) {
        while (started_) {
            const uint32_t remaining = period_ - elapsed_;
            if (ms < remaining) {
                elapsed_ += ms;
                return;
            }
            ms -= remaining;
            elapsed_ = 0;
            ++ticks;
            Tick();
        }
    }

    // Milliseconds until the next tick; 0 while the timer does not run.
    uint32_t NextTickIn() const { return started_ ? period_ - elapsed_ : 0; }

    long ticks = 0;
    long starts = 0; // how often a period was started afresh

protected:
    void StartPeriod(uint32_t interval) override {
        started_ = true;
        period_ = interval;
        elapsed_ = 0;
        ++starts;
    }
    void StopPeriod() override { started_ = false; }

private:
    bool started_ = false;
    uint32_t period_ = 0;
    uint32_t elapsed_ = 0;
};

} // namespace vistrel::testing
