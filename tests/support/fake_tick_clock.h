#pragma once
// A tick clock that a test sets by hand; it installs itself while it lives. With a step,
// every reading moves it on, so busy waits on it end without real time passing.

#include "platform/tick_clock.h"

#include <cstdint>

namespace vistrel::testing {

class FakeTickClock final : public TickClock {
public:
    explicit FakeTickClock(uint32_t start = 0, uint32_t stepPerReading = 0)
        : now(start), step(stepPerReading) {
        SetTickClock(this);
    }
    ~FakeTickClock() override { SetTickClock(nullptr); }

    uint32_t GetTickCount() override {
        ++readings;
        const uint32_t result = now;
        now += step;
        return result;
    }

    uint32_t now;
    uint32_t step;
    long readings = 0;
};

} // namespace vistrel::testing
