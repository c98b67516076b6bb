#pragma once
// What the raster picture fuzzers share: decode the bytes with one picture class and, when
// that succeeds, draw the picture stretched and partly outside a bitmap, convert it as
// LoadPicture does and draw the result small (as a preview). Only the exceptions the
// picture classes document may come out; anything else ends the run as a finding.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "engine/pictures/picture_loader.h"
#include "engine/pictures/scaling/smooth_bitmap.h"
#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/picture.h"

namespace vistrel {

// Two bands of declared picture sizes. The normal band takes pictures of up to
// FuzzMaxPixels, small enough that every input is decoded, converted and drawn in well
// under a millisecond, so the fuzzer reaches depth. VISTREL_FUZZ_BAND=large takes only the
// larger ones, up to and beyond the product's limit of TBitmap::MaxPixels: run it with
// libFuzzer's -malloc_limit_mb and -rss_limit_mb, so that a picture which takes more memory
// than its bytes can justify is a finding.
constexpr uint64_t FuzzMaxPixels = uint64_t{1} << 16;

inline bool FuzzLargeBand() {
    static const bool large = [] {
        const char* band = std::getenv("VISTREL_FUZZ_BAND");
        return band != nullptr && std::string_view(band) == "large";
    }();
    return large;
}

// Whether a picture of this size belongs to the running band.
inline bool InFuzzBand(int64_t width, int64_t height) {
    const bool small =
        width >= 0 && height >= 0 &&
        static_cast<uint64_t>(width) * static_cast<uint64_t>(height) <= FuzzMaxPixels;
    return small != FuzzLargeBand();
}

// Little-endian header fields, zero past the end.
inline uint32_t FuzzLe16(std::span<const uint8_t> d, size_t at) {
    return at + 2 <= d.size() ? static_cast<uint32_t>(d[at] | (d[at + 1] << 8)) : 0;
}
inline uint32_t FuzzLe32(std::span<const uint8_t> d, size_t at) {
    return FuzzLe16(d, at) | (FuzzLe16(d, at + 2) << 16);
}

// The draws a decoded picture gets: its own stretched draw, then LoadPicture's conversion
// and the converted picture drawn smoothly and plainly.
inline void ConvertAndDraw(TPicture& picture) {
    TBitmap preview;
    preview.SetPixelFormat(pf24bit);
    preview.SetSize(64, 48);
    // Partly outside the bitmap, stretched the other way.
    preview.Canvas().StretchDraw(Rect(-20, 10, 30, 200), *picture.Graphic());
    ConvertLoadedPicture(picture);
    auto* converted = picture.As<TSmoothBitmap>();
    if (converted == nullptr) {
        std::abort(); // every raster picture ends as a smooth bitmap
    }
    converted->Smooth = true;
    preview.Canvas().StretchDraw(Rect(0, 0, 64, 48), *converted);
    converted->Smooth = false;
    preview.Canvas().StretchDraw(Rect(50, -7, 3, 40), *converted);
}

// Runs decode on a new Graphic and, when it succeeds, the draws. A size the header gives
// is checked against the band first; in the normal band the decoded size is as well.
using FuzzSize = std::optional<std::pair<int64_t, int64_t>>;

template <class Graphic, class Decode> int FuzzPicture(FuzzSize declaredSize, Decode&& decode) {
    if (declaredSize && !InFuzzBand(declaredSize->first, declaredSize->second)) {
        return 0;
    }
    auto graphic = std::make_unique<Graphic>();
    try {
        decode(*graphic);
    } catch (const EInvalidGraphic&) {
        return 0;
    } catch (const EOutOfMemory&) {
        return 0;
    }
    if ((!declaredSize || !FuzzLargeBand()) &&
        !InFuzzBand(graphic->GetWidth(), graphic->GetHeight())) {
        return 0;
    }
    TPicture picture;
    picture.SetGraphic(std::move(graphic));
    try {
        ConvertAndDraw(picture);
    } catch (const EInvalidGraphic&) {
        // a picture that decodes when first drawn (JPEG) may fail then
    } catch (const EOutOfMemory&) {
        // LoadPicture reports it as result 2
    }
    return 0;
}

} // namespace vistrel
