/*
 * Couples a text label to a ticker that shows and hides it.
 */
#include "engine/views/blink_label.h"

#include "platform/qt/qt_timer.h"

namespace vistrel {

TBlinkLabel::TBlinkLabel(QWidget* parent, std::unique_ptr<TTimer> timer)
    : QLabel(parent), timer_(timer ? std::move(timer) : std::make_unique<QtTimer>()),
      ticker_(
          *timer_, [this] { return ShownByItself(); }, [this](bool shown) { setVisible(shown); }) {
    setTextFormat(Qt::PlainText);
}

// A label not yet shown counts as visible unless it was explicitly hidden.
bool TBlinkLabel::ShownByItself() const {
    return !isHidden() || !testAttribute(Qt::WA_WState_ExplicitShowHide);
}

} // namespace vistrel
