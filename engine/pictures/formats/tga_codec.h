#pragma once
// Targa files: uncompressed and run-length encoded rows of 1, 8, 16, 24 and 32 bits into a
// bitmap of 1, 8 or 24 bits, and an uncompressed writer of 8-bit colour-mapped or 24-bit
// true-colour files.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pictures/formats/codec_toolkit.h"

namespace vistrel {

class TBitmap;

// Reads a Targa file into the bitmap. False when the file is no Targa file this reader
// decodes; the bitmap is then untouched. A file that cannot be read raises EInOutError, a
// picture too large for a bitmap EOutOfMemory.
bool ReadTGAFile(const std::string& fileName, TBitmap& bitmap);
bool ReadTGAFile(std::span<const uint8_t> file, TBitmap& bitmap);

// Writes the bitmap uncompressed in mode 1 (8 bits with a 256-entry colour map) or mode 2
// (24 bits), with at most 60 bytes of the image ID after the header.
void WriteTGAFile(const std::string& fileName, const TBitmap& bitmap, int mode,
                  std::string_view imageID = {});
void WriteTGAFile(const TBitmap& bitmap, int mode, std::string_view imageID,
                  std::vector<uint8_t>& out);

// The image ID as the writer stores it: its first 60 bytes, never cutting a character.
std::string_view TGAImageIDText(std::string_view imageID);

struct TGAHeader {
    uint8_t IDLength = 0;
    uint8_t ColorMapType = 0;
    uint8_t ImageType = 0;
    uint16_t CMapStart = 0;
    uint16_t CMapLength = 0;
    uint8_t CMapDepth = 0;
    uint16_t XOrigin = 0;
    uint16_t YOrigin = 0;
    uint16_t Width = 0;
    uint16_t Height = 0;
    uint8_t PixelDepth = 0;
    uint8_t Descriptor = 0;
};

// The codec's state for one read or write: its own buffer and colour table.
class TGACodec {
public:
    static constexpr size_t HeaderSize = 18;
    static constexpr size_t MaxImageIDLength = 60;
    static constexpr uint8_t TopDown = 0x20;
    static constexpr uint8_t RightToLeft = 0x10;

    bool ReadTGAFile(std::span<const uint8_t> file, TBitmap& bitmap);
    void WriteTGAFile(const TBitmap& bitmap, int mode, std::string_view imageID,
                      std::vector<uint8_t>& out);

    // Reads the header, skips the image ID and reads the colour map into the table; false
    // when the header describes nothing this reader decodes.
    bool ReadTGAHeader();
    // Reads one row into row (the row buffer, or a bitmap row that holds it) in the bitmap's
    // layout (bytes of 8 pixels for 1 bit, indices for 8 bits, blue, green, red for more).
    void ReadTGARow(uint8_t* row);
    void WriteTGAHeader(std::vector<uint8_t>& out) const;

    TGAHeader Header;
    ReadBuffer Buffer;
    PaletteTable Table;

private:
    // True when at least one colour-map entry was read into the table.
    bool ReadColorMap();
    void StoreUnit(const uint8_t* in, uint8_t* out) const;
    // count file units from in into row from unit first on; one unit count times.
    void StoreUnits(const uint8_t* in, uint8_t* row, size_t first, size_t count) const;
    void StoreRun(const uint8_t* unit, uint8_t* row, size_t first, size_t count) const;
    void MirrorRow();

    size_t units_ = 0;         // per row: pixels, or bytes of 8 pixels for 1 bit
    size_t unitBytes_ = 1;     // bytes of a unit in the file
    size_t storedBytes_ = 1;   // bytes of a unit in the row buffer
    std::vector<uint8_t> row_; // for rows that are mirrored before they are placed
    std::vector<uint8_t> scratch_;
};

} // namespace vistrel
