#pragma once
// Where a window opens: centred on the primary screen, or on its owner window.

class QWidget;

namespace vistrel {

void CentreOnScreen(QWidget& window);
// On the screen when there is no owner.
void CentreOnWindow(QWidget& window, const QWidget* owner);

} // namespace vistrel
