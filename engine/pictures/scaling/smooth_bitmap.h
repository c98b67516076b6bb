#pragma once
// The system's bitmap class. Drawn stretched, it scales itself bilinearly when its smooth
// flag is set and it holds 24 bits per pixel; it can hand the scaled rows one at a time to
// a callback instead of drawing them (printing in bands). BMP files load as this class.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/picture.h"

namespace vistrel {

class TSmoothBitmap : public TBitmap {
public:
    // The handlers get the bitmap as const: it is being drawn and must stay as it is.
    using TScaleDoneEvent =
        std::function<void(const TSmoothBitmap& sender, const std::string& elapsed)>;
    using TRowProc =
        std::function<void(const TSmoothBitmap& sender, int32_t row, TBitmap& rowBitmap)>;

    // Bilinear scaling is wanted.
    bool Smooth = true;
    // Called after a completed bilinear scaling with the time it took.
    TScaleDoneEvent OnScaleDone;
    // Receives each finished row (W x 1, 32 bits) when UseRowProc is set; the row bitmap
    // is reused for the next row, so the receiver copies what it needs.
    TRowProc RowProc;
    // Scale into a whole off-screen bitmap and copy that in one step.
    bool Buffered = true;
    // Hand each finished row to RowProc instead of drawing it.
    bool UseRowProc = false;

    // A new smooth bitmap with the defaults, holding this one's picture and Smooth flag.
    std::unique_ptr<TGraphic> Clone() const override;
    // The bitmap's Assign; from a TSmoothBitmap the Smooth flag comes along, nothing else.
    void Assign(const TGraphic& source) override;
    // Scales bilinearly into the rectangle when Smooth is set, the bitmap has 24 bits per
    // pixel, the size differs from its own and both sizes are at least 2 x 2; otherwise
    // the plain stretch. A failure while scaling falls back to the plain stretch when the
    // whole picture is buffered; in the row modes it passes to the caller (rows already
    // delivered stay), so that a print run learns that its picture is incomplete.
    void Draw(TCanvas& canvas, const TRect& rect) const override;
    const char* ClassName() const override { return "TSmoothBitmap"; }

    // Whether Draw into a width x height rectangle scales bilinearly; otherwise it is the
    // plain stretch. In the row modes a bilinear Draw never touches its canvas, so a caller
    // that receives the rows draws the plain stretch itself where this is false.
    bool TakesSmoothPath(int64_t width, int64_t height) const;

private:
    void DrawBuffered(TCanvas& canvas, const TRect& rect, int32_t width, int32_t height) const;
    void DrawRows(TCanvas& canvas, const TRect& rect, int32_t width, int32_t height) const;
};

// Registers TSmoothBitmap for "bmp" ("Bitmaps"), after the class library's own bitmap
// class, so that BMP files load as smooth bitmaps. Engine start-up calls it once.
void RegisterSmoothBitmapFormat(TPictureFormatList& list = PictureFormats());

} // namespace vistrel
