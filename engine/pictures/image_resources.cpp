/*
 * Brings bitmaps of differing sizes to one list size by cropping what is too large and centring
 * what is too small on a filled background.
 */
#include "engine/pictures/image_resources.h"

#include "engine/routines/rect_routines.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace vistrel {

void SetImageResource(const std::string& Name, TColor Color, TImageResource& Resource) {
    Resource.Name = Name;
    Resource.Color = Color;
}

TColor TransparentColorOf(const TBitmap& bitmap, TColor color) {
    return color == -1 ? bitmap.GetPixel(0, 0) : color;
}

TBitmap FitToImageList(const TBitmap& bitmap, TColor transparent, int32_t width, int32_t height) {
    if (bitmap.Width() == width && bitmap.Height() == height) {
        return bitmap;
    }
    TBitmap fitted;
    fitted.SetPixelFormat(pf24bit);
    fitted.SetSize(width, height);
    // clNone names no paintable colour, so the border around the bitmap turns white.
    fitted.Canvas().Brush.Color = transparent == clNone ? clWhite : transparent;
    fitted.Canvas().FillRect(Rect(0, 0, width, height));
    TRect part;
    IntersectRects(Rect(0, 0, width, height), Rect(0, 0, bitmap.Width(), bitmap.Height()), part);
    // Kept before the move: source says where to read, part becomes the centred target. A 20 x 10
    // bitmap in a 16 x 16 list gives a 16 x 10 part placed at (0, 3).
    const TRect source = part;
    MoveRectTo((width - part.Width()) / 2, (height - part.Height()) / 2, part);
    if (source.Width() > 0 && source.Height() > 0) {
        fitted.Canvas().CopyFrom(bitmap, source, TPoint{part.Left, part.Top});
    }
    return fitted;
}

} // namespace vistrel
