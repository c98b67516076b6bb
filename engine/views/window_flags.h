#pragma once
// The dialogs' window flags, and changing a flag: that makes Qt hide the window, so a shown
// window is shown again.

#include <QWidget>

namespace vistrel {

// A dialog with a title bar, system menu and close button (no help button: F1 is help).
inline constexpr Qt::WindowFlags DialogWindowFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

void SetWindowFlagKeepShown(QWidget& window, Qt::WindowType flag, bool on);

} // namespace vistrel
