#pragma once
// A window opened over its owner: centred on the owner's window.

class QWidget;

namespace vistrel {

// Centred on owner's window; on the primary screen when there is no owner.
void CentreOnWindow(QWidget& window, const QWidget* owner);

} // namespace vistrel
