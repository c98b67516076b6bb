/*
 * Decodes PCX pictures into a bitmap and encodes bitmaps as PCX. Reading takes the header, refuses
 * what it cannot decode, loads the palette and then passes each row through line_: DecodePCXRow
 * unpacks the runs into it and PlaceRow copies it to the bitmap. Writing loads the table from the
 * bitmap, emits the header, splits each row into planes for EncodePCXRow and ends with a
 * 256-colour trailer. Header, Table, Buffer and line_ are state shared by these steps, so their
 * order matters; the free functions use a fresh codec for each call.
 */
#include "engine/pictures/formats/pcx_codec.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/graphic.h"
#include "platform/little_endian.h"

namespace vistrel {

namespace {

// The default 16 colours (6-bit components) of version-3 files.
constexpr PaletteColor DefaultColors[16] = {{0, 0, 0},    {0, 0, 32},  {0, 32, 0},  {0, 32, 32},
                                            {32, 0, 0},   {32, 0, 32}, {32, 32, 0}, {42, 42, 42},
                                            {21, 21, 21}, {0, 0, 63},  {0, 63, 0},  {0, 63, 63},
                                            {63, 0, 0},   {63, 0, 63}, {63, 63, 0}, {63, 63, 63}};

constexpr uint8_t TrailerMarker = 12;
// The longest run one code byte gives.
constexpr uint64_t MaxRun = 63;

// How a decoded scan line is kept: only the bytes the bitmap row takes are stored.
enum class LineLayout {
    Bytes,     // 1 bit in one plane, 8 bits in 1, 2, 5 or more planes: the bytes as they stand
    Planes3,   // 8 bits in 3 or 4 planes: the first bytes of red, green and blue, up to the
               // width; a fourth plane (alpha) is dropped
    BitPlanes, // 1 bit in several planes: one byte per pixel collecting a bit from each plane
};

// Meaningful only for 1 and 8 bits per pixel, the depths ReadPCXFile lets through before it asks.
// DecodePCXRow, PlaceRow and the sizing of line_ must agree on the answer.
LineLayout LayoutOf(const PCXHeader& h) {
    if (h.BitsPerPixel == 1) {
        return h.NPlanes == 1 ? LineLayout::Bytes : LineLayout::BitPlanes;
    }
    return h.NPlanes == 3 || h.NPlanes == 4 ? LineLayout::Planes3 : LineLayout::Bytes;
}

} // namespace

bool ReadPCXFile(const std::string& fileName, TBitmap& bitmap) {
    const ByteBuffer file = ReadWholeFile(fileName, MaxPictureFileBytes);
    return ReadPCXFile(file, bitmap);
}

bool ReadPCXFile(std::span<const uint8_t> file, TBitmap& bitmap) {
    PCXCodec codec;
    return codec.ReadPCXFile(file, bitmap);
}

void WritePCXFile(const std::string& fileName, const TBitmap& bitmap, int mode) {
    std::vector<uint8_t> out;
    // The whole picture is encoded in memory first, so an unknown mode or an oversized bitmap
    // raises before the file is touched.
    WritePCXFile(bitmap, mode, out);
    WriteWholeFile(fileName, out);
}

void WritePCXFile(const TBitmap& bitmap, int mode, std::vector<uint8_t>& out) {
    PCXCodec codec;
    codec.WritePCXFile(bitmap, mode, out);
}

// Needs Header.Version, so it may run only after that field is read. File bytes lose their two low
// bits to become 6-bit components. In version 2, the values 0 to 3 are spread first: 1 becomes 85
// and is stored as 21, 2 becomes 170 and 42, 3 becomes 255 and 63.
void PCXCodec::ReadPalette(size_t first, size_t count) {
    auto component = [&] {
        unsigned c = Buffer.ReadBufferedByte();
        if (Header.Version == 2 && c < 4) {
            c *= 85; // EGA levels 0..3
        }
        return static_cast<uint8_t>(c >> 2);
    };
    for (size_t i = first; i < first + count; ++i) {
        Table[i].Red = component();
        Table[i].Green = component();
        Table[i].Blue = component();
    }
}

// Reads the fields strictly in file order, because each read moves the buffer on. A true result
// means only a known depth; ReadPCXFile narrows it further.
bool PCXCodec::ReadPCXHeader() {
    Header.Manufacturer = Buffer.ReadBufferedByte();
    if (Header.Manufacturer != 10) {
        return false;
    }
    Header.Version = Buffer.ReadBufferedByte();
    Header.Encoding = Buffer.ReadBufferedByte();
    Header.BitsPerPixel = Buffer.ReadBufferedByte();
    Header.Xmin = Buffer.ReadBufferedWord();
    Header.Ymin = Buffer.ReadBufferedWord();
    Header.Xmax = Buffer.ReadBufferedWord();
    Header.Ymax = Buffer.ReadBufferedWord();
    Header.HDpi = Buffer.ReadBufferedWord();
    Header.VDpi = Buffer.ReadBufferedWord();
    ReadPalette(0, 16);
    Header.Reserved = Buffer.ReadBufferedByte();
    Header.NPlanes = Buffer.ReadBufferedByte();
    Header.BytesPerLine = Buffer.ReadBufferedWord();
    Header.PaletteInfo = Buffer.ReadBufferedWord();
    // The fields so far take 70 bytes, so this lands on offset 128, where the row data begins.
    Buffer.Skip(58);
    switch (Header.BitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        return true;
    default:
        return false;
    }
}

// Unpacks one scan line of all planes, counting every byte the header promises but storing only
// those that fit line_. For BitPlanes the caller must have cleared line_, since bits are only
// added. lineIsZero_ records that line_ holds nothing but zeros, which spares refilling it for
// each row after the data has ended.
void PCXCodec::DecodePCXRow() {
    const size_t bytesPerLine = Header.BytesPerLine;
    const size_t total = size_t{Header.NPlanes} * bytesPerLine;
    const LineLayout layout = LayoutOf(Header);
    if (Buffer.AtEnd()) {
        // Every byte from here on reads as a literal 0: the whole line is zeros.
        if (!lineIsZero_) {
            std::fill(line_.begin(), line_.end(), uint8_t{0});
            lineIsZero_ = true;
        }
        return;
    }
    lineIsZero_ = false;
    const size_t planeKeep = line_.size() / 3; // Planes3: bytes kept of each plane
    auto produce = [&](size_t index, uint8_t v) {
        switch (layout) {
        case LineLayout::Bytes:
            if (index < line_.size()) {
                line_[index] = v;
            }
            break;
        case LineLayout::Planes3: {
            // With 102 bytes per line and 100 kept, index 205 is byte 1 of plane 2 and goes to
            // line_[201]; bytes 100 and 101 of each plane are padding and are dropped.
            const size_t plane = index / bytesPerLine;
            const size_t i = index % bytesPerLine;
            if (plane < 3 && i < planeKeep) {
                line_[plane * planeKeep + i] = v;
            }
            break;
        }
        case LineLayout::BitPlanes: {
            const size_t plane = index / bytesPerLine;
            const size_t first = (index % bytesPerLine) * 8;
            // A byte holds only 8 plane bits; higher planes add nothing.
            if (plane >= 8 || first >= line_.size()) {
                break;
            }
            const size_t n = std::min<size_t>(8, line_.size() - first);
            for (size_t k = 0; k < n; ++k) {
                // The highest bit is the leftmost pixel, and the plane number is the bit's place
                // in the pixel. A byte 0x80 in planes 0 and 2 gives the first pixel the index 5.
                line_[first + k] |= static_cast<uint8_t>(((v >> (7 - k)) & 1) << plane);
            }
            break;
        }
        }
    };
    // Past the end every byte is a literal 0: the rest of the line is zeros, at once rather
    // than byte by byte (a header may promise lines of megabytes).
    auto zeroFrom = [&](size_t index) {
        // Rows of 8 bits are not cleared between lines, so without this a truncated line would
        // show the rest of the row above it.
        switch (layout) {
        case LineLayout::Bytes:
            if (index < line_.size()) {
                std::fill(line_.begin() + static_cast<ptrdiff_t>(index), line_.end(), uint8_t{0});
            }
            break;
        case LineLayout::Planes3:
            // The plane where the data stopped is cleared from that byte on, the later ones from
            // their start. In a fourth plane nothing is left to clear.
            for (size_t plane = index / bytesPerLine; plane < 3; ++plane) {
                const size_t first = plane == index / bytesPerLine ? index % bytesPerLine : 0;
                for (size_t i = first; i < planeKeep; ++i) {
                    line_[plane * planeKeep + i] = 0;
                }
            }
            break;
        case LineLayout::BitPlanes:
            break; // zero bits add nothing
        }
    };
    size_t produced = 0;
    while (produced < total) {
        if (Buffer.AtEnd()) {
            zeroFrom(produced);
            return;
        }
        const uint8_t b = Buffer.ReadBufferedByte();
        size_t count = 1;
        uint8_t value = b;
        // Two set top bits mark a run whose length is in the low six: 0xC5 0x07 yields five bytes
        // of 7. The code 0xC0 takes its value byte and yields nothing; the loop still ends,
        // because each turn consumes input and the end of the data is tested first.
        if ((b & 0xC0) == 0xC0) {
            count = b & 0x3F;
            value = Buffer.ReadBufferedByte();
        }
        // A run that passes the end of the line is cut there.
        count = std::min(count, total - produced);
        for (size_t k = 0; k < count; ++k) {
            produce(produced++, value);
        }
    }
}

// For a Planes3 picture, line_ holds three equal sections of red, green and blue, which are
// interleaved here as blue, green, red. Pixels beyond the bytes a plane supplies become black.
// Other layouts already match the bitmap's row and are copied, limited by the shorter of the two.
void PCXCodec::PlaceRow(TBitmap& bitmap, int32_t row) {
    uint8_t* scan = bitmap.ScanLine(row);
    if (LayoutOf(Header) != LineLayout::Planes3) {
        std::memcpy(scan, line_.data(), std::min(line_.size(), bitmap.RowBytes()));
        return;
    }
    const size_t width = static_cast<size_t>(bitmap.Width());
    const size_t keep = line_.size() / 3;
    for (size_t i = 0; i < width; ++i) {
        const bool inPlane = i < keep;
        scan[3 * i] = inPlane ? line_[2 * keep + i] : 0;
        scan[3 * i + 1] = inPlane ? line_[keep + i] : 0;
        scan[3 * i + 2] = inPlane ? line_[i] : 0;
    }
}

// Every refusal, whether a false result or the exception of CheckPictureSize, comes before the
// bitmap is first changed, so the caller's picture survives it.
bool PCXCodec::ReadPCXFile(std::span<const uint8_t> file, TBitmap& bitmap) {
    Buffer.OpenReadBuffer(file);
    if (!ReadPCXHeader()) {
        return false;
    }
    // Only 1 and 8 bits per pixel are decoded, and a picture needs pixels and its lines need
    // planes and bytes; anything else would give a blank picture.
    if ((Header.BitsPerPixel != 1 && Header.BitsPerPixel != 8) || Header.NPlanes == 0 ||
        Header.BytesPerLine == 0 || Header.Width() == 0 || Header.Height() == 0) {
        return false;
    }
    const bool trailerPalette = Header.BitsPerPixel == 8 && Header.NPlanes == 1;
    // The trailer must not overlap the header.
    if (trailerPalette && file.size() < HeaderSize + TrailerSize) {
        return false;
    }
    const int32_t width = Header.Width();
    const int32_t height = Header.Height();
    CheckPictureSize(Header.Width(), Header.Height());
    // The best a run gives is 63 bytes for two: a file too short to cover every plane of
    // every row that way is not this picture.
    const uint64_t planeBytes = (uint64_t{Header.Width()} * Header.BitsPerPixel + 7) / 8;
    const uint64_t pictureBytes = planeBytes * Header.NPlanes * Header.Height();
    // The min keeps the unsigned subtraction from wrapping when the file is shorter than a header.
    const uint64_t dataBytes = file.size() - std::min(file.size(), HeaderSize);
    // A picture of 640 × 480 in one 8-bit plane needs 307200 bytes, so at least 9752 bytes must
    // follow the header. This stops a tiny file from demanding a huge bitmap.
    if (pictureBytes > (dataBytes / 2 + 1) * MaxRun) {
        return false;
    }

    // Replaces the 16 colours just read from the header. A trailer palette, loaded next,
    // overwrites them in turn.
    if (Header.Version == 3) {
        std::copy(std::begin(DefaultColors), std::end(DefaultColors), &Table[0]);
    }
    if (trailerPalette) {
        // The palette stands at the end of the file but is needed before the rows, so the reader
        // jumps there and returns to the first row byte.
        const uint64_t resume = Buffer.LogicalPosition();
        Buffer.Seek(file.size() - TrailerSize);
        Buffer.ReadBufferedByte(); // the marker 12, not enforced
        ReadPalette(0, 256);
        Buffer.Seek(resume);
    }

    TPixelFormat format = pf24bit;
    std::vector<TPaletteEntry> palette;
    const LineLayout layout = LayoutOf(Header);
    if (Header.BitsPerPixel == 1 && Header.NPlanes == 1) {
        format = pf1bit;
    } else if (Header.BitsPerPixel == 1) {
        format = pf8bit;
        // Maps a 6-bit component to the top of its step of four: 0 becomes 3, 32 becomes 131 and
        // 63 becomes 255.
        auto scale = [](uint8_t c) { return static_cast<uint8_t>((c + 1) * 4 - 1); };
        for (size_t i = 0; i < 16; ++i) {
            palette.push_back(
                {scale(Table[i].Red), scale(Table[i].Green), scale(Table[i].Blue), 0});
        }
    } else if (Header.NPlanes == 1) {
        format = pf8bit;
    } else {
        // Pictures with several 8-bit planes carry their colours in the pixels; the bitmap still
        // gets this fixed palette through AssignTablePalette below.
        Table.Make332Table();
    }

    // Emptied first and given its real size last, so format and palette are set while the bitmap
    // has no pixels.
    bitmap.SetSize(0, 0);
    bitmap.SetPixelFormat(format);
    if (format == pf1bit) {
        AssignMonoPalette(bitmap);
    } else if (!palette.empty()) {
        bitmap.SetPalette(std::move(palette));
    } else {
        Table.AssignTablePalette(bitmap);
    }
    bitmap.SetSize(width, height);

    const size_t lineBytes = size_t{Header.NPlanes} * Header.BytesPerLine;
    // A header may promise up to 255 planes of 65535 bytes, so line_ is sized by what the bitmap
    // row can take. For Planes3 the size must stay a multiple of 3, because DecodePCXRow and
    // PlaceRow divide it by 3 to find the sections.
    switch (layout) {
    case LineLayout::Bytes:
        line_.assign(std::min(lineBytes, bitmap.RowBytes()), 0);
        break;
    case LineLayout::Planes3:
        line_.assign(3 * std::min<size_t>(Header.BytesPerLine, static_cast<size_t>(width)), 0);
        break;
    case LineLayout::BitPlanes:
        line_.assign(static_cast<size_t>(width), 0);
        break;
    }
    lineIsZero_ = true;
    for (int32_t row = 0; row < height; ++row) {
        // Needed for BitPlanes, where DecodePCXRow adds bits to what is there and the previous row
        // would mix in. Rows of 8 bits are overwritten completely and skip the cost.
        if (Header.BitsPerPixel != 8 && !lineIsZero_) {
            std::fill(line_.begin(), line_.end(), uint8_t{0});
            lineIsZero_ = true;
        }
        DecodePCXRow();
        PlaceRow(bitmap, row);
    }
    return true;
}

// Writes full-range bytes that ReadPalette's shift by 2 turns back into the same component, such
// as 32 through 129 to 32.
void PCXCodec::WritePalette(size_t count, std::vector<uint8_t>& out) const {
    for (size_t i = 0; i < count; ++i) {
        out.push_back(SixBitToByte(Table[i].Red));
        out.push_back(SixBitToByte(Table[i].Green));
        out.push_back(SixBitToByte(Table[i].Blue));
    }
}

// The field order must mirror ReadPCXHeader, and the closing zeros bring the length to 128 bytes.
// Both Header and Table must be filled before the call, since the first 16 colours go in here.
void PCXCodec::WritePCXHeader(std::vector<uint8_t>& out) const {
    out.push_back(Header.Manufacturer);
    out.push_back(Header.Version);
    out.push_back(Header.Encoding);
    out.push_back(Header.BitsPerPixel);
    AppendLittleEndian16(out, Header.Xmin);
    AppendLittleEndian16(out, Header.Ymin);
    AppendLittleEndian16(out, Header.Xmax);
    AppendLittleEndian16(out, Header.Ymax);
    AppendLittleEndian16(out, Header.HDpi);
    AppendLittleEndian16(out, Header.VDpi);
    WritePalette(16, out);
    out.push_back(Header.Reserved);
    out.push_back(Header.NPlanes);
    AppendLittleEndian16(out, Header.BytesPerLine);
    AppendLittleEndian16(out, Header.PaletteInfo);
    out.insert(out.end(), 58, 0);
}

// Each call encodes one plane line, so a run never reaches into the next plane or row. The bytes
// 5, 5, 5, 0xC8 become 0xC3 0x05 0xC1 0xC8.
void PCXCodec::EncodePCXRow(std::span<const uint8_t> line, std::vector<uint8_t>& out) const {
    const size_t units = line.size();
    size_t emitted = 0;
    size_t i = 0;
    while (i < units) {
        const uint8_t v = line[i];
        size_t run = 1;
        // The run stays inside this plane line.
        while (i + run < units && line[i + run] == v && run < 63 && emitted + run < units) {
            ++run;
        }
        // A single byte of 0xC0 or more also needs the run form, with length 1, because the
        // decoder would take it for a run code.
        if (run > 1 || v >= 0xC0) {
            out.push_back(static_cast<uint8_t>(0xC0 | run));
            out.push_back(v);
            emitted += 2;
        } else {
            out.push_back(v);
            emitted += 1;
        }
        i += run;
    }
}

// Mode 1 writes one plane of 1 bit, mode 2 four such planes, mode 3 one plane of 8-bit indices and
// mode 4 three 8-bit planes of red, green and blue. The arguments are checked before out is
// cleared, so a rejected call leaves its content alone.
void PCXCodec::WritePCXFile(const TBitmap& bitmap, int mode, std::vector<uint8_t>& out) {
    if (mode < 1 || mode > 4) {
        throw Exception("Kann PCX nicht speichern: Unbekannter Modus");
    }
    if (bitmap.Width() > 0xFFFF || bitmap.Height() > 0xFFFF) {
        throw Exception("Kann PCX nicht speichern: Das Bild ist zu groß");
    }
    std::optional<TBitmap> converted;
    // Modes 1 to 3 store palette indices and need an indexed source; mode 4 also takes 24-bit rows
    // directly.
    const TBitmap& source = WriterSource(bitmap, mode != 4, converted);
    // Must come before WritePCXHeader and the trailer, which both write colours from the table.
    Table.ReadBitmapPalette(source);
    const auto width = static_cast<uint16_t>(source.Width());
    const auto height = static_cast<uint16_t>(source.Height());
    const int sourceBits = source.StorageBits();
    const uint16_t bitsBytes = static_cast<uint16_t>((size_t{width} + 7) / 8);

    Header = PCXHeader{};
    Header.Xmax = static_cast<uint16_t>(width - 1);
    Header.Ymax = static_cast<uint16_t>(height - 1);
    Header.HDpi = width;
    Header.VDpi = height;
    Header.BitsPerPixel = mode <= 2 ? 1 : 8;
    Header.NPlanes = mode == 2 ? 4 : (mode == 4 ? 3 : 1);
    // Bytes of one plane, not of the whole row: a width of 10 gives 2 in modes 1 and 2 and 10 in
    // modes 3 and 4.
    Header.BytesPerLine = mode <= 2 ? bitsBytes : width;
    out.clear();
    WritePCXHeader(out);

    std::vector<uint8_t> row(size_t{width} * 3);
    std::vector<uint8_t> plane(size_t{width} * 3);
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* scan = source.ScanLine(y);
        if (sourceBits == 24) {
            std::memcpy(row.data(), scan, size_t{width} * 3);
        } else {
            Table.ConvertLine(scan, row.data(), sourceBits, 8, width);
        }
        switch (mode) {
        case 1:
        case 2:
            for (unsigned p = 0; p < Header.NPlanes; ++p) {
                FillBytes(plane.data(), bitsBytes, 0);
                for (size_t x = 0; x < width; ++x) {
                    // The reverse of the BitPlanes decoding: bit p of the index goes to plane p,
                    // leftmost pixel in the highest bit. Index 5 at x = 0 sets 0x80 in planes 0
                    // and 2. Index bits above the planes written are not stored, so mode 1 keeps
                    // only bit 0.
                    plane[x / 8] |= static_cast<uint8_t>(((row[x] >> p) & 1) << (7 - x % 8));
                }
                EncodePCXRow(std::span(plane.data(), bitsBytes), out);
            }
            break;
        case 3:
            EncodePCXRow(std::span(row.data(), width), out);
            break;
        case 4:
            for (unsigned p = 0; p < 3; ++p) {
                for (size_t x = 0; x < width; ++x) {
                    if (sourceBits == 24) {
                        // Bitmap rows hold blue, green, red, so plane 0 takes offset 2 of each
                        // pixel and plane 2 takes offset 0.
                        plane[x] = row[3 * x + 2 - p]; // red, green, blue
                    } else {
                        const PaletteColor& c = Table[row[x]];
                        const uint8_t component = p == 0 ? c.Red : (p == 1 ? c.Green : c.Blue);
                        plane[x] = static_cast<uint8_t>(component * 4);
                    }
                }
                EncodePCXRow(std::span(plane.data(), width), out);
            }
            break;
        }
    }
    // Written in every mode and always last, because ReadPCXFile finds the trailer by counting
    // back from the end of the file. It reads it only for a single 8-bit plane, as mode 3 writes.
    out.push_back(TrailerMarker);
    WritePalette(256, out);
}

} // namespace vistrel
