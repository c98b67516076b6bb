/*
 * Works out the picture's drawing rectangle and the paint box's size from the scroll box geometry
 * alone, without touching the window. Zoom chooses between stretching and a proportional fit;
 * otherwise the picture keeps its own size.
 */
#include "engine/show/show_layout.h"

#include <algorithm>

#include "platform/numbers.h"

namespace vistrel {

namespace {

// A cut ratio, kept inside 32 bits (a very flat picture can give more).
int32_t TruncRatio(Extended value) {
    const int64_t t = Trunc(std::clamp<Extended>(value, INT32_MIN, INT32_MAX));
    return static_cast<int32_t>(t);
}

} // namespace

PictureLayout LayoutPicture(const ScrollBoxGeometry& SB, int32_t PW, int32_t PH, bool Zoom,
                            bool KeepProportions, bool Center) {
    PictureLayout r;
    r.AutoScroll = !Zoom && (PW > SB.Width || PH > SB.Height);
    r.PaintBoxAligned = Zoom;

    if (Zoom && !KeepProportions) {
        r.W = SB.Width;
        r.H = SB.Height;
    } else if (Zoom) {
        // Fits the height first, then limits the width: 1600x800 in an 800x600 client area gives a
        // width of 1200, cut to 800, and then a height of 400. A zero divisor gives 1 instead.
        r.W = PH == 0 ? 1 : TruncRatio(Extended(PW) / Extended(PH) * Extended(SB.ClientHeight));
        if (r.W > SB.ClientWidth) {
            r.W = SB.ClientWidth;
        }
        r.H = PW == 0 ? 1 : TruncRatio(Extended(PH) / Extended(PW) * Extended(r.W));
    } else {
        r.W = PW;
        r.H = PH;
    }

    if (Zoom) {
        r.PaintBoxWidth = SB.ClientWidth;
        r.PaintBoxHeight = SB.ClientHeight;
    } else {
        r.PaintBoxWidth = r.W > SB.ClientWidth ? r.W : SB.Width;
        r.PaintBoxHeight = r.H > SB.ClientHeight ? r.H : SB.Height;
    }

    if ((Center && !Zoom) || (Zoom && KeepProportions)) {
        r.L = r.W >= SB.Width ? 0 : SB.ClientWidth / 2 - r.W / 2;
        r.T = r.H >= SB.Height ? 0 : SB.ClientHeight / 2 - r.H / 2;
    }
    return r;
}

} // namespace vistrel
