#pragma once
// The gallery's JPEG files: a picture loaded as the show loads it, scaled into bounds or
// kept at its size, with an optional soft shadow on the right and bottom, written with the
// gallery's compression word.

#include "editor/html/compression_word.h"
#include "platform/types.h"

#include <cstdint>
#include <string>

namespace vistrel {

class FileProgressBar;
class TBitmap;

// Where the picture lies in the written bitmap: Width x Height from (0, 0), the shadow in
// the rest.
struct TConversionSize {
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t BitmapWidth = 0;
    int32_t BitmapHeight = 0;
    friend bool operator==(const TConversionSize&, const TConversionSize&) = default;
};

// A bound of 0 keeps the picture's size in that direction, a positive one is the result's
// size with the shadow, a negative one keeps the proportions: the picture fits a square of
// |WidthBound| less the shadow. A negative shadow counts as 0; the picture covers at least
// 1 x 1.
TConversionSize ConversionSize(int32_t WidthBound, int32_t HeightBound, int32_t ShadowWidth,
                               int32_t PictureWidth, int32_t PictureHeight);

// Shades the strips right of and below the picture's Width x Height in a 24-bit bitmap:
// black at the picture's edge, brightening to Background over ShadowWidth pixels, faded
// in at the top of the right strip and the left of the bottom strip.
void AddShadow(TBitmap& Bitmap, int32_t Width, int32_t Height, int32_t ShadowWidth,
               TColor Background);

// The file progress of a conversion: loading fills the first quarter of the bar, writing
// the rest.
uint64_t LoadProgressPosition(uint64_t Maximum, int Percent);
uint64_t SaveProgressPosition(uint64_t Maximum, int Percent);

// What a conversion needs besides its picture.
struct TConversionContext {
    // The show's own file, against which relative picture names are resolved.
    std::string ShowFileName;
    // The page's background colour, into which the shadow fades.
    TColor ShadowBackground = clWhite;
    // Moved while loading and writing; may be null.
    FileProgressBar* Progress = nullptr;
};

// Loads Source, draws it into a 24-bit bitmap of ConversionSize (a metafile over
// BgColor), adds the shadow and writes Target as JPEG, replacing a symbolic link at its
// name. False, writing nothing, when the picture cannot be loaded. A failed write raises
// EInOutError and leaves no partial file.
bool ConvertToJPEG(const TConversionContext& Context, const std::string& Source,
                   const std::string& Target, int32_t WidthBound, int32_t HeightBound,
                   int32_t ShadowWidth, TCompressionWord Compression, TColor BgColor);

} // namespace vistrel
