#pragma once
// The glyphs of the presentation window's buttons, drawn in code.

#include <QIcon>

#include <functional>

class QPainter;

namespace vistrel {

enum class ShowGlyph { Previous, Start, Pause, Next, Comments, Delay, Exit, Music, Info };

// A 16 x 16 glyph; Qt greys it for a disabled button.
QIcon ShowGlyphIcon(ShowGlyph glyph);

// A 16 x 16 glyph that draw paints, antialiased, on a transparent ground.
QIcon DrawnGlyphIcon(const std::function<void(QPainter&)>& draw);

} // namespace vistrel
