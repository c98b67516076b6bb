#pragma once
// The timer-driven behaviour of the marquee and the blinking label, apart from any widget:
// each works on a timer of the platform and tells its view what to show.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/timer.h"

namespace vistrel {

// A marquee: every tick moves the visible text on by one character, from the whole text
// down to its last character, then the whole text again.
class ScrollLabelTicker {
public:
    // `show` receives the text to display. The timer is stopped (the marquee starts
    // inactive) and gets the default period of 100 ms.
    ScrollLabelTicker(TTimer& timer, std::function<void(const std::string&)> show);

    const std::string& Caption() const { return caption_; }
    // Stores the full text, starts again from it and shows it at once.
    void SetCaption(const std::string& value);

    bool Active() const { return timer_.Enabled(); }
    void SetActive(bool value) { timer_.SetEnabled(value); }
    int32_t Interval() const { return static_cast<int32_t>(timer_.Interval()); }
    // A negative period counts as 0, which stops the ticks.
    void SetInterval(int32_t value);

    void Tick();

private:
    TTimer& timer_;
    std::function<void(const std::string&)> show_;
    std::string caption_;
    int32_t position_ = 0; // 1-based code point of the visible start; 0 after a new text
};

// Blinking: every tick flips the visibility; the label stays visible for Interval ms and
// hidden for a third of that, but at least 1 ms, so a short interval never leaves it hidden.
class BlinkLabelTicker {
public:
    // Starts blinking with an interval of 1000 ms.
    BlinkLabelTicker(TTimer& timer, std::function<bool()> isVisible,
                     std::function<void(bool)> setVisible);

    bool Blink() const { return timer_.Enabled(); }
    void SetBlink(bool value) { timer_.SetEnabled(value); }
    int32_t Interval() const { return interval_; }
    void SetInterval(int32_t value);

    void Tick();

    // The timer's period for a visibility: Interval shown, Interval div 3 hidden (at least 1).
    static uint32_t Period(int32_t interval, bool visible);

private:
    void ApplyInterval();

    TTimer& timer_;
    std::function<bool()> isVisible_;
    std::function<void(bool)> setVisible_;
    int32_t interval_ = 1000;
};

} // namespace vistrel
