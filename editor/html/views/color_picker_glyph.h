#pragma once
// The glyph of the colour edits' picker button, drawn in code: a painter's palette with
// three colours. A style's icon would say something else (GNOME's reset icon reads as
// "clear the text").

#include <QIcon>

namespace vistrel {

// 16 x 16; Qt greys it for a disabled edit.
QIcon ColorPickerIcon();

} // namespace vistrel
