#pragma once
// The entries of an image list filled from bitmap resources: each bitmap is fitted to the
// list's size on its transparent colour.

#include <cstdint>
#include <string>

#include "platform/types.h"

namespace vistrel {

class TBitmap;

struct TImageResource {
    std::string Name;
    // -1: the colour of the bitmap's pixel (0, 0); clNone: added without a mask.
    TColor Color = -1;
};

void SetImageResource(const std::string& Name, TColor Color, TImageResource& Resource);

// The transparent colour of an entry's bitmap.
TColor TransparentColorOf(const TBitmap& bitmap, TColor color);

// The bitmap as the list holds it: unchanged when it has the list's size; otherwise a bitmap
// of the list's size filled with the transparent colour, with the bitmap's top-left part
// (at most the list's size) copied into its centre.
TBitmap FitToImageList(const TBitmap& bitmap, TColor transparent, int32_t width, int32_t height);

} // namespace vistrel
