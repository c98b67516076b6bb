/*
 * Converts one picture of a show into a JPEG file for the gallery, scaled to given bounds and with
 * an optional shadow at the right and bottom. ConvertToJPEG loads the picture, lets ConversionSize
 * work out the geometry from its full size, draws it into a 24-bit bitmap, adds the shadow and
 * encodes the result in memory before writing it. Loading fills the first quarter of the file's
 * progress and saving the other three.
 */
#include "editor/html/gallery_conversion.h"

#include "editor/html/gallery_progress.h"
#include "editor/html/jpeg_compression.h"
#include "engine/pictures/picture_loader.h"
#include "engine/settings/settings.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/graphics/metafile/metafile.h"
#include "platform/graphics/picture.h"
#include "platform/system_colors.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace vistrel {

namespace {

// Keeps a side at 1 or more, so a bound smaller than the shadow still gives a picture of one
// pixel.
int32_t ToSide(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, 1, std::numeric_limits<int32_t>::max()));
}

// The sum is made in 64 bits and capped, so a side near the 32-bit limit does not overflow.
int32_t BitmapSide(int32_t side, int64_t shadow) {
    return static_cast<int32_t>(
        std::min<int64_t>(side + shadow, std::numeric_limits<int32_t>::max()));
}

// The shaded value of one channel at distance d from the picture with fading weight f.
uint8_t Shaded(uint8_t channel, double d, double s, double f) {
    // At f = 1 the background shows unchanged; at f = 0 the shadow rises from black at d = 0
    // towards the background at d = s. With channel 200, d 5 and s 10, f = 0 gives 100 and f = 0.5
    // gives 50 + 100 = 150.
    const double c = channel;
    return static_cast<uint8_t>(
        std::clamp(std::nearbyint(c * d / s * (1.0 - f) + c * f), 0.0, 255.0));
}

void SetShaded(uint8_t* pixel, TColor background, double d, double s, double f) {
    // Pixels of a 24-bit row lie in the order blue, green, red.
    pixel[0] = Shaded(GetBValue(background), d, s, f);
    pixel[1] = Shaded(GetGValue(background), d, s, f);
    pixel[2] = Shaded(GetRValue(background), d, s, f);
}

uint64_t ProgressPosition(long double value) {
    return static_cast<uint64_t>(std::nearbyint(value));
}

} // namespace

TConversionSize ConversionSize(int32_t WidthBound, int32_t HeightBound, int32_t ShadowWidth,
                               int32_t PictureWidth, int32_t PictureHeight) {
    const int64_t s = std::max(ShadowWidth, 0);
    int64_t w = int64_t{WidthBound} - s;
    int64_t h = int64_t{HeightBound} - s;
    // A bound of 0 keeps the picture's own side, and the shadow is then added outside it instead
    // of being taken from the bound.
    if (HeightBound == 0) {
        h = PictureHeight;
    }
    if (WidthBound == 0) {
        w = PictureWidth;
    }
    // A negative bound asks for a fit into a square whose side comes from WidthBound alone. With
    // -100, shadow 10 and a picture of 400 x 200, m is 90, w is cut from 180 to 90, h becomes 45
    // and the bitmap 100 x 55. A picture of 200 x 400 gives 45 x 90.
    if (WidthBound < 0 || HeightBound < 0) {
        const int64_t m = std::llabs(int64_t{WidthBound}) - s;
        w = PictureHeight == 0 ? 1
                               : static_cast<int64_t>(static_cast<double>(PictureWidth) /
                                                      PictureHeight * static_cast<double>(m));
        w = std::min(w, m);
        w = std::max<int64_t>(w, 1);
        h = PictureWidth == 0 ? 1
                              : static_cast<int64_t>(static_cast<double>(PictureHeight) /
                                                     PictureWidth * static_cast<double>(w));
        // A very tall picture whose width was raised to 1 still fits the square.
        h = std::min(h, std::max<int64_t>(m, 1));
    }
    TConversionSize size;
    size.Width = ToSide(w);
    size.Height = ToSide(h);
    size.BitmapWidth = BitmapSide(size.Width, s);
    size.BitmapHeight = BitmapSide(size.Height, s);
    return size;
}

void AddShadow(TBitmap& Bitmap, int32_t Width, int32_t Height, int32_t ShadowWidth,
               TColor Background) {
    if (ShadowWidth <= 0) {
        return;
    }
    // Limits the strips to the bitmap's real size, so no pixel outside its rows is written.
    const int32_t bitmapWidth = std::min(Bitmap.Width(), Width + ShadowWidth);
    const int32_t bitmapHeight = std::min(Bitmap.Height(), Height + ShadowWidth);
    const double s = ShadowWidth;
    const TColor b = ColorToRGB(Background);
    // The right strip, over the whole height: it owns the lower right corner.
    for (int32_t y = 0; y < bitmapHeight; ++y) {
        double f = 0.0;
        // Fades the strip at both ends. With shadow 4 and Height 100, f runs 1, 0.75, 0.5, 0.25
        // over rows 0 to 3, stays 0 down to row 100, then takes 0.25, 0.5 and 0.75 in rows 101 to
        // 103.
        if (y < ShadowWidth) {
            f = 1.0 - y / s;
        } else if (y > Height + ShadowWidth - 1 - ShadowWidth) {
            f = 1.0 - (Height + ShadowWidth - y) / s;
        }
        uint8_t* row = Bitmap.ScanLine(y);
        for (int32_t x = Width; x < bitmapWidth; ++x) {
            SetShaded(row + size_t{3} * static_cast<size_t>(x), b, x - Width, s, f);
        }
    }
    // The bottom strip, left of the right one.
    for (int32_t y = Height; y < bitmapHeight; ++y) {
        uint8_t* row = Bitmap.ScanLine(y);
        // Stops at Width so that the corner keeps the right strip's shading; only the left end
        // fades here.
        for (int32_t x = 0; x < std::min(Width, bitmapWidth); ++x) {
            const double f = x < ShadowWidth ? 1.0 - x / s : 0.0;
            SetShaded(row + size_t{3} * static_cast<size_t>(x), b, y - Height, s, f);
        }
    }
}

