#pragma once
// The bitmap class of the class library: DIB-like rows (top row first here, each row
// 4-byte aligned), the class library's pixel formats and a palette of up to 256 entries.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/byte_buffer.h"
#include "platform/graphics/graphic.h"

namespace vistrel {

enum TPixelFormat {
    pfDevice,
    pf1bit,
    pf4bit,
    pf8bit,
    pf15bit,
    pf16bit,
    pf24bit,
    pf32bit,
    pfCustom
};

class TBitmap;

// The bits per pixel of a bitmap's format: a device bitmap has the screen's depth (24
// here), pf1bit ... pf32bit 1, 4, 8, 15, 16, 24 or 32, a custom format 0.
int GetBitmapBitsPerPixel(const TBitmap& bitmap);

struct TPaletteEntry {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    uint8_t Flags = 0;
    friend bool operator==(const TPaletteEntry&, const TPaletteEntry&) = default;
};

// Bits one pixel takes in a row of the format: the device format means 24 bits here;
// 15 bits are 5-5-5 in a 16-bit word, 16 bits 5-6-5; 32 bits are B,G,R and a fourth byte;
// a custom format is stored like 32 bits.
int StorageBitsOf(TPixelFormat format);
// The 4-byte aligned size of a row; raises EOutOfMemory on overflow.
size_t RowBytesOf(TPixelFormat format, int32_t width);
// The format of a bit count: 1, 4, 8, 15, 16, 24, 32; every other count gives pfCustom.
TPixelFormat BitsToPixelFormat(int bits);

class TCanvas;

class TBitmap : public TGraphic {
public:
    // The most pixels a bitmap may hold; larger sizes raise EOutOfMemory.
    static constexpr uint64_t MaxPixels = uint64_t{1} << 28;

    TBitmap();
    TBitmap(const TBitmap& other);
    TBitmap& operator=(const TBitmap& other);
    // Take over the pixels without copying them and leave the source empty; each bitmap
    // keeps its own canvas.
    TBitmap(TBitmap&& other) noexcept;
    TBitmap& operator=(TBitmap&& other) noexcept;
    ~TBitmap() override;

    std::unique_ptr<TGraphic> Clone() const override;
    // A bitmap source is copied with its format and palette; any other graphic is
    // drawn into a 24-bit bitmap of its size on white.
    void Assign(const TGraphic& source) override;
    // The plain stretch: nearest pixel, as the class library's StretchDraw of a bitmap.
    void Draw(TCanvas& canvas, const TRect& rect) const override;
    bool GetEmpty() const override { return width_ == 0 || height_ == 0; }
    int32_t GetWidth() const override { return width_; }
    int32_t GetHeight() const override { return height_; }
    void SetWidth(int32_t value) override { SetSize(value, height_); }
    void SetHeight(int32_t value) override { SetSize(width_, value); }
    // BMP files.
    void LoadFromStream(std::span<const uint8_t> data) override;
    void SaveToStream(std::vector<uint8_t>& out) const override;
    const char* ClassName() const override { return "TBitmap"; }

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    // Keeps the top-left content; new pixels are white. Negative sizes count as 0.
    void SetSize(int32_t width, int32_t height);
    // The size in the current format with rows that are not set, nothing kept: for a caller
    // that writes every byte of every row (padding included) before anything reads them,
    // such as a decoder. Raises EOutOfMemory as SetSize does.
    void SetSizeForOverwrite(int32_t width, int32_t height);

    TPixelFormat PixelFormat() const { return format_; }
    // Converts the pixels. Indexed formats without a palette get the class library's
    // default one (black and white, the 16 standard colours, a 256-colour halftone).
    void SetPixelFormat(TPixelFormat format);
    int StorageBits() const { return StorageBitsOf(format_); }
    size_t RowBytes() const { return rowBytes_; }

    // Row 0 is the top row. Raises EInvalidGraphic for a row outside the bitmap.
    uint8_t* ScanLine(int32_t row);
    const uint8_t* ScanLine(int32_t row) const;

    const std::vector<TPaletteEntry>& Palette() const { return palette_; }
    void SetPalette(std::vector<TPaletteEntry> palette);

    // Pixels as colours, whatever the format (outside the bitmap: get gives clBlack,
    // set does nothing).
    TColor GetPixel(int32_t x, int32_t y) const;
    void SetPixel(int32_t x, int32_t y, TColor color);
    // A row as B,G,R,X bytes (4 per pixel), and back; the fourth byte is written as 0.
    void ReadRowBGRX(int32_t row, uint8_t* out) const;
    void WriteRowBGRX(int32_t row, const uint8_t* in);
    // The palette index nearest to a colour (0 without a palette).
    uint8_t NearestPaletteIndex(uint8_t r, uint8_t g, uint8_t b) const;

    TCanvas& Canvas();

private:
    // Every byte of the new pixels is fill; without one they are not set.
    void Allocate(int32_t width, int32_t height, TPixelFormat format,
                  std::optional<uint8_t> fill = uint8_t{0});
    // Makes freshly allocated pixels white (for direct colours allocated as 0xFF bytes).
    void FillWhite();

    int32_t width_ = 0;
    int32_t height_ = 0;
    TPixelFormat format_ = pfDevice;
    size_t rowBytes_ = 0;
    std::vector<TPaletteEntry> palette_;
    ByteBuffer pixels_;
    std::unique_ptr<TCanvas> canvas_;
};

// The class library's default palettes.
std::vector<TPaletteEntry> MonochromePalette();
std::vector<TPaletteEntry> StandardColorsPalette();
std::vector<TPaletteEntry> HalftonePalette();

} // namespace vistrel
