/*
 * Decodes Targa data into a 1, 8 or 24-bit bitmap and encodes a bitmap as an uncompressed Targa
 * file. The free functions handle whole files and create a new codec per call, so no state passes
 * from one picture to the next. Reading runs strictly forward through one buffer: header, image
 * ID, colour map, then the rows. The header fields fix the unit sizes on which the row functions
 * depend, so ReadTGAHeader has to succeed before a row is read. Writing fills the same Header and
 * Table from the bitmap and appends all parts to a byte vector.
 */
#include "engine/pictures/formats/tga_codec.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/graphic.h"
#include "platform/little_endian.h"

namespace vistrel {

namespace {

// Image types 1 and 9 are colour-mapped, 2 and 10 true colour, 3 and 11 grey; from 9 on
// the rows are run-length encoded.
bool IsColorMappedType(uint8_t type) {
    return type == 1 || type == 9;
}
bool IsGreyType(uint8_t type) {
    return type == 3 || type == 11;
}
// Relies on ReadTGAHeader having refused unknown types: taken alone, the test would also accept 12
// or 200.
bool IsRunLengthType(uint8_t type) {
    return type >= 9;
}

// The most units one run packet gives.
constexpr uint64_t MaxPacketUnits = 128;

} // namespace

bool ReadTGAFile(const std::string& fileName, TBitmap& bitmap) {
    const ByteBuffer file = ReadWholeFile(fileName, MaxPictureFileBytes);
    return ReadTGAFile(file, bitmap);
}

bool ReadTGAFile(std::span<const uint8_t> file, TBitmap& bitmap) {
    TGACodec codec;
    return codec.ReadTGAFile(file, bitmap);
}

// The file is encoded completely in memory first, so an exception for a wrong mode or size comes
// before anything is written to disk.
void WriteTGAFile(const std::string& fileName, const TBitmap& bitmap, int mode,
                  std::string_view imageID) {
    std::vector<uint8_t> out;
    WriteTGAFile(bitmap, mode, imageID, out);
    WriteWholeFile(fileName, out);
}

void WriteTGAFile(const TBitmap& bitmap, int mode, std::string_view imageID,
                  std::vector<uint8_t>& out) {
    TGACodec codec;
    codec.WriteTGAFile(bitmap, mode, imageID, out);
}

std::string_view TGAImageIDText(std::string_view imageID) {
    if (imageID.size() <= TGACodec::MaxImageIDLength) {
        return imageID;
    }
    // The byte tested is the first one dropped. If a two-byte character occupies bytes 59 and 60,
    // byte 60 is a continuation byte, so cut goes back to 59 and the whole character is left out.
    size_t cut = TGACodec::MaxImageIDLength;
    // Back off from the continuation bytes of a UTF-8 character.
    while (cut > 0 && (static_cast<uint8_t>(imageID[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return imageID.substr(0, cut);
}

// Leaves the buffer just behind the colour map on every path, because the rows follow it directly.
// Components are stored in the table with six bits, 0 to 63.
bool TGACodec::ReadColorMap() {
    size_t entryBytes = 0;
    switch (Header.CMapDepth) {
    case 15:
    case 16:
        entryBytes = 2;
        break;
    case 24:
        entryBytes = 3;
        break;
    case 32:
        entryBytes = 4;
        break;
    default:
        // Unknown entries are skipped by their size, so the rows start where they should.
        Buffer.Skip(uint64_t{(Header.CMapDepth + 7u) / 8u} * Header.CMapLength);
        // An entry depth of 12, for example, has been skipped as 2 bytes per entry. The false
        // result makes the caller use grey levels for an 8-bit picture.
        return false;
    }
    bool stored = false;
    uint8_t e[4];
    for (size_t i = 0; i < Header.CMapLength; ++i) {
        Buffer.ReadBufferedBlock(e, entryBytes);
        const size_t index = size_t{Header.CMapStart} + i;
        // The entry is already consumed at this point, so entries outside the table are dropped
        // without losing the position. With CMapStart 250 and CMapLength 10, entries 250 to 255
        // are stored and the last four are not.
        if (index > 255) {
            continue;
        }
        PaletteColor& c = Table[index];
        if (entryBytes == 2) {
            const uint16_t w = LittleEndian16(e);
            // Five bits are doubled to reach the six-bit range: 31 becomes 62. The top bit of the
            // word is ignored.
            c.Red = static_cast<uint8_t>(((w >> 10) & 31) * 2);
            c.Green = static_cast<uint8_t>(((w >> 5) & 31) * 2);
            c.Blue = static_cast<uint8_t>((w & 31) * 2);
        } else {
            // File order is blue, green, red. Shifting by 2 turns 255 into 63; the fourth byte of
            // a 32-bit entry is not used.
            c.Blue = e[0] >> 2;
            c.Green = e[1] >> 2;
            c.Red = e[2] >> 2;
        }
        stored = true;
    }
    return stored;
}

bool TGACodec::ReadTGAHeader() {
    uint8_t h[HeaderSize];
    Buffer.ReadBufferedBlock(h, HeaderSize);
    Header.IDLength = h[0];
    Header.ColorMapType = h[1];
    Header.ImageType = h[2];
    Header.CMapStart = LittleEndian16(h + 3);
    Header.CMapLength = LittleEndian16(h + 5);
    Header.CMapDepth = h[7];
    Header.XOrigin = LittleEndian16(h + 8);
    Header.YOrigin = LittleEndian16(h + 10);
    Header.Width = LittleEndian16(h + 12);
    Header.Height = LittleEndian16(h + 14);
    Header.PixelDepth = h[16];
    Header.Descriptor = h[17];

    const uint8_t type = Header.ImageType;
    const uint8_t depth = Header.PixelDepth;
    const bool typeKnown = IsColorMappedType(type) || IsGreyType(type) || type == 2 || type == 10;
    // 4-bit rows have no decoding here.
    const bool depthKnown = depth == 1 || depth == 8 || depth == 16 || depth == 24 || depth == 32;
    if (!typeKnown || !depthKnown || Header.Width == 0 || Header.Height == 0) {
        return false;
    }
    // Colour-map indices wider than a byte, and grey pixels wider than grey and alpha,
    // cannot be shown by this reader.
    if ((IsColorMappedType(type) && depth > 8) || (IsGreyType(type) && depth > 16)) {
        return false;
    }
    // The ID lies between the header and the colour map, so it must be skipped before ReadColorMap
    // runs.
    Buffer.Skip(Header.IDLength);
    Table.Clear();
    // A map is read even for true-colour pictures that do not use it, since the rows start behind
    // it.
    const bool haveMap = Header.ColorMapType != 0 && ReadColorMap();
    // Grey pictures show grey levels, also when a colour map is present; an 8-bit picture
    // without a usable colour map would otherwise be black.
    if (depth == 8 && (!haveMap || IsGreyType(type))) {
        Table.MakeGreyTable();
    }
    return true;
}

// Converts one file unit to the bitmap's layout. 32-bit pixels lose their fourth byte; 1, 8 and
// 24-bit units are copied unchanged.
void TGACodec::StoreUnit(const uint8_t* in, uint8_t* out) const {
    switch (Header.PixelDepth) {
    case 16:
        if (IsGreyType(Header.ImageType)) {
            // Grey level and alpha: the grey level in all three components.
            std::memset(out, in[0], 3);
        } else {
            // Five bits per component, red highest, moved to the top of a byte: 0x7C00 gives red
            // 31 << 3 = 248 with green and blue 0.
            const uint16_t w = LittleEndian16(in);
            out[0] = static_cast<uint8_t>((w & 31) << 3);
            out[1] = static_cast<uint8_t>(((w >> 5) & 31) << 3);
            out[2] = static_cast<uint8_t>(((w >> 10) & 31) << 3);
        }
        break;
    case 32:
        std::memcpy(out, in, 3);
        break;
    default:
        std::memcpy(out, in, storedBytes_);
        break;
    }
}

void TGACodec::StoreUnits(const uint8_t* in, uint8_t* row, size_t first, size_t count) const {
    uint8_t* out = row + first * storedBytes_;
    // Equal sizes mean that the file layout is already the bitmap's, which holds for 1, 8 and 24
    // bits; 16 and 32-bit units are converted one by one.
    if (unitBytes_ == storedBytes_) {
        std::memcpy(out, in, count * unitBytes_);
        return;
    }
    for (size_t u = 0; u < count; ++u) {
        StoreUnit(in + u * unitBytes_, out + u * storedBytes_);
    }
}

// count must be at least 1: the first unit is written unconditionally, and count - 1 would wrap
// around at 0. ReadTGARow ensures this because it calls only while units are still wanted.
void TGACodec::StoreRun(const uint8_t* unit, uint8_t* row, size_t first, size_t count) const {
    uint8_t* out = row + first * storedBytes_;
    StoreUnit(unit, out);
    if (storedBytes_ == 1) {
        std::memset(out + 1, out[0], count - 1);
        return;
    }
    // Three bytes a pixel, written one by one: a call per pixel costs more than the copy.
    const uint8_t blue = out[0];
    const uint8_t green = out[1];
    const uint8_t red = out[2];
    for (size_t k = 1; k < count; ++k) {
        out[3 * k] = blue;
        out[3 * k + 1] = green;
        out[3 * k + 2] = red;
    }
}

void TGACodec::ReadTGARow(uint8_t* row) {
    if (!IsRunLengthType(Header.ImageType)) {
        if (unitBytes_ == storedBytes_) {
            Buffer.ReadBufferedBlock(row, units_ * storedBytes_);
            return;
        }
        Buffer.ReadBufferedBlock(scratch_.data(), units_ * unitBytes_);
        StoreUnits(scratch_.data(), row, 0, units_);
        return;
    }
    size_t n = 0;
    while (n < units_) {
        const uint8_t h = Buffer.ReadBufferedByte();
        // The low seven bits hold the count less one, the top bit marks a run: 0x83 is one unit
        // repeated 4 times, 0x03 is 4 units stored singly. A count is never 0, so the loop always
        // advances.
        const size_t count = (h & 0x7F) + 1u;
        // Limits what is stored to the rest of the row. With 3 units left and a packet of 10, 3
        // are stored, and the next row begins with a new packet header.
        const size_t stored = std::min(count, units_ - n);
        if (h & 0x80) {
            uint8_t pixel[4];
            Buffer.ReadBufferedBlock(pixel, unitBytes_);
            StoreRun(pixel, row, n, stored);
        } else {
            // Pixels that pass the end of the row are read and dropped.
            Buffer.ReadBufferedBlock(scratch_.data(), count * unitBytes_);
            StoreUnits(scratch_.data(), row, n, stored);
        }
        n += stored;
    }
}

// Reverses row_ in place, by single bits for 1-bit pictures and by whole pixels otherwise.
void TGACodec::MirrorRow() {
    const size_t width = Header.Width;
    if (Header.PixelDepth == 1) {
        // The result is built in scratch_ with OR, so old bits must be cleared first. For width
        // 10, pixel 9 (byte 1, shift 6) moves to the top bit of byte 0, and the six padding bits
        // at the end stay 0.
        std::fill_n(scratch_.begin(), row_.size(), uint8_t{0});
        for (size_t x = 0; x < width; ++x) {
            const size_t from = width - 1 - x;
            if ((row_[from / 8] >> (7 - from % 8)) & 1) {
                scratch_[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
            }
        }
        std::copy_n(scratch_.begin(), row_.size(), row_.begin());
        return;
    }
    for (size_t x = 0; x < width / 2; ++x) {
        std::swap_ranges(row_.begin() + x * storedBytes_, row_.begin() + (x + 1) * storedBytes_,
                         row_.begin() + (width - 1 - x) * storedBytes_);
    }
}

// Everything that can return false or fail the size check comes before the first change to the
// bitmap, so a refused file leaves the old picture in place.
bool TGACodec::ReadTGAFile(std::span<const uint8_t> file, TBitmap& bitmap) {
    Buffer.OpenReadBuffer(file);
    if (!ReadTGAHeader()) {
        return false;
    }
    const int32_t width = Header.Width;
    const int32_t height = Header.Height;
    const uint8_t depth = Header.PixelDepth;
    units_ = depth == 1 ? (size_t{Header.Width} + 7) / 8 : Header.Width;
    unitBytes_ = depth <= 8 ? 1 : depth / 8;
    storedBytes_ = depth <= 8 ? 1 : 3;
    // The format's best is a run packet: 128 units for a header byte and one unit. A file
    // that cannot hold its rows even so is not this picture; one that ends a little early
    // still reads as zeros, also uncompressed.
    const uint64_t packets =
        (uint64_t{units_} * Header.Height + MaxPacketUnits - 1) / MaxPacketUnits;
    const uint64_t dataBytes = file.size() - std::min(file.size(), HeaderSize);
    // A 300 x 200 picture of 24 bits has 60000 units, at least 469 packets of 4 bytes. The
    // division plus one accepts it from 1872 data bytes on.
    if (packets > dataBytes / (1 + unitBytes_) + 1) {
        return false;
    }
    CheckPictureSize(Header.Width, Header.Height);

    bitmap.SetSize(0, 0);
    if (depth == 1) {
        bitmap.SetPixelFormat(pf1bit);
        AssignMonoPalette(bitmap);
    } else if (depth == 8) {
        bitmap.SetPixelFormat(pf8bit);
        Table.AssignTablePalette(bitmap);
    } else {
        bitmap.SetPixelFormat(pf24bit);
        // Replaces any colour map read with the header, which true-colour rows do not refer to.
        Table.Make332Table();
        Table.AssignTablePalette(bitmap);
    }
    bitmap.SetSize(width, height);

    row_.assign(units_ * storedBytes_, 0);
    // Room for a row of file units, and for the longest raw packet (128 units).
    scratch_.assign(std::max({units_ * unitBytes_, row_.size(), size_t{128} * unitBytes_}), 0);
    const bool topDown = (Header.Descriptor & TopDown) != 0;
    const bool mirrored = (Header.Descriptor & RightToLeft) != 0;
    for (int32_t i = 0; i < height; ++i) {
        uint8_t* scan = bitmap.ScanLine(topDown ? i : height - 1 - i);
        // Rows in the bitmap's order go straight into it; mirrored ones through the buffer.
        if (!mirrored) {
            ReadTGARow(scan);
            continue;
        }
        ReadTGARow(row_.data());
        MirrorRow();
        std::memcpy(scan, row_.data(), row_.size());
    }
    return true;
}

void TGACodec::WriteTGAHeader(std::vector<uint8_t>& out) const {
    out.push_back(Header.IDLength);
    out.push_back(Header.ColorMapType);
    out.push_back(Header.ImageType);
    AppendLittleEndian16(out, Header.CMapStart);
    AppendLittleEndian16(out, Header.CMapLength);
    out.push_back(Header.CMapDepth);
    AppendLittleEndian16(out, Header.XOrigin);
    AppendLittleEndian16(out, Header.YOrigin);
    AppendLittleEndian16(out, Header.Width);
    AppendLittleEndian16(out, Header.Height);
    out.push_back(Header.PixelDepth);
    out.push_back(Header.Descriptor);
}

// Mode and size are checked before out is cleared, so those two exceptions leave its content as it
// was.
void TGACodec::WriteTGAFile(const TBitmap& bitmap, int mode, std::string_view imageID,
                            std::vector<uint8_t>& out) {
    if (mode != 1 && mode != 2) {
        throw Exception("Kann TGA nicht speichern: Unbekannter Modus");
    }
    // Width and height are 16-bit fields in the header; a larger value would be cut off by the
    // casts below.
    if (bitmap.Width() > 0xFFFF || bitmap.Height() > 0xFFFF) {
        throw Exception("Kann TGA nicht speichern: Das Bild ist zu groß");
    }
    std::optional<TBitmap> converted;
    // source may refer to the bitmap in converted, which therefore has to live until the last row
    // is written.
    const TBitmap& source = WriterSource(bitmap, mode == 1, converted);
    Table.ReadBitmapPalette(source);
    const std::string_view id = TGAImageIDText(imageID);
    const size_t width = static_cast<size_t>(source.Width());
    const int sourceBits = source.StorageBits();

    Header = TGAHeader{};
    Header.IDLength = static_cast<uint8_t>(id.size());
    Header.ColorMapType = mode == 1 ? 1 : 0;
    Header.ImageType = mode == 1 ? 1 : 2;
    Header.CMapLength = mode == 1 ? 256 : 0;
    Header.CMapDepth = 24;
    Header.Width = static_cast<uint16_t>(width);
    Header.Height = static_cast<uint16_t>(source.Height());
    Header.PixelDepth = mode == 1 ? 8 : 24;
    // Rows are appended from y = 0 down, so this bit is required; without it a reader would show
    // the picture upside down.
    Header.Descriptor = TopDown;
    out.clear();
    WriteTGAHeader(out);
    out.insert(out.end(), id.begin(), id.end());
    if (mode == 1) {
        for (size_t i = 0; i < 256; ++i) {
            out.push_back(SixBitToByte(Table[i].Blue));
            out.push_back(SixBitToByte(Table[i].Green));
            out.push_back(SixBitToByte(Table[i].Red));
        }
    }
    const int destBits = mode == 1 ? 8 : 24;
    std::vector<uint8_t> row(width * static_cast<size_t>(destBits / 8));
    for (int32_t y = 0; y < source.Height(); ++y) {
        Table.ConvertLine(source.ScanLine(y), row.data(), sourceBits, destBits, width);
        out.insert(out.end(), row.begin(), row.end());
    }
}

} // namespace vistrel
