/*
 * Turns BMP bytes into a TBitmap and back. Reading runs in two stages: the info header is parsed
 * into a DibLayout, then ReadDIB picks a pixel format, checks palette and pixel sizes against the
 * data, sizes the bitmap and fills its rows. ReadBMP and ReadIconDIB differ only in how they find
 * the header, the pixel offset and the height. Bad input leaves through an exception, and the size
 * checks come before the bitmap is touched. Writing is a single pass that computes its offsets
 * first and then appends header, masks, palette and rows in file order.
 */
#include "platform/graphics/bmp_codec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/little_endian.h"

namespace vistrel {

namespace {

constexpr uint32_t BI_RGB = 0;
constexpr uint32_t BI_RLE8 = 1;
constexpr uint32_t BI_RLE4 = 2;
constexpr uint32_t BI_BITFIELDS = 3;
constexpr uint32_t BI_ALPHABITFIELDS = 6;

constexpr size_t FileHeaderSize = 14;
constexpr size_t InfoHeaderSize = 40;

constexpr const char* InvalidBitmap = "Bitmap ist ungültig";

[[noreturn]] void Invalid() {
    throw EInvalidGraphic(InvalidBitmap);
}

// A picture its data cannot hold: not readable either.
[[noreturn]] void TooLarge() {
    throw EPictureTooLarge(InvalidBitmap);
}

// The most pixels one run-length packet of two bytes gives.
constexpr uint64_t PixelsPerPacket = 255;

// Sizes and offsets here come from header fields, so a sum that wraps would pass a later bounds
// check; overflow therefore counts as an invalid picture.
size_t CheckedAdd(size_t a, size_t b) {
    size_t r;
    if (__builtin_add_overflow(a, b, &r)) {
        Invalid();
    }
    return r;
}

size_t CheckedMul(size_t a, size_t b) {
    size_t r;
    if (__builtin_mul_overflow(a, b, &r)) {
        Invalid();
    }
    return r;
}

// What an info header says, with the places of the colour table.
struct DibLayout {
    int32_t Width = 0;
    int32_t Height = 0;
    bool TopDown = false;
    int BitCount = 0;
    uint32_t Compression = BI_RGB;
    uint32_t SizeImage = 0;
    uint32_t Masks[4] = {}; // red, green, blue, alpha
    size_t PaletteOffset = 0;
    size_t PaletteEntrySize = 4;
    // Entries the header declares as stored; an indexed picture uses at most 2^bits.
    size_t PaletteCount = 0;
};

// These sizes share one field order, with the colour masks at offset 40 from size 52 on. Size 64
// is not among them and is parsed as an OS/2 header without masks.
bool IsWindowsHeaderSize(uint32_t size) {
    return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// Parses the info header at `at`; a plain 40-byte header is followed by its bit-field masks.
DibLayout ParseInfoHeader(std::span<const uint8_t> d, size_t at) {
    // The position is compared first because the subtraction is unsigned and would wrap for a
    // position past the end.
    if (at > d.size() || d.size() - at < 4) {
        Invalid();
    }
    const uint32_t size = LittleEndian32(d.data() + at);
    // From here the whole header is known to lie inside the data, so the reads below need no
    // bounds check of their own as long as they stay under size.
    if (size > d.size() - at) {
        Invalid();
    }
    DibLayout l;
    int64_t height = 0;
    uint32_t colorsUsed = 0;
    if (size == 12) {
        // OS/2 1.x: 16-bit sizes, colour table of B,G,R triples.
        l.Width = LittleEndian16(d.data() + at + 4);
        height = LittleEndian16(d.data() + at + 6);
        l.BitCount = LittleEndian16(d.data() + at + 10);
        l.PaletteEntrySize = 3;
    } else if (IsWindowsHeaderSize(size) || (size >= 16 && size <= 64)) {
        // Windows headers and OS/2 2.x headers of 16 to 64 bytes, whose missing fields are 0.
        const auto field = [&](size_t offset) -> uint32_t {
            // A field counts only if all its 4 bytes lie within the declared header. With size 52,
            // offset 52 would need 56 bytes, so the alpha mask becomes 0.
            return offset + 4 <= size ? LittleEndian32(d.data() + at + offset) : 0;
        };
        l.Width = static_cast<int32_t>(field(4));
        height = static_cast<int32_t>(field(8));
        l.BitCount = LittleEndian16(d.data() + at + 14);
        l.Compression = field(16);
        l.SizeImage = field(20);
        colorsUsed = field(32);
        if (!IsWindowsHeaderSize(size) && l.Compression > BI_RLE4) {
            Invalid(); // OS/2's Huffman and RLE24 compressions
        }
        if (size >= 52 && IsWindowsHeaderSize(size)) {
            l.Masks[0] = field(40);
            l.Masks[1] = field(44);
            l.Masks[2] = field(48);
            l.Masks[3] = field(52);
        }
    } else {
        Invalid();
    }
    // The minimum 32-bit height is refused because its magnitude does not fit the int32_t Height.
    // After this, Width and Height are never negative, which the casts to size_t and uint64_t
    // further down rely on.
    if (l.Width < 0 || height == std::numeric_limits<int32_t>::min()) {
        Invalid();
    }
    l.TopDown = height < 0;
    l.Height = static_cast<int32_t>(height < 0 ? -height : height);

    // Compression and bit depth have to agree before a decoder is chosen: RLE8 needs 8 bits, RLE4
    // needs 4, and bit fields need 16 or 32.
    switch (l.Compression) {
    case BI_RGB:
        if (l.BitCount != 1 && l.BitCount != 2 && l.BitCount != 4 && l.BitCount != 8 &&
            l.BitCount != 16 && l.BitCount != 24 && l.BitCount != 32) {
            Invalid();
        }
        break;
    case BI_RLE8:
    case BI_RLE4:
        if (l.BitCount != (l.Compression == BI_RLE8 ? 8 : 4)) {
            Invalid();
        }
        break;
    case BI_BITFIELDS:
    case BI_ALPHABITFIELDS:
        if (l.BitCount != 16 && l.BitCount != 32) {
            Invalid();
        }
        break;
    default:
        Invalid();
    }

    l.PaletteOffset = at + size;
    // Only the 40-byte header has its masks outside itself. They take 12 or 16 bytes between
    // header and colour table, so the palette offset moves past them; larger headers have
    // delivered their masks already.
    if (size == InfoHeaderSize &&
        (l.Compression == BI_BITFIELDS || l.Compression == BI_ALPHABITFIELDS)) {
        const size_t count = l.Compression == BI_BITFIELDS ? 3 : 4;
        if (d.size() - l.PaletteOffset < 4 * count) {
            Invalid();
        }
        for (size_t i = 0; i < count; ++i) {
            l.Masks[i] = LittleEndian32(d.data() + l.PaletteOffset + 4 * i);
        }
        l.PaletteOffset += 4 * count;
    }
    if (l.BitCount <= 8) {
        // A count of 0 means the full table for indexed pictures, so 4 bits give 16 entries. Above
        // 8 bits the table is not used for colours, but its declared length still shifts the
        // pixels of a packed bitmap.
        l.PaletteCount = colorsUsed != 0 ? colorsUsed : size_t{1} << l.BitCount;
    } else {
        l.PaletteCount = colorsUsed;
    }
    return l;
}

// The format a picture gets, and how its rows are taken over.
enum class RowKind { Raw, TwoBit, Fields };

struct Target {
    TPixelFormat Format = pf24bit;
    RowKind Kind = RowKind::Raw;
};

// Masks are compared only for bit-field compression, since plain 16-bit pixels are 5-5-5 by
// definition. Layouts that equal a bitmap format are copied as they are; the others go through
// DecodeFieldsRow, 16-bit ones to 24 bits and 32-bit ones to 32 bits.
Target ChooseTarget(const DibLayout& l) {
    const bool fields = l.Compression == BI_BITFIELDS || l.Compression == BI_ALPHABITFIELDS;
    const auto masks = [&](uint32_t r, uint32_t g, uint32_t b) {
        return l.Masks[0] == r && l.Masks[1] == g && l.Masks[2] == b;
    };
    switch (l.BitCount) {
    case 1:
        return {pf1bit, RowKind::Raw};
    case 2:
        return {pf4bit, RowKind::TwoBit};
    case 4:
        return {pf4bit, RowKind::Raw};
    case 8:
        return {pf8bit, RowKind::Raw};
    case 16:
        if (!fields || masks(0x7C00, 0x03E0, 0x001F)) {
            return {pf15bit, RowKind::Raw};
        }
        if (masks(0xF800, 0x07E0, 0x001F)) {
            return {pf16bit, RowKind::Raw};
        }
        return {pf24bit, RowKind::Fields};
    case 24:
        return {pf24bit, RowKind::Raw};
    default:
        if (!fields || masks(0xFF0000, 0x00FF00, 0x0000FF)) {
            return {pf32bit, RowKind::Raw};
        }
        return {pf32bit, RowKind::Fields};
    }
}

// One colour channel of a bit-field pixel, scaled to 8 bits.
class FieldChannel {
public:
    explicit FieldChannel(uint32_t mask)
        : mask_(mask), shift_(mask ? std::countr_zero(mask) : 0), max_(mask >> shift_) {}
    uint8_t Get(uint32_t pixel) const {
        // An absent channel has mask 0 and reads as 0; this also keeps the division below from
        // dividing by zero.
        if (max_ == 0) {
            return 0;
        }
        const uint64_t v = (pixel & mask_) >> shift_;
        // Rescales with rounding to the nearest value. Mask 0xF800 gives shift 11 and max 31, so a
        // field of 16 becomes (16 * 255 + 15) / 31 = 132, and 31 becomes 255. The product is
        // formed in 64 bits because a wide mask would overflow 32.
        return static_cast<uint8_t>((v * 255 + max_ / 2) / max_);
    }

private:
    // The declaration order matters: the constructor computes max_ from shift_, and members are
    // initialised in the order they are declared.
    uint32_t mask_;
    int shift_;
    uint64_t max_;
};

void DecodeFieldsRow(const DibLayout& l, const uint8_t* src, uint8_t* dst, int bytesOut) {
    const FieldChannel red(l.Masks[0]), green(l.Masks[1]), blue(l.Masks[2]), alpha(l.Masks[3]);
    for (int32_t x = 0; x < l.Width; ++x) {
        uint32_t pixel;
        if (l.BitCount == 16) {
            pixel = LittleEndian16(src + 2 * static_cast<size_t>(x));
        } else {
            pixel = LittleEndian32(src + 4 * static_cast<size_t>(x));
        }
        uint8_t* q = dst + static_cast<size_t>(x) * bytesOut;
        q[0] = blue.Get(pixel);
        q[1] = green.Get(pixel);
        q[2] = red.Get(pixel);
        if (bytesOut == 4) {
            q[3] = alpha.Get(pixel);
        }
    }
}

// Two pixels share a byte, the even x in the high half. Only the addressed half changes, so pixels
// can be set in any order.
void SetIndex4(uint8_t* row, int64_t x, unsigned index) {
    uint8_t& b = row[x >> 1];
    b = (x & 1) ? static_cast<uint8_t>((b & 0xF0) | (index & 0x0F))
                : static_cast<uint8_t>((b & 0x0F) | (index << 4));
}

// Where uncompressed rows lie: 4-byte aligned, of which `Used` bytes carry pixels.
struct RowLayout {
    size_t Stride = 0;
    size_t Used = 0;
};

// Checks that the rows are all there (the last row may lack its padding).
RowLayout CheckUncompressedRows(std::span<const uint8_t> d, const DibLayout& l, size_t bitsOffset) {
    // For 5 pixels of 24 bits the row has 120 bits, so Used is 15 and Stride is 16; three such
    // rows need 2 * 16 + 15 = 47 bytes. Height must be at least 1 and bitsOffset no larger than
    // the data, or the subtractions wrap; ReadDIB ensures both.
    const size_t bitsPerRow = CheckedMul(static_cast<size_t>(l.Width), l.BitCount);
    const RowLayout rows{CheckedMul(CheckedAdd(bitsPerRow, 31) / 32, 4), (bitsPerRow + 7) / 8};
    const size_t needed =
        CheckedAdd(CheckedMul(static_cast<size_t>(l.Height) - 1, rows.Stride), rows.Used);
    if (d.size() - bitsOffset < needed) {
        Invalid(); // cut rather than too large: an icon goes on to its other entries
    }
    return rows;
}

void ReadUncompressed(std::span<const uint8_t> d, const DibLayout& l, const Target& t,
                      size_t bitsOffset, const RowLayout& rows, TBitmap& bitmap) {
    const size_t stride = rows.Stride;
    const size_t used = rows.Used;
    const size_t h = static_cast<size_t>(l.Height);
    const int bytesOut = t.Format == pf32bit ? 4 : 3;
    for (size_t r = 0; r < h; ++r) {
        const uint8_t* src = d.data() + bitsOffset + r * stride;
        // Rows are stored from the bottom up unless the header height was negative, so file row 0
        // normally lands on the last scan line.
        uint8_t* dst = bitmap.ScanLine(static_cast<int32_t>(l.TopDown ? r : h - 1 - r));
        switch (t.Kind) {
        case RowKind::Raw:
            // Copies only the bytes that carry pixels, because the last row may end there in the
            // data.
            std::memcpy(dst, src, used);
            break;
        case RowKind::TwoBit:
            for (int32_t x = 0; x < l.Width; ++x) {
                // Four pixels per byte, leftmost in the top bits: x = 5 reads src[1] with a shift
                // of 4.
                SetIndex4(dst, x, (src[x >> 2] >> (6 - 2 * (x & 3))) & 3);
            }
            break;
        case RowKind::Fields:
            DecodeFieldsRow(l, src, dst, bytesOut);
            break;
        }
    }
}

// Run-length rows: runs, end-of-line, end-of-bitmap, delta and absolute runs. Pixels the
// data never reaches keep index 0; pixels beyond the right edge are dropped.
void ReadRunLength(std::span<const uint8_t> rle, const DibLayout& l, TBitmap& bitmap) {
    const bool four = l.Compression == BI_RLE4;
    const int64_t w = l.Width;
    const int64_t h = l.Height;
    for (int32_t y = 0; y < l.Height; ++y) {
        std::memset(bitmap.ScanLine(y), 0, bitmap.RowBytes());
    }
    int64_t x = 0;
    // Counts rows in file order; put turns it into a scan line. It may be called only while r < h,
    // which the loop condition guarantees.
    int64_t r = 0;
    const auto put = [&](unsigned index) {
        if (x < w) {
            uint8_t* row = bitmap.ScanLine(static_cast<int32_t>(l.TopDown ? r : h - 1 - r));
            if (four) {
                SetIndex4(row, x, index);
            } else {
                row[x] = static_cast<uint8_t>(index);
            }
        }
        ++x;
    };
    size_t i = 0;
    // Each packet starts with two bytes. A count above 0 is a run, and a count of 0 makes the
    // second byte an escape code or the length of an absolute run. The size difference cannot wrap
    // because i never exceeds the size here.
    while (r < h && rle.size() - i >= 2) {
        const unsigned n = rle[i];
        const unsigned v = rle[i + 1];
        i += 2;
        if (n > 0) {
            for (unsigned k = 0; k < n && x < w; ++k) {
                // A 4-bit run alternates between the two halves of its value byte: count 3 with
                // 0x12 gives 1, 2, 1.
                put(four ? ((k & 1) ? v & 0x0F : v >> 4) : v);
            }
        } else if (v == 0) {
            x = 0;
            ++r;
        } else if (v == 1) {
            break;
        } else if (v == 2) {
            if (rle.size() - i < 2) {
                break;
            }
            // A delta moves right and onward in file order without drawing. It can leave x beyond
            // the width, where put drops pixels, or r beyond the height, which ends the loop.
            x += rle[i];
            r += rle[i + 1];
            i += 2;
        } else {
            // Five 4-bit pixels take 3 bytes and, with the padding, 4. If the data ends early, the
            // pixels that are there are still drawn before decoding stops.
            const size_t bytes = four ? (v + 1) / 2 : v;
            const size_t available = std::min(bytes, rle.size() - i);
            for (unsigned k = 0; k < v; ++k) {
                const size_t at = four ? k / 2 : k;
                if (at >= available) {
                    break;
                }
                const unsigned b = rle[i + at];
                put(four ? ((k & 1) ? b & 0x0F : b >> 4) : b);
            }
            if (available < bytes) {
                break;
            }
            i += bytes + (bytes & 1); // absolute runs are padded to 16 bits
            // A missing padding byte puts i one past the end, where the unsigned subtraction in
            // the loop condition would wrap.
            if (i > rle.size()) {
                break;
            }
        }
    }
}

std::vector<TPaletteEntry> ReadPalette(std::span<const uint8_t> d, const DibLayout& l,
                                       size_t count) {
    // The table must fit the data before the vector is allocated. Entries are stored blue, green,
    // red; the fourth byte, where there is one, is ignored.
    const size_t end = CheckedAdd(l.PaletteOffset, CheckedMul(count, l.PaletteEntrySize));
    if (end > d.size()) {
        Invalid();
    }
    std::vector<TPaletteEntry> palette(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = d.data() + l.PaletteOffset + i * l.PaletteEntrySize;
        palette[i] = TPaletteEntry{p[2], p[1], p[0], 0};
    }
    return palette;
}

// Decodes the pixels at bitsOffset; `paletteCount` entries of the colour table are used.
// Returns the offset just past the pixel data.
size_t ReadDIB(std::span<const uint8_t> d, const DibLayout& l, size_t paletteCount,
               size_t bitsOffset, TBitmap& bitmap) {
    const Target target = ChooseTarget(l);
    const bool indexed = l.BitCount <= 8;
    std::vector<TPaletteEntry> palette;
    if (indexed) {
        palette = ReadPalette(d, l, std::min(paletteCount, size_t{1} << l.BitCount));
    }
    // Both sides are below 2^31, so the 64-bit product cannot overflow.
    const uint64_t pixels = static_cast<uint64_t>(l.Width) * static_cast<uint64_t>(l.Height);
    if (bitsOffset > d.size()) {
        Invalid();
    }
    if (pixels > TBitmap::MaxPixels) {
        TooLarge();
    }
    // Everything is checked before the bitmap is made, so a short file cannot make us
    // allocate a large one.
    const bool empty = l.Width == 0 || l.Height == 0;
    const bool runLength = l.Compression == BI_RLE8 || l.Compression == BI_RLE4;
    RowLayout rows;
    size_t end = bitsOffset;
    if (!empty && runLength) {
        size_t length = d.size() - bitsOffset;
        if (l.SizeImage != 0) {
            length = std::min<size_t>(length, l.SizeImage);
        }
        // Even runs of 255 pixels in every packet (one packet spare) cannot cover more.
        if (pixels > (length / 2 + 1) * PixelsPerPacket) {
            TooLarge();
        }
        end = bitsOffset + length;
    } else if (!empty) {
        rows = CheckUncompressedRows(d, l, bitsOffset);
        // Counts the padding of the last row even if the data lacks it, so the returned offset can
        // lie up to 3 bytes past the end of the data.
        end = CheckedAdd(bitsOffset, CheckedMul(static_cast<size_t>(l.Height), rows.Stride));
    }

    // Emptying the bitmap first means the format is set while there are no pixels, and the final
    // size is applied in the new format.
    bitmap.SetSize(0, 0);
    bitmap.SetPixelFormat(target.Format);
    bitmap.SetSize(l.Width, l.Height);
    if (!palette.empty()) {
        bitmap.SetPalette(std::move(palette));
    }
    if (empty) {
        return end;
    }
    if (runLength) {
        ReadRunLength(d.subspan(bitsOffset, end - bitsOffset), l, bitmap);
    } else {
        ReadUncompressed(d, l, target, bitsOffset, rows, bitmap);
    }
    return end;
}

// The offset where the pixels of a packed bitmap start: right after the colour table.
size_t PackedBitsOffset(const DibLayout& l) {
    // Uses the count as declared, not the entries in use: a 4-bit picture declaring 256 entries
    // reads 16 of them but skips all 1024 bytes.
    return CheckedAdd(l.PaletteOffset, CheckedMul(l.PaletteCount, l.PaletteEntrySize));
}

} // namespace

void ReadBMP(std::span<const uint8_t> data, TBitmap& bitmap) {
    if (data.size() < FileHeaderSize || data[0] != 'B' || data[1] != 'M') {
        Invalid();
    }
    const DibLayout l = ParseInfoHeader(data, FileHeaderSize);
    const size_t offBits = LittleEndian32(data.data() + 10);
    size_t bitsOffset;
    size_t paletteCount = l.PaletteCount;
    if (offBits == 0) {
        bitsOffset = PackedBitsOffset(l);
    } else {
        // Pixels may not begin inside the header or masks; without this check the subtraction
        // below would wrap.
        if (offBits < l.PaletteOffset) {
            Invalid();
        }
        bitsOffset = offBits;
        // Files whose colour table is shorter than declared show it by the pixels' offset.
        paletteCount = std::min(paletteCount, (bitsOffset - l.PaletteOffset) / l.PaletteEntrySize);
    }
    if (bitsOffset > data.size()) {
        Invalid();
    }
    ReadDIB(data, l, paletteCount, bitsOffset, bitmap);
}

// Looks at the header only, so a result does not promise that palette or pixels are present. For
// an icon entry the height still includes the mask.
std::optional<TDIBSize> PeekDIBHeader(std::span<const uint8_t> dib) {
    try {
        const DibLayout l = ParseInfoHeader(dib, 0);
        return TDIBSize{l.Width, l.Height, l.BitCount};
    } catch (const EInvalidGraphic&) {
        return std::nullopt;
    }
}

size_t ReadIconDIB(std::span<const uint8_t> dib, TBitmap& bitmap) {
    DibLayout l = ParseInfoHeader(dib, 0);
    // The mask is located by the size of the uncompressed rows; the end of run-length data comes
    // from SizeImage or the end of the input instead.
    if (l.Compression == BI_RLE8 || l.Compression == BI_RLE4) {
        Invalid();
    }
    // A 32 x 32 icon declares height 64, of which the picture is 32.
    l.Height /= 2;
    return ReadDIB(dib, l, l.PaletteCount, PackedBitsOffset(l), bitmap);
}

void WriteBMP(const TBitmap& bitmap, std::vector<uint8_t>& out) {
    const TPixelFormat format = bitmap.PixelFormat();
    const int bits = bitmap.StorageBits();
    const bool fields565 = format == pf16bit;
    std::vector<TPaletteEntry> palette;
    if (bits <= 8) {
        palette = bitmap.Palette();
        // An indexed file needs a colour table, so a bitmap without a palette gets a standard one
        // for its depth.
        if (palette.empty()) {
            palette = bits == 1   ? MonochromePalette()
                      : bits == 4 ? StandardColorsPalette()
                                  : HalftonePalette();
        }
    }
    const uint64_t imageSize =
        static_cast<uint64_t>(bitmap.RowBytes()) * static_cast<uint64_t>(bitmap.Height());
    // Has to match the bytes appended before the rows: 54 for a 24-bit bitmap, 66 for 5-6-5 with
    // its three masks, 1078 for 256 palette entries.
    const uint64_t offBits = FileHeaderSize + InfoHeaderSize + (fields565 ? 12 : 0) +
                             4 * static_cast<uint64_t>(palette.size());
    const uint64_t fileSize = offBits + imageSize;
    // The header holds sizes in 32 bits. Checking before the first append makes the casts below
    // lossless and leaves out unchanged on failure.
    if (fileSize > std::numeric_limits<uint32_t>::max()) {
        throw EInvalidGraphic("Das Bild ist zu groß.");
    }
    out.reserve(out.size() + static_cast<size_t>(fileSize));
    out.push_back('B');
    out.push_back('M');
    AppendLittleEndian32(out, static_cast<uint32_t>(fileSize));
    AppendLittleEndian32(out, 0);
    AppendLittleEndian32(out, static_cast<uint32_t>(offBits));
    AppendLittleEndian32(out, InfoHeaderSize);
    AppendLittleEndian32(out, static_cast<uint32_t>(bitmap.Width()));
    // A positive height declares bottom-up rows, which the loop at the end follows.
    AppendLittleEndian32(out, static_cast<uint32_t>(bitmap.Height()));
    AppendLittleEndian16(out, 1);
    AppendLittleEndian16(out, static_cast<uint16_t>(bits));
    AppendLittleEndian32(out, fields565 ? BI_BITFIELDS : BI_RGB);
    AppendLittleEndian32(out, static_cast<uint32_t>(imageSize));
    AppendLittleEndian32(out, 0); // resolution: none given
    AppendLittleEndian32(out, 0);
    AppendLittleEndian32(out, static_cast<uint32_t>(palette.size()));
    AppendLittleEndian32(out, 0);
    if (fields565) {
        AppendLittleEndian32(out, 0xF800);
        AppendLittleEndian32(out, 0x07E0);
        AppendLittleEndian32(out, 0x001F);
    }
    for (const TPaletteEntry& e : palette) {
        out.push_back(e.Blue);
        out.push_back(e.Green);
        out.push_back(e.Red);
        out.push_back(0);
    }
    // Rows are appended without padding of their own, so RowBytes() has to be the 4-byte aligned
    // row length that BMP readers expect.
    for (int32_t y = bitmap.Height() - 1; y >= 0; --y) {
        const uint8_t* row = bitmap.ScanLine(y);
        out.insert(out.end(), row, row + bitmap.RowBytes());
    }
}

} // namespace vistrel
