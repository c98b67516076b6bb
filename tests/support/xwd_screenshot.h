#pragma once
// Screenshots of an X display: the XWD file that `xwd -root -silent` writes, read into
// colours.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/types.h"

namespace vistrel::testing {

struct Screenshot {
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<TColor> Pixels; // row by row from the top

    TColor At(int32_t x, int32_t y) const {
        return Pixels[static_cast<size_t>(y) * static_cast<size_t>(Width) + x];
    }
};

// A true-colour ZPixmap of 24 or 32 bits per pixel, in either byte order; anything else
// raises std::runtime_error, as does data shorter than its header says.
Screenshot ReadXwd(std::span<const uint8_t> bytes);

// The whole screen of an X display (":N").
Screenshot TakeScreenshot(const std::string& display);

} // namespace vistrel::testing
