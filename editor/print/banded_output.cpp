#include "editor/print/banded_output.h"

#include <memory>
#include <vector>

#include "engine/pictures/scaling/smooth_bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/picture.h"

namespace vistrel {

namespace {

// The band being filled; it belongs to one call, and the row procedure finds it through
// its capture, so a call made while another one sends a band leaves that one alone.
class BandCollector {
public:
    BandCollector(TBandTarget& target, int32_t x0, int32_t y0, int32_t width)
        : target_(target), x0_(x0), y0_(y0), row_(static_cast<size_t>(width) * 4) {
        band_.SetPixelFormat(pf24bit);
        band_.SetSize(width, PrintBandHeight);
    }

    void AddBandLine(const TBitmap& rowBitmap) {
        rowBitmap.ReadRowBGRX(0, row_.data());
        uint8_t* d = band_.ScanLine(bandRows_);
        const size_t width = static_cast<size_t>(band_.Width());
        for (size_t x = 0; x < width; ++x) {
            d[3 * x] = row_[4 * x];
            d[3 * x + 1] = row_[4 * x + 1];
            d[3 * x + 2] = row_[4 * x + 2];
        }
        ++rowsDone_;
        ++bandRows_;
        if (bandRows_ == band_.Height()) {
            FlushBand();
        }
    }

    // The rows of a last, shorter band.
    void Finish() {
        if (bandRows_ > 0) {
            band_.SetSize(band_.Width(), bandRows_);
            FlushBand();
        }
    }

private:
    void FlushBand() {
        const int32_t rows = bandRows_;
        // Counted as sent before the target sees it: a failing target ends the call.
        bandRows_ = 0;
        target_.DrawBand(x0_, y0_ + rowsDone_ - rows, band_);
    }

    TBandTarget& target_;
    int32_t x0_;
    int32_t y0_;
    int32_t rowsDone_ = 0;
    int32_t bandRows_ = 0;
    TBitmap band_;
    std::vector<uint8_t> row_;
};

// A 24-bit smooth bitmap of the graphic's own size with the graphic drawn on white.
std::unique_ptr<TSmoothBitmap> MakeSmoothBitmap(const TGraphic& graphic) {
    auto bitmap = std::make_unique<TSmoothBitmap>();
    bitmap->SetPixelFormat(pf24bit);
    bitmap->SetSize(graphic.GetWidth(), graphic.GetHeight());
    bitmap->Canvas().Draw(0, 0, graphic);
    return bitmap;
}

// Gives the source its flags and row procedure back however the print ends.
class RestoreFlags {
public:
    explicit RestoreFlags(TSmoothBitmap& source)
        : source_(source), smooth_(source.Smooth), useRowProc_(source.UseRowProc),
          rowProc_(source.RowProc) {}
    ~RestoreFlags() {
        source_.Smooth = smooth_;
        source_.UseRowProc = useRowProc_;
        source_.RowProc = rowProc_;
    }
    RestoreFlags(const RestoreFlags&) = delete;
    RestoreFlags& operator=(const RestoreFlags&) = delete;

private:
    TSmoothBitmap& source_;
    bool smooth_;
    bool useRowProc_;
    TSmoothBitmap::TRowProc rowProc_;
};

} // namespace

void PrintPictureBanded(const TPicture* Picture, int32_t X, int32_t Y, int32_t W, int32_t H,
                        TBandTarget& Target) {
    TGraphic* graphic = Picture != nullptr ? Picture->Graphic() : nullptr;
    if (graphic == nullptr || graphic->GetEmpty() || W <= 0 || H <= 0) {
        return;
    }
    std::unique_ptr<TSmoothBitmap> temporary;
    auto* source = dynamic_cast<TSmoothBitmap*>(graphic);
    if (source == nullptr) {
        temporary = MakeSmoothBitmap(*graphic);
        source = temporary.get();
    }
    const TRect rect = Bounds(X, Y, W, H);
    const RestoreFlags restore(*source);
    source->Smooth = true;
    if (!source->TakesSmoothPath(W, H)) {
        Target.DrawPlain(rect, *source);
        return;
    }
    BandCollector collector(Target, X, Y, W);
    source->UseRowProc = true;
    source->RowProc = [&collector](const TSmoothBitmap&, int32_t, TBitmap& rowBitmap) {
        collector.AddBandLine(rowBitmap);
    };
    // In the row mode the picture never draws on the canvas it is given.
    TBitmap unused;
    source->Draw(unused.Canvas(), rect);
    collector.Finish();
}

void TCanvasBandTarget::DrawBand(int32_t x, int32_t y, const TBitmap& band) {
    canvas_.CopyFrom(band, Rect(0, 0, band.Width(), band.Height()), TPoint{x, y});
}

void TCanvasBandTarget::DrawPlain(const TRect& rect, const TBitmap& picture) {
    picture.TBitmap::Draw(canvas_, rect);
}

} // namespace vistrel
