#pragma once
// A marquee label: while Active, every Interval ms the text moves on by one character,
// from the whole text down to its last character and round again. Caption is the whole
// text; the label's displayed text is the visible tail.

#include <QLabel>

#include <memory>
#include <string>

#include "engine/labels/label_tickers.h"
#include "platform/timer.h"

namespace vistrel {

class TScrollLabel : public QLabel {
public:
    // Without a timer of the caller's, the label makes a Qt one.
    explicit TScrollLabel(QWidget* parent = nullptr, std::unique_ptr<TTimer> timer = nullptr);

    const std::string& Caption() const { return ticker_.Caption(); }
    void SetCaption(const std::string& value) { ticker_.SetCaption(value); }
    bool Active() const { return ticker_.Active(); }
    void SetActive(bool value) { ticker_.SetActive(value); }
    int32_t Interval() const { return ticker_.Interval(); }
    void SetInterval(int32_t value) { ticker_.SetInterval(value); }

private:
    std::unique_ptr<TTimer> timer_;
    ScrollLabelTicker ticker_;
};

} // namespace vistrel
