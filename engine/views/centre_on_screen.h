#pragma once

#include <QWidget>

namespace vistrel {

// Moves the window so that its frame-less size stands centred on the primary screen; a
// window larger than the screen overhangs it on both sides alike.
void CentreOnScreen(QWidget& window);

} // namespace vistrel
