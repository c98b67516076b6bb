/*
 * Drives two label effects from timer callbacks. The marquee counts a character position and sends
 * its view the caption from there on; the blinker flips its view's visibility, then sets the timer
 * period for the new state. Both constructors store this in the timer's handler, so a ticker must
 * stay at its address for as long as the timer can fire.
 */
#include "engine/labels/label_tickers.h"

#include <utility>

namespace vistrel {

namespace {

bool IsContinuationByte(char c) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx, so the mask leaves 0x80
    // for them alone.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Characters are code points of the UTF-8 text, so an umlaut moves as one.
int32_t CharacterCount(const std::string& text) {
    int32_t count = 0;
    for (char c : text) {
        count += IsContinuationByte(c) ? 0 : 1;
    }
    return count;
}

// The text from its 1-based character `position` to the end.
std::string TailFrom(const std::string& text, int32_t position) {
    int32_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!IsContinuationByte(text[i]) && ++seen == position) {
            return text.substr(i);
        }
    }
    return {};
}

uint32_t NonNegative(int32_t value) {
    // A plain cast would turn -1 into a period of 4294967295.
    return value < 0 ? 0u : static_cast<uint32_t>(value);
}

} // namespace

ScrollLabelTicker::ScrollLabelTicker(TTimer& timer, std::function<void(const std::string&)> show)
    : timer_(timer), show_(std::move(show)) {
    timer_.SetEnabled(false);
    timer_.SetInterval(100);
    timer_.SetOnTimer([this] { Tick(); });
}

void ScrollLabelTicker::SetCaption(const std::string& value) {
    caption_ = value;
    position_ = 0;
    show_(caption_);
}

void ScrollLabelTicker::SetInterval(int32_t value) {
    timer_.SetInterval(NonNegative(value));
}

void ScrollLabelTicker::Tick() {
    ++position_;
    // "abc" runs "abc", "bc", "c", "abc"; the first tick after SetCaption shows the whole text
    // once more. An empty caption stays at position 1 and shows an empty text.
    if (position_ > CharacterCount(caption_)) {
        position_ = 1;
    }
    show_(TailFrom(caption_, position_));
}

BlinkLabelTicker::BlinkLabelTicker(TTimer& timer, std::function<bool()> isVisible,
                                   std::function<void(bool)> setVisible)
    : timer_(timer), isVisible_(std::move(isVisible)), setVisible_(std::move(setVisible)) {
    // This already calls isVisible_, so the view must be able to answer during construction.
    SetInterval(1000);
    timer_.SetOnTimer([this] { Tick(); });
    timer_.SetEnabled(true);
}

void BlinkLabelTicker::SetInterval(int32_t value) {
    interval_ = value;
    ApplyInterval();
}

void BlinkLabelTicker::Tick() {
    setVisible_(!isVisible_());
    // Must follow the flip, since the period depends on the visibility just set.
    ApplyInterval();
}

uint32_t BlinkLabelTicker::Period(int32_t interval, bool visible) {
    const uint32_t shown = NonNegative(interval);
    if (visible) {
        return shown;
    }
    // 1000 gives 333 hidden; 2 gives 0 after the division and so becomes 1.
    return shown / 3 == 0 ? 1u : shown / 3;
}

void BlinkLabelTicker::ApplyInterval() {
    timer_.SetInterval(Period(interval_, isVisible_()));
}

} // namespace vistrel
