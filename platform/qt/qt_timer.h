#pragma once
// The class library's timer over a QTimer: ticks arrive through the Qt event loop.

#include "platform/timer.h"

#include <memory>

class QTimer;

namespace vistrel {

class QtTimer final : public TTimer {
public:
    QtTimer();
    ~QtTimer() override;

protected:
    void StartPeriod(uint32_t interval) override;
    void StopPeriod() override;

private:
    void Timeout();

    // The QTimer may be destroyed from inside its own timeout; it is then deleted later.
    QTimer* timer_;
    bool inTimeout_ = false;
    std::shared_ptr<bool> alive_;
};

} // namespace vistrel
