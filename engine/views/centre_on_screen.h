#pragma once

#include <QWidget>

namespace vistrel {

// The window stands centred on the primary screen's free area each time it is shown, once
// its layout has sized it (see window_placement.h).
void CentreOnScreen(QWidget& window);

} // namespace vistrel
