#pragma once
// A 24-bit picture of one colour, for tests that need a plain picture.

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace vistrel::testing {

inline TBitmap SolidBitmap(int32_t width, int32_t height, TColor colour) {
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(width, height);
    b.Canvas().Brush.Color = colour;
    b.Canvas().FillRect(Rect(0, 0, width, height));
    return b;
}

} // namespace vistrel::testing
