/*
 * Runs Tick on each timeout of an owned QTimer and allows the object to be destroyed from within
 * that very Tick, which alive_ and inTimeout_ make known to Timeout and the destructor.
 */
#include "platform/qt/qt_timer.h"

#include <QTimer>

#include <limits>

namespace vistrel {

QtTimer::QtTimer() : timer_(new QTimer), alive_(std::make_shared<bool>(true)) {
    QObject::connect(timer_, &QTimer::timeout, [this] { Timeout(); });
}

QtTimer::~QtTimer() {
    *alive_ = false;
    timer_->stop();
    QObject::disconnect(timer_, nullptr, nullptr, nullptr);
    if (inTimeout_) {
        // Qt is still emitting this QTimer's signal further up the stack, so it must outlive the
        // call.
        timer_->deleteLater();
    } else {
        delete timer_;
    }
}

void QtTimer::StartPeriod(uint32_t interval) {
    // QTimer takes an int; longer periods than 24 days are cut to the longest it knows.
    const uint32_t longest = static_cast<uint32_t>(std::numeric_limits<int>::max());
    timer_->start(static_cast<int>(interval > longest ? longest : interval));
}

void QtTimer::StopPeriod() {
    timer_->stop();
}

void QtTimer::Timeout() {
    // The copied pointer survives the object; after Tick no member may be touched unless it still
    // reads true.
    const std::shared_ptr<bool> alive = alive_;
    inTimeout_ = true;
    Tick();
    if (*alive) {
        inTimeout_ = false;
    }
}

} // namespace vistrel
