#pragma once
// What the PCX and Targa codecs share: a buffered reader over the bytes of a picture file,
// a 256-colour table of 6-bit components with its ready-made tables and palette routines,
// and the row converter of the writers. Every codec owns its own reader and table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/bitmap.h"

namespace vistrel {

// Reads a file's bytes through an 8192-byte buffer. Bytes past the end read as 0.
class ReadBuffer {
public:
    static constexpr size_t BufferSize = 8192;

    // Takes the whole file; both counters start at 0.
    void OpenReadBuffer(std::span<const uint8_t> file);
    // The next read refills the buffer from the file position (used after every seek).
    void ResetReadBuffer();
    // Clears the buffer and reads up to 8192 bytes into it; counts it as full whatever
    // the number of bytes read.
    void FillReadBuffer();

    // Both inline: the decoders call them for every packet.
    uint8_t ReadBufferedByte() {
        if (remaining_ == 0) {
            FillReadBuffer();
        }
        --remaining_;
        return buffer_[position_++];
    }
    // Low byte first.
    uint16_t ReadBufferedWord();
    void ReadBufferedBlock(uint8_t* dest, size_t count) {
        // position_ + remaining_ never passes the buffer's end; saying so keeps the
        // compiler's bounds check quiet.
        if (count <= remaining_ && size_t{position_} + count <= BufferSize) {
            std::memcpy(dest, buffer_.data() + position_, count);
            position_ = static_cast<uint16_t>(position_ + count);
            remaining_ = static_cast<uint16_t>(remaining_ - count);
            return;
        }
        ReadBlockAcrossRefills(dest, count);
    }

    // The file offset of the next byte a read returns (may lie past the end): the file
    // position minus the bytes not yet taken from the buffer.
    uint64_t LogicalPosition() const { return filePosition_ - remaining_; }
    // Moves the file position and resets the buffer.
    void Seek(uint64_t filePosition);
    // Drops count bytes as if they had been read.
    void Skip(uint64_t count) { Seek(LogicalPosition() + count); }
    // Every further read yields 0.
    bool AtEnd() const { return LogicalPosition() >= file_.size(); }
    size_t FileSize() const { return file_.size(); }

    uint16_t Remaining() const { return remaining_; }
    uint16_t Position() const { return position_; }

private:
    void ReadBlockAcrossRefills(uint8_t* dest, size_t count);

    std::span<const uint8_t> file_;
    // Where the next refill starts; a refill always advances it by a whole buffer.
    uint64_t filePosition_ = 0;
    std::array<uint8_t, BufferSize> buffer_{};
    uint16_t remaining_ = 0;
    uint16_t position_ = 0;
};

struct PaletteColor {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    friend bool operator==(const PaletteColor&, const PaletteColor&) = default;
};

// A 6-bit component (0..63) as a file byte: c × 255 div 63.
uint8_t SixBitToByte(uint8_t component);

// The working palette of a read or a write: 256 colours of 6-bit components.
class PaletteTable {
public:
    PaletteColor& operator[](size_t index) { return entries_[index]; }
    const PaletteColor& operator[](size_t index) const { return entries_[index]; }

    void Clear();
    // Entry i: grey i × 63 div 255.
    void MakeGreyTable();
    // Entry r × 32 + g × 4 + b: red (r + 1) × 8 − 1, green (g + 1) × 8 − 1, blue (b + 1) × 16 − 1.
    void Make332Table();
    // 256 entries, each component × 4.
    void AssignTablePalette(TBitmap& bitmap) const;
    // Clears the table and takes up to 256 entries of the bitmap's palette, shifted right by 2.
    void ReadBitmapPalette(const TBitmap& bitmap);

    // Converts one row of width pixels from a scan line of sourceBits (1, 4, 8, 24) to 8 or
    // 24 bits. Other combinations write nothing.
    void ConvertLine(const uint8_t* source, uint8_t* dest, int sourceBits, int destBits,
                     size_t width) const;

private:
    std::array<PaletteColor, 256> entries_{};
};

// Gives the bitmap the palette black, white.
void AssignMonoPalette(TBitmap& bitmap);

void FillBytes(uint8_t* dest, size_t count, uint8_t value);

// Raises EOutOfMemory before a picture of this size is allocated beyond the bitmap limit.
void CheckPictureSize(uint32_t width, uint32_t height);

// The bitmap's pixel format with the device format resolved from the screen's depth.
TPixelFormat WriterPixelFormat(const TBitmap& bitmap);

// The bitmap a writer takes its rows from: the bitmap itself when ConvertLine reads its
// format for the writer's target (1, 4 or 8 bits for an indexed target, also 24 for a
// true-colour one), else a copy in 8 or 24 bits kept in converted.
const TBitmap& WriterSource(const TBitmap& bitmap, bool indexedTarget,
                            std::optional<TBitmap>& converted);

} // namespace vistrel
