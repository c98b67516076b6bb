#pragma once
// A window opened over its owner: centred on the owner's window each time it is shown,
// within the screen's free area (see window_placement.h).

class QWidget;

namespace vistrel {

// Centred on owner's window; on the primary screen when there is no owner.
void CentreOnWindow(QWidget& window, const QWidget* owner);

} // namespace vistrel
