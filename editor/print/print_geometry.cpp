/*
 * Works out where a picture lies on a page, first as margins and then as pixels. Printer metrics
 * are in millimetres and margins in centimetres, hence the factors of 10 throughout. The margins
 * from LayOutPage, typed or fitted, are what PagePictureRect turns into a rectangle, for the
 * preview and the printer alike, so both show the same layout. The functions keep no state, and
 * sizes that leave no room give an empty rectangle or no value instead of a division by zero.
 */
#include "editor/print/print_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "editor/print/margin_text.h"

namespace vistrel {

namespace {

// Rounded to a pixel position that any rectangle can hold.
int32_t RoundToPixel(Extended value) {
    // Half the int32_t range, so that a position plus a size, both at the limit, still fits: 2 x
    // 1073741823 = 2147483646.
    constexpr Extended limit = std::numeric_limits<int32_t>::max() / 2;
    // NaN would pass through std::clamp, and converting it to an integer is undefined.
    if (!std::isfinite(value)) {
        return 0;
    }
    return static_cast<int32_t>(Round(std::clamp(value, -limit, limit)));
}

// Millimetres along one side of the paper scaled into pixels of a drawing area: `base`
// millimetres fill `pixels`.
int32_t ToPixels(Extended mm, int32_t pixels, Extended base) {
    // 25 mm on 210 mm paper drawn 600 pixels wide give 25 * 600 / 210 = 71.4, so 71. The callers
    // make sure that base is positive.
    return RoundToPixel(mm * pixels / base);
}

// The position of a picture of `size` mm between two strips: centred, moved just far
// enough to keep both margins out of their strips.
Extended CentredBetween(Extended paper, Extended size, Extended before, Extended after) {
    const Extended centred = (paper - size) / 2;
    // Paper 210, size 180, strips 5 and 20: centred would be 15, but the far strip allows at most
    // 210 - 180 - 20 = 10, so the result is 10. If the size does not fit between the strips, the
    // near strip wins, because max is applied last.
    return std::max(before, std::min(centred, paper - size - after));
}

} // namespace

TPageMargins LayOutPage(const TPrinterMetrics& Metrics, const TLayoutOptions& Options,
                        int32_t PictureWidth, int32_t PictureHeight, const TPageMargins& Typed) {
    if (!Options.Stretch) {
        return Typed;
    }
    const TPrinterMetrics& p = Metrics;
    // The widest of the four strips; used on all sides, it keeps equal borders out of every strip.
    const Extended m =
        std::max({p.MinMarginLeft, p.MinMarginRight, p.MinMarginTop, p.MinMarginBottom});
    // Millimetres from here on.
    const bool same = Options.SameBorders;
    const Extended stripLeft = same ? m : p.MinMarginLeft;
    const Extended stripTop = same ? m : p.MinMarginTop;
    const Extended stripRight = same ? m : p.MinMarginRight;
    const Extended stripBottom = same ? m : p.MinMarginBottom;
    const bool proportional = Options.KeepProportions && PictureWidth > 0 && PictureHeight > 0;
    if (!proportional) {
        return TPageMargins{stripLeft / 10, stripTop / 10, stripRight / 10, stripBottom / 10};
    }
    // Strips that together exceed the paper give an area of 0, not a negative one.
    const Extended areaWidth = std::max<Extended>(0, p.PaperWidth - stripLeft - stripRight);
    const Extended areaHeight = std::max<Extended>(0, p.PaperHeight - stripTop - stripBottom);
    const Extended pw = PictureWidth;
    const Extended ph = PictureHeight;
    Extended picW = areaWidth;
    // The full width is tried first. In an area of 200 x 280, a 400 x 300 picture becomes 200 x
    // 150 and fits; a 300 x 600 one would be 400 high, so the other branch makes it 140 x 280.
    Extended picH = picW * ph / pw;
    Extended left = stripLeft;
    Extended top = stripTop;
    if (picH <= areaHeight) {
        // Only the direction with room to spare is centred; the other one fills its area. Without
        // Center the picture stays at the left and top strips.
        if (Options.Center) {
            top = CentredBetween(p.PaperHeight, picH, stripTop, stripBottom);
        }
    } else {
        picH = areaHeight;
        picW = picH * pw / ph;
        if (Options.Center) {
            left = CentredBetween(p.PaperWidth, picW, stripLeft, stripRight);
        }
    }
    TPageMargins margins;
    margins.Left = left / 10;
    margins.Top = top / 10;
    // Right and bottom take up the rest of the paper, so the margins alone carry the picture's
    // size: paper 210, Left 0.5 and picW 140 give (210 - 145) / 10 = 6.5.
    margins.Right = (p.PaperWidth - (10 * margins.Left + picW)) / 10;
    margins.Bottom = (p.PaperHeight - (10 * margins.Top + picH)) / 10;
    return margins;
}

bool MarginsLeaveRoom(const TPrinterMetrics& Metrics, const TPageMargins& Margins) {
    // Strictly less: margins of 10.5 and 10.5 on 210 mm paper leave no width and fail.
    return 10 * (Margins.Left + Margins.Right) < Metrics.PaperWidth &&
           10 * (Margins.Top + Margins.Bottom) < Metrics.PaperHeight;
}

TRect PagePictureRect(const TPrinterMetrics& Metrics, const TPageMargins& Margins, int32_t Width,
                      int32_t Height, bool Preview) {
    const TPrinterMetrics& p = Metrics;
    // With one resolution in force, millimetres x scale reduce to millimetres x the drawing
    // area's pixels per millimetre of the paper (preview) or of the printable area.
    const Extended baseX = Preview ? p.PaperWidth : p.PrintableWidth;
    const Extended baseY = Preview ? p.PaperHeight : p.PrintableHeight;
    // The printer's origin is the corner of its printable area, so the strip is taken off the
    // position there; the preview starts at the paper's edge.
    const Extended offX = Preview ? 0 : p.MinMarginLeft;
    const Extended offY = Preview ? 0 : p.MinMarginTop;
    // Written as !(x > 0) so that NaN is turned away as well.
    if (Width <= 0 || Height <= 0 || !(baseX > 0) || !(baseY > 0) ||
        !MarginsLeaveRoom(Metrics, Margins)) {
        return TRect{};
    }
    // With a 5 mm strip and 200 mm printable across 4800 pixels, a left margin of 2.5 gives (25 -
    // 5) * 4800 / 200 = 480. A margin narrower than the strip gives a negative position.
    const int32_t x = ToPixels(10 * Margins.Left - offX, Width, baseX);
    const int32_t y = ToPixels(10 * Margins.Top - offY, Height, baseY);
    const int32_t w = ToPixels(p.PaperWidth - 10 * (Margins.Left + Margins.Right), Width, baseX);
    const int32_t h = ToPixels(p.PaperHeight - 10 * (Margins.Top + Margins.Bottom), Height, baseY);
    return Bounds(x, y, w, h);
}

TRect PreviewPrintableRect(const TPrinterMetrics& Metrics, int32_t Width, int32_t Height) {
    const TPrinterMetrics& p = Metrics;
    if (Width <= 0 || Height <= 0 || !(p.PaperWidth > 0) || !(p.PaperHeight > 0)) {
        return TRect{};
    }
    // Rect takes edges, not a width and height as Bounds does, so right and bottom are the paper's
    // size less the strip.
    return Rect(ToPixels(p.MinMarginLeft, Width, p.PaperWidth),
                ToPixels(p.MinMarginTop, Height, p.PaperHeight),
                ToPixels(p.PaperWidth - p.MinMarginRight, Width, p.PaperWidth),
                ToPixels(p.PaperHeight - p.MinMarginBottom, Height, p.PaperHeight));
}

std::optional<TPreviewSize> PreviewPageSize(const TPrinterMetrics& Metrics, int32_t BoxWidth,
                                            int32_t BoxHeight) {
    const TPrinterMetrics& p = Metrics;
    if (!(p.PaperWidth > 0) || !(p.PaperHeight > 0)) {
        return std::nullopt;
    }
    TPreviewSize size;
    // Square paper counts as landscape. Only the box side along the paper's longer side is used:
    // 210 x 297 paper in a box 400 high gives 210 * 400 / 297, so 283 x 400, whatever the box's
    // width.
    if (p.PaperWidth >= p.PaperHeight) {
        size.Width = std::max(BoxWidth, 0);
        size.Height = ToPixels(p.PaperHeight, size.Width, p.PaperWidth);
    } else {
        size.Height = std::max(BoxHeight, 0);
        size.Width = ToPixels(p.PaperWidth, size.Height, p.PaperHeight);
    }
    return size;
}

std::string PaperSizeText(const TPrinterMetrics& Metrics, char DecimalSeparator) {
    return "Papiergröße: " + FormatTwoDecimals(Metrics.PaperWidth / 10, DecimalSeparator) + " x " +
           FormatTwoDecimals(Metrics.PaperHeight / 10, DecimalSeparator) + " cm";
}

} // namespace vistrel
