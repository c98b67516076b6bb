/*
 * Turns the device-independent bitmap of a metafile record into a QImage by building a BMP file in
 * memory and handing that to the BMP reader. A packed block is first split into header part and
 * pixel bits by DibInfoBytes; DecodeDib then has DibToBmpFile assemble the file and decodes it.
 * The sizes used by both steps come from the same header parse, LayoutOf, whose exceptions they
 * turn into 0 or an empty vector, so that an unusable DIB ends as a null image. No state is kept
 * between calls.
 */
#include "platform/graphics/metafile/metafile_dib.h"

#include <cstdlib>
#include <new>

#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/bitmap_painter.h"
#include "platform/graphics/bmp_codec.h"
#include "platform/graphics/metafile/metafile_format.h"
#include "platform/little_endian.h"

namespace vistrel {

namespace {

constexpr size_t CoreHeaderBytes = 12;
constexpr size_t FileHeaderBytes = 14;
constexpr uint32_t BI_BITFIELDS = 3;
constexpr uint32_t BI_ALPHABITFIELDS = 6;

struct DibLayout {
    size_t HeaderBytes = 0; // with the colour masks
    // Entries in the stored colour table, 0 when there is none.
    size_t Colors = 0;
    size_t EntryBytes = 0; // of one colour table entry as stored
    bool Core = false;
};

// Reads the header; throws ShortRecord when it does not fit, EInvalidGraphic when it is
// not one we can use.
DibLayout LayoutOf(std::span<const uint8_t> dib, bool paletteIndices) {
    const RecordReader r(dib);
    const uint32_t headerSize = r.U32(0);
    DibLayout layout;
    uint64_t width = 0;
    uint64_t height = 0;
    unsigned bitCount = 0;
    if (headerSize == CoreHeaderBytes) {
        layout.Core = true;
        width = r.U16(4);
        height = r.U16(6);
        bitCount = r.U16(10);
        layout.HeaderBytes = CoreHeaderBytes;
        layout.Colors = bitCount <= 8 ? size_t{1} << bitCount : 0;
        // With 8 bits per pixel the info part is 12 + 256 * 3 = 780 bytes for colours and 12 + 256
        // * 2 = 524 for indices.
        layout.EntryBytes = paletteIndices ? 2 : 3;
    } else if (headerSize >= 16 && headerSize <= 1024) {
        // Widened to 64 bits before abs, because the smallest 32-bit value has no positive
        // counterpart. A negative height is legal and means rows from the top down.
        width = static_cast<uint64_t>(std::abs(int64_t{r.I32(4)}));
        height = static_cast<uint64_t>(std::abs(int64_t{r.I32(8)}));
        bitCount = r.U16(14);
        // A header too short to hold a field counts as having 0 there, so the bytes after it are
        // not mistaken for the field.
        const uint32_t compression = headerSize >= 20 ? r.U32(16) : 0;
        const uint32_t used = headerSize >= 36 ? r.U32(32) : 0;
        layout.HeaderBytes = headerSize;
        // Only the 40-byte header has its three or four 32-bit masks behind it; longer headers
        // include them in their own size. The colour table starts after the masks.
        if (headerSize == 40 && compression == BI_BITFIELDS) {
            layout.HeaderBytes += 12;
        } else if (headerSize == 40 && compression == BI_ALPHABITFIELDS) {
            layout.HeaderBytes += 16;
        }
        if (used != 0) {
            // The declared count is capped by what the depth can address: 300 entries at 4 bits
            // per pixel become 16.
            layout.Colors = bitCount <= 8 ? std::min<size_t>(used, size_t{1} << bitCount)
                                          : std::min<size_t>(used, 65536);
        } else {
            layout.Colors = bitCount <= 8 ? size_t{1} << bitCount : 0;
        }
        layout.EntryBytes = paletteIndices ? 2 : 4;
    } else {
        throw EInvalidGraphic("Unbekannter Bitmap-Kopf");
    }
    // Each side is at most 2^31, so the product cannot overflow 64 bits.
    if (width == 0 || height == 0 || width * height > MaxMetafileDibPixels) {
        throw EInvalidGraphic("Eingebettete Bitmap zu groß");
    }
    return layout;
}

} // namespace

size_t DibInfoBytes(std::span<const uint8_t> dib, bool paletteIndices) {
    try {
        const DibLayout layout = LayoutOf(dib, paletteIndices);
        const size_t bytes = layout.HeaderBytes + layout.Colors * layout.EntryBytes;
        return bytes <= dib.size() ? bytes : 0;
    } catch (const ShortRecord&) {
        return 0;
    } catch (const EInvalidGraphic&) {
        return 0;
    }
}

// Lets ShortRecord through when info is too short, unlike the functions around it. The core test
// must come first: at offset 8 a core header holds planes and bit count, not a height.
bool IsBottomUpDib(std::span<const uint8_t> info) {
    const RecordReader r(info);
    return r.U32(0) == CoreHeaderBytes || r.I32(8) > 0;
}

std::vector<uint8_t> DibToBmpFile(std::span<const uint8_t> info, std::span<const uint8_t> bits,
                                  bool paletteIndices, const std::vector<QRgb>& palette) {
    DibLayout layout;
    try {
        layout = LayoutOf(info, paletteIndices);
    } catch (const ShortRecord&) {
        return {};
    } catch (const EInvalidGraphic&) {
        return {};
    }
    // Keeps the reads and the header copy below inside info; they run outside the try block, where
    // a ShortRecord would escape to the caller.
    if (layout.HeaderBytes + layout.Colors * layout.EntryBytes > info.size()) {
        return {};
    }
    // As a file the colour table holds colours: indices into the palette are looked up.
    std::vector<uint8_t> table;
    const RecordReader r(info);
    for (size_t i = 0; i < layout.Colors; ++i) {
        const size_t at = layout.HeaderBytes + i * layout.EntryBytes;
        if (!paletteIndices) {
            const auto entry = r.Bytes(at, layout.EntryBytes);
            table.insert(table.end(), entry.begin(), entry.end());
            continue;
        }
        const uint16_t index = r.U16(at);
        // An index beyond the palette becomes black instead of failing the whole bitmap.
        const QRgb c = index < palette.size() ? palette[index] : qRgb(0, 0, 0);
        table.push_back(static_cast<uint8_t>(qBlue(c)));
        table.push_back(static_cast<uint8_t>(qGreen(c)));
        table.push_back(static_cast<uint8_t>(qRed(c)));
        if (!layout.Core) {
            table.push_back(0);
        }
    }
    // Uses table.size(), since looked-up entries grow from 2 bytes to 3 or 4. For 256 indices
    // behind a 40-byte header, 512 stored bytes become 1024 and the pixels start at 14 + 40 + 1024
    // = 1078.
    const uint64_t total = FileHeaderBytes + layout.HeaderBytes + table.size() + bits.size();
    if (total > UINT32_MAX) {
        return {};
    }
    std::vector<uint8_t> file;
    file.reserve(static_cast<size_t>(total));
    file.push_back('B');
    file.push_back('M');
    AppendLittleEndian32(file, static_cast<uint32_t>(total));
    AppendLittleEndian32(file, 0);
    AppendLittleEndian32(
        file, static_cast<uint32_t>(FileHeaderBytes + layout.HeaderBytes + table.size()));
    file.insert(file.end(), info.begin(),
                info.begin() + static_cast<ptrdiff_t>(layout.HeaderBytes));
    file.insert(file.end(), table.begin(), table.end());
    file.insert(file.end(), bits.begin(), bits.end());
    return file;
}

QImage DecodeDib(std::span<const uint8_t> info, std::span<const uint8_t> bits, bool paletteIndices,
                 const std::vector<QRgb>& palette) {
    const std::vector<uint8_t> file = DibToBmpFile(info, bits, paletteIndices, palette);
    if (file.empty()) {
        return QImage();
    }
    try {
        TBitmap bitmap;
        ReadBMP(file, bitmap);
        return BitmapToQImage(bitmap);
    } catch (const Exception&) {
        return QImage();
    } catch (const std::bad_alloc&) {
        return QImage();
    }
}

QImage DecodePackedDib(std::span<const uint8_t> dib, bool paletteIndices,
                       const std::vector<QRgb>& palette) {
    const size_t infoBytes = DibInfoBytes(dib, paletteIndices);
    if (infoBytes == 0) {
        return QImage();
    }
    return DecodeDib(dib.first(infoBytes), dib.subspan(infoBytes), paletteIndices, palette);
}

} // namespace vistrel
