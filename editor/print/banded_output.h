#pragma once
// A picture printed into a rectangle in bands of 10 rows: the smooth bitmap scales it row
// by row and each band goes to the target as one bitmap, so that a picture printed large
// never exists as a whole scaled copy.

#include <cstdint>

#include "platform/printer.h"

namespace vistrel {

class TCanvas;
class TPicture;

// Rows in one band.
constexpr int32_t PrintBandHeight = 10;

// Scales the picture smoothly (whatever the setting says) into the W x H rectangle at
// (X, Y) of the target. A picture that is no smooth bitmap is first drawn into a 24-bit one
// of its own size (a metafile is rasterised there). Where the smooth bitmap would take the
// plain stretch (not 24 bits, its own size, a side below 2 pixels) the target draws that
// stretch. No picture, an empty one or an empty rectangle draws nothing. Errors of the
// scaling and of the target pass to the caller once the picture's flags are restored;
// bands sent before stay where they are.
void PrintPictureBanded(const TPicture* Picture, int32_t X, int32_t Y, int32_t W, int32_t H,
                        TBandTarget& Target);

// Bands on a canvas, as the preview draws them.
class TCanvasBandTarget final : public TBandTarget {
public:
    explicit TCanvasBandTarget(TCanvas& canvas) : canvas_(canvas) {}
    void DrawBand(int32_t x, int32_t y, const TBitmap& band) override;
    void DrawPlain(const TRect& rect, const TBitmap& picture) override;

private:
    TCanvas& canvas_;
};

} // namespace vistrel
