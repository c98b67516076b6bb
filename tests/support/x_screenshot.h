#pragma once
// Screenshots of an X display: the root window's pixels as the server holds them, read
// through Xlib. (xwd reads windows of another colormap one by one and leaves windows shown
// after a program's first black under Xvfb.)

#include <cstdint>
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

// The whole screen of an X display (":N"); a true-colour screen only. Throws
// std::runtime_error when the display does not open or gives no image.
Screenshot TakeScreenshot(const std::string& display);

} // namespace vistrel::testing
