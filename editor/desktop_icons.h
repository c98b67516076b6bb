#pragma once
// The program's and its documents' icons (editor/art/icons/hicolor), built into the program,
// so that registering the file types puts them where the desktop looks for the names the
// launchers and MIME types give, wherever the program runs from.

#include <span>

#include "platform/file_type_registration.h"

namespace vistrel {

std::span<const ThemeIcon> DesktopIcons();

} // namespace vistrel
