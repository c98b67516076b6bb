#pragma once
// PCX files: a run-length encoded reader into a bitmap (1 bit in one or more planes, 8 bits
// in one or more planes) and a writer with four modes.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/pictures/formats/codec_toolkit.h"

namespace vistrel {

class TBitmap;

// Reads a PCX file into the bitmap (size, pixel format, palette, pixels). False when the
// file is no PCX file this reader decodes; the bitmap is then untouched. A file that cannot
// be read raises EInOutError, a picture too large for a bitmap EOutOfMemory.
bool ReadPCXFile(const std::string& fileName, TBitmap& bitmap);
bool ReadPCXFile(std::span<const uint8_t> file, TBitmap& bitmap);

// Writes the bitmap as a PCX file in mode 1 (1 bit, 1 plane), 2 (1 bit, 4 planes),
// 3 (8 bits, 1 plane) or 4 (8 bits, 3 planes), with the 256-colour trailer.
void WritePCXFile(const std::string& fileName, const TBitmap& bitmap, int mode);
void WritePCXFile(const TBitmap& bitmap, int mode, std::vector<uint8_t>& out);

struct PCXHeader {
    uint8_t Manufacturer = 10;
    uint8_t Version = 5;
    uint8_t Encoding = 1;
    uint8_t BitsPerPixel = 8;
    uint16_t Xmin = 0;
    uint16_t Ymin = 0;
    uint16_t Xmax = 0;
    uint16_t Ymax = 0;
    uint16_t HDpi = 0;
    uint16_t VDpi = 0;
    uint8_t Reserved = 0;
    uint8_t NPlanes = 1;
    uint16_t BytesPerLine = 0;
    uint16_t PaletteInfo = 1;

    // Both 16 bits wide: the differences are taken modulo 65536.
    uint16_t Width() const { return static_cast<uint16_t>(Xmax - Xmin + 1); }
    uint16_t Height() const { return static_cast<uint16_t>(Ymax - Ymin + 1); }
};

// The codec's state for one read or write: its own buffer and colour table.
class PCXCodec {
public:
    static constexpr size_t HeaderSize = 128;
    static constexpr size_t TrailerSize = 769;

    bool ReadPCXFile(std::span<const uint8_t> file, TBitmap& bitmap);
    void WritePCXFile(const TBitmap& bitmap, int mode, std::vector<uint8_t>& out);

    // Reads the 128-byte header (palette into the table); false when it is no PCX header.
    bool ReadPCXHeader();
    // Decodes one scan line of NPlanes × BytesPerLine bytes; the line buffer keeps the
    // bytes the bitmap row takes.
    void DecodePCXRow();
    void WritePCXHeader(std::vector<uint8_t>& out) const;
    // Encodes one plane line, a unit per byte of line.
    void EncodePCXRow(std::span<const uint8_t> line, std::vector<uint8_t>& out) const;

    PCXHeader Header;
    ReadBuffer Buffer;
    PaletteTable Table;

private:
    void ReadPalette(size_t first, size_t count);
    void WritePalette(size_t count, std::vector<uint8_t>& out) const;
    void PlaceRow(TBitmap& bitmap, int32_t row);

    // One decoded scan line, as far as the bitmap row takes it (see DecodePCXRow).
    std::vector<uint8_t> line_;
    // Whether the line buffer holds zeros only (so a line past the end need not be cleared).
    bool lineIsZero_ = false;
};

} // namespace vistrel
