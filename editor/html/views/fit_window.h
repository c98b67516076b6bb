#pragma once
// Sizes a dialog laid out by Qt's layouts: at least the size the window was designed for,
// wider where a text needs it, and tall enough for every word-wrapped text at that width
// (a top-level window's own size hint does not wrap them).

class QWidget;

namespace vistrel {

void FitWindow(QWidget& window, int designedWidth, int designedHeight);

} // namespace vistrel
