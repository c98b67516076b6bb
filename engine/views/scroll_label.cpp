/*
 * Drives a marquee label: the ticker, run by the caller's timer or a Qt one, hands each visible
 * tail to setText, shown as plain text.
 */
#include "engine/views/scroll_label.h"

#include "engine/views/text_runs_past.h"
#include "platform/qt/qt_timer.h"

namespace vistrel {

TScrollLabel::TScrollLabel(QWidget* parent, std::unique_ptr<TTimer> timer)
    : QLabel(parent), timer_(timer ? std::move(timer) : std::make_unique<QtTimer>()),
      ticker_(*timer_, [this](const std::string& text) { setText(QString::fromStdString(text)); }) {
    setTextFormat(Qt::PlainText);
    MarkTextRunsPast(*this); // only its tail is meant to show
}

} // namespace vistrel
