#pragma once
// Where a picture stands in the presentation window: the scroll box's scrolling, the paint
// box's size and the target rectangle of the picture, from the entry's display marks.

#include <cstdint>

namespace vistrel {

// The scroll box: outer size and client size (without shown scroll bars).
struct ScrollBoxGeometry {
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t ClientWidth = 0;
    int32_t ClientHeight = 0;
    friend bool operator==(const ScrollBoxGeometry&, const ScrollBoxGeometry&) = default;
};

struct PictureLayout {
    // The scroll box scrolls (both scroll positions at 0).
    bool AutoScroll = false;
    // The paint box is aligned to the scroll box's client area (and then keeps its size).
    bool PaintBoxAligned = false;
    int32_t PaintBoxWidth = 0;
    int32_t PaintBoxHeight = 0;
    // The picture's rectangle in the off-screen bitmap.
    int32_t L = 0;
    int32_t T = 0;
    int32_t W = 0;
    int32_t H = 0;
    friend bool operator==(const PictureLayout&, const PictureLayout&) = default;
};

// Zoom, KeepProportions and Center are the entry's marks Z, P and C; PW x PH is the
// picture's size. Ratios are computed in extended precision and cut towards zero.
PictureLayout LayoutPicture(const ScrollBoxGeometry& SB, int32_t PW, int32_t PH, bool Zoom,
                            bool KeepProportions, bool Center);

} // namespace vistrel
