#include "platform/system_colors.h"

#include <array>
#include <cstddef>

namespace vistrel {

namespace {

// The standard scheme of the Windows versions the program was made for, by COLOR_* index.
constexpr std::array<TColor, 31> StandardSystemColors = {
    RGBColor(212, 208, 200), // scroll bar
    RGBColor(58, 110, 165),  // desktop
    RGBColor(10, 36, 106),   // active caption
    RGBColor(128, 128, 128), // inactive caption
    RGBColor(212, 208, 200), // menu
    RGBColor(255, 255, 255), // window
    RGBColor(0, 0, 0),       // window frame
    RGBColor(0, 0, 0),       // menu text
    RGBColor(0, 0, 0),       // window text
    RGBColor(255, 255, 255), // caption text
    RGBColor(212, 208, 200), // active border
    RGBColor(212, 208, 200), // inactive border
    RGBColor(128, 128, 128), // application workspace
    RGBColor(10, 36, 106),   // highlight
    RGBColor(255, 255, 255), // highlight text
    RGBColor(212, 208, 200), // button face
    RGBColor(128, 128, 128), // button shadow
    RGBColor(128, 128, 128), // grey text
    RGBColor(0, 0, 0),       // button text
    RGBColor(212, 208, 200), // inactive caption text
    RGBColor(255, 255, 255), // button highlight
    RGBColor(64, 64, 64),    // 3D dark shadow
    RGBColor(212, 208, 200), // 3D light
    RGBColor(0, 0, 0),       // tooltip text
    RGBColor(255, 255, 225), // tooltip background
    RGBColor(181, 181, 181), // alternate button face
    RGBColor(0, 0, 128),     // hot-tracked item
    RGBColor(166, 202, 240), // gradient of the active caption
    RGBColor(192, 192, 192), // gradient of the inactive caption
    RGBColor(10, 36, 106),   // menu highlight
    RGBColor(212, 208, 200), // menu bar
};

} // namespace

TColor GetSysColor(int index) {
    if (index < 0 || index >= static_cast<int>(StandardSystemColors.size())) {
        return clBlack;
    }
    return StandardSystemColors[static_cast<size_t>(index)];
}

TColor ColorToRGB(TColor color) {
    return color < 0 ? GetSysColor(color & 0xFF) : color;
}

} // namespace vistrel
