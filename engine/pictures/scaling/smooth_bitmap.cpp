#include "engine/pictures/scaling/smooth_bitmap.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "engine/pictures/scaling/smooth_scaling.h"
#include "engine/routines/text_routines.h"
#include "platform/date_time.h"
#include "platform/exceptions.h"
#include "platform/graphics/canvas.h"

namespace vistrel {

namespace {

// A row receiver may have changed the one-row bitmap; the next row needs it as it was.
void KeepRowBitmap(TBitmap& rowBitmap, int32_t width) {
    if (rowBitmap.PixelFormat() != pf32bit) {
        rowBitmap.SetPixelFormat(pf32bit);
    }
    rowBitmap.SetSize(width, 1);
}

// Puts count scaled pixels (B,G,R) into a row of 24-bit or of 32-bit pixels (B,G,R,0).
void PutRow(uint8_t* d, const uint8_t* s, size_t count, size_t bytesPerPixel) {
    if (bytesPerPixel == 3) {
        std::memcpy(d, s, count * 3);
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        d[4 * i] = s[3 * i];
        d[4 * i + 1] = s[3 * i + 1];
        d[4 * i + 2] = s[3 * i + 2];
        d[4 * i + 3] = 0;
    }
}

} // namespace

std::unique_ptr<TGraphic> TSmoothBitmap::Clone() const {
    auto copy = std::make_unique<TSmoothBitmap>();
    copy->Assign(*this);
    return copy;
}

void TSmoothBitmap::Assign(const TGraphic& source) {
    TBitmap::Assign(source);
    if (const auto* smooth = dynamic_cast<const TSmoothBitmap*>(&source)) {
        Smooth = smooth->Smooth;
    }
}

bool TSmoothBitmap::TakesSmoothPath(int64_t width, int64_t height) const {
    return Smooth && GetBitmapBitsPerPixel(*this) == 24 &&
           (width != Width() || height != Height()) && Width() >= 2 && Height() >= 2 &&
           width >= 2 && height >= 2;
}

void TSmoothBitmap::Draw(TCanvas& canvas, const TRect& rect) const {
    const int64_t width = int64_t{rect.Right} - rect.Left;
    const int64_t height = int64_t{rect.Bottom} - rect.Top;
    if (!TakesSmoothPath(width, height)) {
        TBitmap::Draw(canvas, rect);
        return;
    }
    // Sides beyond any bitmap's size fail like an allocation that cannot be made.
    const bool tooLarge =
        width > static_cast<int64_t>(MaxPixels) || height > static_cast<int64_t>(MaxPixels);
    const auto w = static_cast<int32_t>(tooLarge ? 0 : width);
    const auto h = static_cast<int32_t>(tooLarge ? 0 : height);
    if (Buffered && !UseRowProc) {
        if (tooLarge) {
            TBitmap::Draw(canvas, rect);
            return;
        }
        DrawBuffered(canvas, rect, w, h);
        return;
    }
    if (tooLarge) {
        throw EOutOfMemory();
    }
    try {
        DrawRows(canvas, rect, w, h);
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory();
    }
}

void TSmoothBitmap::DrawBuffered(TCanvas& canvas, const TRect& rect, int32_t width,
                                 int32_t height) const {
    TBitmap& surface = canvas.Bitmap();
    // A canvas on plain 24- or 32-bit rows (not on this bitmap) receives the rows straight
    // from the scaling threads: the same pixels as a whole scaled picture copied there in
    // one block, without a picture-sized buffer. Every other canvas gets that block copy.
    const int bits = surface.StorageBits();
    const bool direct = (bits == 24 || bits == 32) && &surface != this;
    std::unique_ptr<TBitmap> buffer;
    std::string elapsed;
    try {
        const TScalePlan plan = PrepareScale(Width(), Height(), width, height);
        TRowWriter write;
        int32_t firstRow = 0;
        int32_t endRow = height;
        int32_t firstColumn = 0;
        int32_t endColumn = width;
        if (direct) {
            // Only what lies inside the canvas is made.
            const int64_t left = rect.Left;
            const int64_t top = rect.Top;
            firstColumn = static_cast<int32_t>(std::max<int64_t>(0, -left));
            endColumn = static_cast<int32_t>(std::min<int64_t>(width, surface.Width() - left));
            firstRow = static_cast<int32_t>(std::max<int64_t>(0, -top));
            endRow = static_cast<int32_t>(std::min<int64_t>(height, surface.Height() - top));
            const size_t bytes = static_cast<size_t>(bits / 8);
            const size_t count = static_cast<size_t>(std::max(endColumn - firstColumn, 0));
            write = [&surface, &rect, firstColumn, bytes, count](int32_t y, const uint8_t* row) {
                uint8_t* d = surface.ScanLine(rect.Top + y) +
                             bytes * static_cast<size_t>(rect.Left + firstColumn);
                PutRow(d, row, count, bytes);
            };
        } else {
            buffer = std::make_unique<TBitmap>();
            buffer->SetPixelFormat(pf32bit);
            buffer->SetSize(width, height);
            write = [target = buffer.get(), width](int32_t y, const uint8_t* row) {
                PutRow(target->ScanLine(y), row, static_cast<size_t>(width), 4);
            };
        }
        const TDateTime start = Now();
        ScaleRowsInParallel(plan, *this, firstRow, endRow, firstColumn, endColumn, write);
        elapsed = ElapsedText(start, Now());
    } catch (const std::exception&) {
        // Whatever stopped the scaling, the picture still appears, plainly stretched (over
        // every pixel that rows already written may have reached).
        buffer.reset();
        TBitmap::Draw(canvas, rect);
        return;
    }
    if (OnScaleDone) {
        OnScaleDone(*this, elapsed);
    }
    if (buffer) {
        canvas.CopyFrom(*buffer, Rect(0, 0, width, height), TPoint{rect.Left, rect.Top});
    }
}

void TSmoothBitmap::DrawRows(TCanvas& canvas, const TRect& rect, int32_t width,
                             int32_t height) const {
    const TScalePlan plan = PrepareScale(Width(), Height(), width, height);
    TBitmap rowBitmap;
    KeepRowBitmap(rowBitmap, width);
    TRowScaler scaler(plan, *this);
    std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
    const TDateTime start = Now();
    for (int32_t y = 0; y < height; ++y) {
        scaler.ScaleRow(y, row.data(), 0, width);
        KeepRowBitmap(rowBitmap, width);
        PutRow(rowBitmap.ScanLine(0), row.data(), static_cast<size_t>(width), 4);
        if (!UseRowProc) {
            canvas.CopyFrom(rowBitmap, Rect(0, 0, width, 1), TPoint{rect.Left, rect.Top + y});
        } else if (RowProc) {
            RowProc(*this, y, rowBitmap);
        }
    }
    if (OnScaleDone) {
        OnScaleDone(*this, ElapsedText(start, Now()));
    }
}

void RegisterSmoothBitmapFormat(TPictureFormatList& list) {
    list.Register("bmp", "Bitmaps", [] { return std::unique_ptr<TGraphic>(new TSmoothBitmap); });
}

} // namespace vistrel
