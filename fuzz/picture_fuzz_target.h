#pragma once
// What the raster picture fuzzers share: decode the bytes with one picture class and, when
// that succeeds, turn the result into a 24-bit smooth bitmap as LoadPicture does, then
// draw it small (as a preview) and partly outside a bitmap. Only the exceptions the
// picture classes document may come out; anything else ends the run as a finding.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <utility>

#include "engine/pictures/scaling/smooth_bitmap.h"
#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace vistrel {

// The product accepts pictures of up to TBitmap::MaxPixels (2^28) pixels, which a file of a
// few bytes can declare; decoding one takes gigabytes and minutes, beyond libFuzzer's
// memory limit. The fuzzers refuse pictures above this size by their header instead.
constexpr uint64_t FuzzMaxPixels = uint64_t{1} << 20;

inline bool WithinFuzzLimit(int64_t width, int64_t height) {
    return width >= 0 && height >= 0 &&
           static_cast<uint64_t>(width) * static_cast<uint64_t>(height) <= FuzzMaxPixels;
}

// Little-endian header fields, zero past the end.
inline uint32_t FuzzLe16(std::span<const uint8_t> d, size_t at) {
    return at + 2 <= d.size() ? static_cast<uint32_t>(d[at] | (d[at + 1] << 8)) : 0;
}
inline uint32_t FuzzLe32(std::span<const uint8_t> d, size_t at) {
    return FuzzLe16(d, at) | (FuzzLe16(d, at + 2) << 16);
}

// LoadPicture's conversion of a decoded picture, then the draws every shown picture gets.
inline void ConvertAndDraw(const TGraphic& graphic) {
    TSmoothBitmap converted;
    if (auto* smooth = dynamic_cast<const TSmoothBitmap*>(&graphic)) {
        converted.Assign(*smooth);
    } else {
        converted.SetSize(graphic.GetWidth(), graphic.GetHeight());
        converted.SetPixelFormat(pf24bit);
        converted.Canvas().Draw(0, 0, graphic);
    }
    converted.SetPixelFormat(pf24bit);

    TBitmap preview;
    preview.SetPixelFormat(pf24bit);
    preview.SetSize(64, 48);
    preview.Canvas().StretchDraw(Rect(0, 0, 64, 48), converted);
    // Partly outside the bitmap, stretched the other way, plainly and smoothly.
    preview.Canvas().StretchDraw(Rect(-20, 10, 30, 200), graphic);
    converted.Smooth = false;
    preview.Canvas().StretchDraw(Rect(50, -7, 3, 40), converted);
}

// Runs decode (which fills the graphic) and, when it succeeds, the conversion. The pixel
// size, when the header gives one, is checked against the fuzzers' own limit first.
using FuzzSize = std::optional<std::pair<int64_t, int64_t>>;

template <class Decode> int FuzzPicture(FuzzSize declaredSize, TGraphic& graphic, Decode&& decode) {
    if (declaredSize && !WithinFuzzLimit(declaredSize->first, declaredSize->second)) {
        return 0;
    }
    try {
        decode();
    } catch (const EInvalidGraphic&) {
        return 0;
    } catch (const EOutOfMemory&) {
        return 0;
    }
    // Where the header could not say, the decoded size is checked before anything is drawn.
    if (!WithinFuzzLimit(graphic.GetWidth(), graphic.GetHeight())) {
        return 0;
    }
    try {
        ConvertAndDraw(graphic);
    } catch (const EInvalidGraphic&) {
        // a picture that decodes when first drawn (JPEG) may fail then
    } catch (const EOutOfMemory&) {
        // LoadPicture keeps the unconverted picture
    }
    return 0;
}

} // namespace vistrel
