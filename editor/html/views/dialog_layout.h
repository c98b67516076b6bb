#pragma once
// What the gallery's dialogs share in laying out their controls.

#include <functional>

#include "engine/views/named_control.h"

class QLineEdit;
class QWidget;

namespace vistrel {

// Help by control as the option dialogs have it (Shift+F1, then a click), without the
// title bar's button; F1 opens the help of the control with the focus, else the context
// Fallback gives, else says there is none.
void EnableDialogHelp(QWidget& window, std::function<int()> Fallback = {});

// Alt+Down presses the button of an edit with a button (its first action), as such edits
// have it.
void PressButtonByAltDown(QLineEdit& edit);

// Sizes a dialog laid out by Qt's layouts: at least the size the window was designed for,
// wider where a text needs it, and tall enough for every word-wrapped text at that width
// (a top-level window's own size hint does not wrap them); centred on the screen.
void FitWindow(QWidget& window, int designedWidth, int designedHeight);

} // namespace vistrel
