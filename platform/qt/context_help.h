#pragma once
// Help by control: each control carries its help context, and What's This (the title bar's
// "?" where the window manager draws one, or Shift+F1, then a click on a control) opens
// the help of the control's context. F1 asks the window for its own context.

#include <functional>

class QWidget;

namespace vistrel {

inline constexpr char HelpContextProperty[] = "helpContext";

void SetHelpContext(QWidget& control, int context);
// The context of the control or its nearest parent that has one; 0 for none.
int HelpContextOf(const QWidget* control);

// Gives the window What's This (its title bar's "?" and Shift+F1) and runs onF1 on F1.
void EnableContextHelp(QWidget& window, std::function<void()> onF1);

} // namespace vistrel
