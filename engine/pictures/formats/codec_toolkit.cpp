/*
 * Supplies buffered reading of a picture's bytes, a table of 256 colours and the row conversion
 * for writers. The reader keeps a file position for the next refill and a position inside its
 * buffer; seeking only moves the first and empties the buffer. The table holds 6-bit components,
 * so its routines scale whenever colours come from or go to a bitmap or 8-bit row data.
 * WriterSource picks a bitmap whose rows ConvertLine can take.
 */
#include "engine/pictures/formats/codec_toolkit.h"

#include <algorithm>
#include <cstring>

#include "platform/exceptions.h"

namespace vistrel {

void ReadBuffer::OpenReadBuffer(std::span<const uint8_t> file) {
    file_ = file;
    filePosition_ = 0;
    ResetReadBuffer();
}

void ReadBuffer::ResetReadBuffer() {
    remaining_ = 0;
    position_ = 0;
}

// With a 10000-byte file the second refill copies 1808 bytes and moves filePosition_ to 16384.
// Once those are taken remaining_ is 6384, so LogicalPosition gives 10000 and AtEnd turns true,
// although zeros are still buffered.
void ReadBuffer::FillReadBuffer() {
    buffer_.fill(0);
    if (filePosition_ < file_.size()) {
        const size_t available = file_.size() - static_cast<size_t>(filePosition_);
        std::memcpy(buffer_.data(), file_.data() + filePosition_, std::min(available, BufferSize));
    }
    filePosition_ += BufferSize;
    remaining_ = BufferSize;
    position_ = 0;
}

uint16_t ReadBuffer::ReadBufferedWord() {
    // Two statements fix the order of the reads; inside one expression the compiler could call
    // them either way round. The two bytes may lie on both sides of a refill.
    const uint8_t low = ReadBufferedByte();
    const uint8_t high = ReadBufferedByte();
    return static_cast<uint16_t>(low | (high << 8));
}

void ReadBuffer::ReadBlockAcrossRefills(uint8_t* dest, size_t count) {
    while (count > 0) {
        if (remaining_ == 0) {
            FillReadBuffer();
        }
        const size_t n = std::min<size_t>(count, remaining_);
        std::memcpy(dest, buffer_.data() + position_, n);
        dest += n;
        count -= n;
        position_ = static_cast<uint16_t>(position_ + n);
        remaining_ = static_cast<uint16_t>(remaining_ - n);
    }
}

void ReadBuffer::Seek(uint64_t filePosition) {
    filePosition_ = filePosition;
    ResetReadBuffer();
}

uint8_t SixBitToByte(uint8_t component) {
    // The product is computed as int, so 63 × 255 does not overflow: 32 gives 129 and 63 gives
    // 255. A component above 63 would wrap in the cast.
    return static_cast<uint8_t>(component * 255 / 63);
}

void PaletteTable::Clear() {
    entries_.fill(PaletteColor{});
}

void PaletteTable::MakeGreyTable() {
    for (size_t i = 0; i < entries_.size(); ++i) {
        const auto v = static_cast<uint8_t>(i * 63 / 255);
        entries_[i] = {v, v, v};
    }
}

void PaletteTable::Make332Table() {
    for (unsigned r = 0; r < 8; ++r) {
        for (unsigned g = 0; g < 8; ++g) {
            for (unsigned b = 0; b < 4; ++b) {
                // Each level is the top of its step: red and green run 7, 15 ... 63, blue 15, 31,
                // 47, 63. Entry 0 is therefore (7, 7, 15), not black.
                entries_[r * 32 + g * 4 + b] = {static_cast<uint8_t>((r + 1) * 8 - 1),
                                                static_cast<uint8_t>((g + 1) * 8 - 1),
                                                static_cast<uint8_t>((b + 1) * 16 - 1)};
            }
        }
    }
}

void PaletteTable::AssignTablePalette(TBitmap& bitmap) const {
    std::vector<TPaletteEntry> palette(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) {
        // The brightest component, 63, becomes 252 here, while SixBitToByte makes it 255.
        // ReadBitmapPalette's shift by 2 restores the same 6-bit value.
        palette[i] = {static_cast<uint8_t>(entries_[i].Red * 4),
                      static_cast<uint8_t>(entries_[i].Green * 4),
                      static_cast<uint8_t>(entries_[i].Blue * 4), 0};
    }
    bitmap.SetPalette(std::move(palette));
}

void PaletteTable::ReadBitmapPalette(const TBitmap& bitmap) {
    Clear();
    const std::vector<TPaletteEntry>& palette = bitmap.Palette();
    const size_t n = std::min(palette.size(), entries_.size());
    for (size_t i = 0; i < n; ++i) {
        entries_[i] = {static_cast<uint8_t>(palette[i].Red >> 2),
                       static_cast<uint8_t>(palette[i].Green >> 2),
                       static_cast<uint8_t>(palette[i].Blue >> 2)};
    }
}

// An 8-bit target receives palette indices unchanged; the table is consulted only for a 24-bit
// target, whose bytes are written blue, green, red. One-bit rows become plain black or white
// there, whatever entries 0 and 1 hold. The leftmost pixel sits in the highest bit or nibble, and
// dest needs width or 3 × width bytes.
void PaletteTable::ConvertLine(const uint8_t* source, uint8_t* dest, int sourceBits, int destBits,
                               size_t width) const {
    auto lookUp = [&](uint8_t* out, unsigned index) {
        out[0] = SixBitToByte(entries_[index].Blue);
        out[1] = SixBitToByte(entries_[index].Green);
        out[2] = SixBitToByte(entries_[index].Red);
    };
    auto bit = [&](size_t i) -> uint8_t { return (source[i / 8] >> (7 - i % 8)) & 1; };
    auto nibble = [&](size_t i) -> uint8_t {
        return (i % 2 == 0) ? (source[i / 2] >> 4) : (source[i / 2] & 0x0F);
    };
    if (destBits == 8) {
        switch (sourceBits) {
        case 1:
            for (size_t i = 0; i < width; ++i) {
                dest[i] = bit(i);
            }
            break;
        case 4:
            for (size_t i = 0; i < width; ++i) {
                dest[i] = nibble(i);
            }
            break;
        case 8:
            std::memcpy(dest, source, width);
            break;
        default:
            break;
        }
    } else if (destBits == 24) {
        switch (sourceBits) {
        case 1:
            for (size_t i = 0; i < width; ++i) {
                std::memset(dest + 3 * i, bit(i) ? 255 : 0, 3);
            }
            break;
        case 4:
            for (size_t i = 0; i < width; ++i) {
                lookUp(dest + 3 * i, nibble(i));
            }
            break;
        case 8:
            for (size_t i = 0; i < width; ++i) {
                lookUp(dest + 3 * i, source[i]);
            }
            break;
        case 24:
            std::memcpy(dest, source, width * 3);
            break;
        default:
            break;
        }
    }
}

void AssignMonoPalette(TBitmap& bitmap) {
    bitmap.SetPalette({{0, 0, 0, 0}, {255, 255, 255, 0}});
}

void FillBytes(uint8_t* dest, size_t count, uint8_t value) {
    std::memset(dest, value, count);
}

void CheckPictureSize(uint32_t width, uint32_t height) {
    // Multiplied in 64 bits, since 65536 × 65536 would wrap to 0 in 32 and pass the check.
    if (uint64_t{width} * height > TBitmap::MaxPixels) {
        throw EOutOfMemory("Das Bild ist zu groß.");
    }
}

TPixelFormat WriterPixelFormat(const TBitmap& bitmap) {
    const TPixelFormat format = bitmap.PixelFormat();
    return format == pfDevice ? BitsToPixelFormat(StorageBitsOf(pfDevice)) : format;
}

// The result refers either to bitmap or to the content of converted, so both must outlive its use.
// The caller's bitmap is never changed; the format conversion happens on the copy.
const TBitmap& WriterSource(const TBitmap& bitmap, bool indexedTarget,
                            std::optional<TBitmap>& converted) {
    switch (bitmap.PixelFormat()) {
    case pf1bit:
    case pf4bit:
    case pf8bit:
        return bitmap;
    case pfDevice:
    case pf24bit:
        if (!indexedTarget) {
            return bitmap;
        }
        break;
    default:
        break;
    }
    converted.emplace(bitmap);
    converted->SetPixelFormat(indexedTarget ? pf8bit : pf24bit);
    return *converted;
}

} // namespace vistrel
