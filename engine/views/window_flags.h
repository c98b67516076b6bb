#pragma once
// Changing a window flag makes Qt hide the window; a shown window is shown again.

#include <QWidget>

namespace vistrel {

void SetWindowFlagKeepShown(QWidget& window, Qt::WindowType flag, bool on);

} // namespace vistrel
