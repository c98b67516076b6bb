// libFuzzer target: icon files with BMP and PNG entries.
#include "fuzz/picture_fuzz_target.h"
#include "fuzz/png_chunk_crcs.h"
#include "platform/graphics/bmp_codec.h"
#include "platform/graphics/icon.h"
#include "platform/graphics/png_check.h"

namespace {

using namespace vistrel;

// The largest picture any directory entry declares: the icon may decode any of them.
FuzzSize LargestEntry(std::span<const uint8_t> d) {
    // Stays empty when no directory entry points inside the file; FuzzPicture then checks only the
    // decoded size.
    FuzzSize largest;
    uint64_t largestArea = 0;
    const size_t count = FuzzLe16(d, 4);
    // Stops at the first entry that does not fit whole, so a count of 65535 in a 38-byte file
    // gives two rounds (6 + 16 * 2 = 38).
    for (size_t i = 0; i < count && 6 + 16 * (i + 1) <= d.size(); ++i) {
        const size_t at = 6 + 16 * i;
        const size_t bytes = FuzzLe32(d, at + 8);
        const size_t offset = FuzzLe32(d, at + 12);
        if (offset >= d.size()) {
            continue;
        }
        // The length is cut to what the file holds, so an entry that claims too much still has its
        // header read.
        const auto entry = d.subspan(offset, std::min(bytes, d.size() - offset));
        int64_t w = 0;
        int64_t h = 0;
        if (IsPNG(entry)) {
            if (const auto png = PeekPNGHeader(entry)) {
                w = png->Width;
                h = png->Height;
            }
        } else if (const auto dib = PeekDIBHeader(entry)) {
            w = dib->Width;
            // An icon's DIB height counts the colour rows and the AND mask rows: 16 means a
            // picture 8 high.
            h = dib->Height / 2;
        }
        // With >= an entry of area 0 still sets a size.
        if (static_cast<uint64_t>(w) * static_cast<uint64_t>(h) >= largestArea) {
            largestArea = static_cast<uint64_t>(w) * static_cast<uint64_t>(h);
            largest.emplace(w, h);
        }
    }
    return largest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The CRCs are corrected in place and data is const, hence the copy; bytes views that copy and
    // needs its storage to stay put.
    std::vector<uint8_t> file(data, data + size);
    const std::span<const uint8_t> bytes(file);
    // PNG entries with their checksums set right, so that mutations reach their pixels.
    for (size_t i = 0; i < FuzzLe16(bytes, 4) && 6 + 16 * (i + 1) <= size; ++i) {
        const size_t offset = FuzzLe32(bytes, 6 + 16 * i + 12);
        if (offset < size && IsPNG(bytes.subspan(offset))) {
            FixPngChunkCrcs(file, offset);
        }
    }
    return FuzzPicture<TIcon>(LargestEntry(bytes),
                              [&](TIcon& icon) { icon.LoadFromStream(bytes); });
}