// With Maximum 1000, 50 percent loaded gives 125 and 100 percent gives 250.
uint64_t LoadProgressPosition(uint64_t Maximum, int Percent) {
    return ProgressPosition(static_cast<long double>(Maximum) * (Percent / 100.0L * 0.25L));
}

// Starts where loading ended, so the bar does not jump back: with Maximum 1000, 0 percent gives
// 250, 50 percent 625 and 100 percent 1000.
uint64_t SaveProgressPosition(uint64_t Maximum, int Percent) {
    return ProgressPosition(static_cast<long double>(Maximum) * 0.25L +
                            static_cast<long double>(Maximum) * (Percent / 100.0L * 0.75L));
}

bool ConvertToJPEG(const TConversionContext& Context, const std::string& Source,
                   const std::string& Target, int32_t WidthBound, int32_t HeightBound,
                   int32_t ShadowWidth, TCompressionWord Compression, TColor BgColor) {
    FileProgressBar* progress = Context.Progress;
    TBitmap bitmap;
    {
        // The picture lives only in this block, so the decoded source is gone before the encoding
        // begins.
        TPicture picture;
        if (progress != nullptr) {
            picture.OnProgress = [progress](TProgressStage, int percent) {
                progress->SetPosition(LoadProgressPosition(progress->Maximum(), percent));
                progress->ProcessMessages();
            };
        }
        // A thumbnail needs no photograph at full size: JPEG pictures decode at the smallest
        // scale that still covers the bounds (as previews do), the geometry takes the full size.
        std::optional<JPEGPreviewScope> preview;
        // A bound of 0 keeps the full side, so a reduced decode is not allowed then. Otherwise the
        // shadow is taken off as in ConversionSize: -100 with shadow 10 asks for 90 x 90. The
        // scope has to exist before LoadPicture runs.
        if (WidthBound != 0 && HeightBound != 0) {
            const int32_t s = std::max(ShadowWidth, 0);
            const bool square = WidthBound < 0 || HeightBound < 0;
            const int32_t side = std::max(std::abs(WidthBound) - s, 1);
            preview.emplace(side, square ? side : std::max(std::abs(HeightBound) - s, 1));
        }
        // A failed load returns before anything is written to Target.
        if (LoadPicture(Source, Context.ShowFileName, picture) != LoadPictureOK ||
            picture.Graphic() == nullptr) {
            return false;
        }
        // Needs the sizes of the picture just loaded, so it has to follow LoadPicture; the decoded
        // graphic may be smaller than they say.
        const TConversionSize size = ConversionSize(WidthBound, HeightBound, ShadowWidth,
                                                    LastPictureWidth, LastPictureHeight);
        bitmap.SetPixelFormat(pf24bit);
        bitmap.SetSize(size.BitmapWidth, size.BitmapHeight);
        TCanvas& canvas = bitmap.Canvas();
        // A metafile paints only what its records draw, so the background must be filled in first.
        if (picture.As<TMetafile>() != nullptr) {
            canvas.Brush.Color = BgColor;
            canvas.Brush.Style = bsSolid;
            canvas.FillRect(Rect(0, 0, size.BitmapWidth, size.BitmapHeight));
        }
        canvas.StretchDraw(Rect(0, 0, size.Width, size.Height), *picture.Graphic());
        // The shadow blends into the context's background colour; BgColor serves only the fill
        // under a metafile.
        AddShadow(bitmap, size.Width, size.Height, ShadowWidth, Context.ShadowBackground);
    }
    TJPEGImage jpeg;
    jpeg.Assign(bitmap);
    // The JPEG image has taken the picture over, so the bitmap is given up before encoding.
    bitmap = TBitmap();
    if (progress != nullptr) {
        jpeg.OnProgress = [progress](TProgressStage, int percent) {
            progress->SetPosition(SaveProgressPosition(progress->Maximum(), percent));
            progress->ProcessMessages();
        };
    }
    // Has to come before SaveToStream, where the encoding uses it.
    SetJPEGCompression(jpeg, Compression);
    // The gallery's pictures are made from the show's, which stay: no need to wait for the
    // disk, as for a copy. A link at the name in the gallery's folder is replaced.
    std::vector<uint8_t> data;
    // Encoding goes to memory first, so an exception during it leaves Target untouched.
    jpeg.SaveToStream(data);
    WriteWholeFile(Target, data, CommitSync::None, LinkAtName::Replace);
    return true;
}

} // namespace vistrel
