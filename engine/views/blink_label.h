#pragma once
// A blinking label: shown for Interval ms, hidden for a third of that (at least 1 ms),
// from its creation on while Blink is set.

#include <QLabel>

#include <memory>

#include "engine/labels/label_tickers.h"
#include "platform/timer.h"

namespace vistrel {

class TBlinkLabel : public QLabel {
public:
    // Without a timer of the caller's, the label makes a Qt one.
    explicit TBlinkLabel(QWidget* parent = nullptr, std::unique_ptr<TTimer> timer = nullptr);

    bool Blink() const { return ticker_.Blink(); }
    // Off leaves the label as visible or hidden as it is at that moment.
    void SetBlink(bool value) { ticker_.SetBlink(value); }
    int32_t Interval() const { return ticker_.Interval(); }
    void SetInterval(int32_t value) { ticker_.SetInterval(value); }

private:
    // Visible as the class library means it: not hidden by the label's own choice.
    bool ShownByItself() const;

    std::unique_ptr<TTimer> timer_;
    BlinkLabelTicker ticker_;
};

} // namespace vistrel
