#pragma once
// The glyphs of the main window's tool buttons, drawn in code.

#include <QIcon>

namespace vistrel {

enum class MainGlyph {
    NewShow,
    OpenShow,
    SaveShow,
    ShowSettings,
    AddPictures,
    RemovePictures,
    SortMode,
    StartShow,
    CDWizard,
    HTMLWizard,
    Wallpaper,
};

// A 16 x 16 glyph; Qt greys it for a disabled button.
QIcon MainGlyphIcon(MainGlyph glyph);

} // namespace vistrel
