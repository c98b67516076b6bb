/*
 * Stores pixels in the formats of TPixelFormat and converts between them by way of rows of B,G,R,X
 * bytes. ReadRowBGRX decodes a stored row and EncodeRow writes one, so a format change is a decode
 * and an encode for each row. Width, height, format, row size and pixel buffer have to agree;
 * Allocate sets them together, and ScanLine derives its addresses from them. Indexed formats also
 * depend on the palette, which must be in place before colours are encoded. Operations that may
 * run out of memory move the old bitmap aside and put it back on failure, except
 * SetSizeForOverwrite, which gives it up first.
 */
#include "platform/graphics/bitmap.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <utility>

#include "platform/exceptions.h"
#include "platform/graphics/bmp_codec.h"
#include "platform/graphics/canvas.h"
#include "platform/little_endian.h"

namespace vistrel {

namespace {

// Repeats the top bits in the low ones so that the range reaches both 0 and 255: 31 becomes 248 |
// 7 = 255 and 16 becomes 128 | 4 = 132. A shift alone would turn white into 248.
uint8_t Expand5(unsigned v) {
    return static_cast<uint8_t>((v << 3) | (v >> 2));
}
// The same for the six green bits of 5-6-5: 63 becomes 252 | 3 = 255.
uint8_t Expand6(unsigned v) {
    return static_cast<uint8_t>((v << 2) | (v >> 4));
}

bool IsIndexed(TPixelFormat f) {
    return f == pf1bit || f == pf4bit || f == pf8bit;
}

std::vector<TPaletteEntry> DefaultPaletteFor(TPixelFormat f) {
    switch (f) {
    case pf1bit:
        return MonochromePalette();
    case pf4bit:
        return StandardColorsPalette();
    case pf8bit:
        return HalftonePalette();
    default:
        return {};
    }
}

// Remembers the palette index chosen for each colour while a bitmap is converted.
class NearestIndexCache {
public:
    // Holds a reference, so the bitmap must outlive the cache, and its palette must not change
    // meanwhile or remembered indices would go stale.
    explicit NearestIndexCache(const TBitmap& bitmap) : bitmap_(bitmap) {}
    uint8_t Get(uint8_t r, uint8_t g, uint8_t b) {
        // One byte for each channel, so different colours never share a key: r=1, g=2, b=3 gives
        // 0x030201.
        const uint32_t key = r | (g << 8) | (b << 16);
        auto it = cache_.find(key);
        if (it != cache_.end()) {
            return it->second;
        }
        const uint8_t index = bitmap_.NearestPaletteIndex(r, g, b);
        cache_.emplace(key, index);
        return index;
    }

private:
    const TBitmap& bitmap_;
    std::unordered_map<uint32_t, uint8_t> cache_;
};

// Writes one row in the bitmap's format from 4 bytes per pixel in B,G,R,X order; row must have
// RowBytes() bytes. Only the 1-bit and 4-bit cases touch the padding at the row's end, the others
// leave it as it was.
void EncodeRow(TBitmap& bitmap, uint8_t* row, const uint8_t* bgrx, NearestIndexCache& cache) {
    const int32_t w = bitmap.Width();
    switch (bitmap.PixelFormat()) {
    case pf1bit:
        // The pixels below are merged in with |=, so bits left from earlier content have to go
        // first.
        std::memset(row, 0, bitmap.RowBytes());
        for (int32_t x = 0; x < w; ++x) {
            const uint8_t* p = bgrx + 4 * x;
            if (cache.Get(p[2], p[1], p[0]) & 1) {
                // The leftmost pixel is the highest bit: x = 10 lands in byte 1 with the mask 0x80
                // >> 2 = 0x20.
                row[x >> 3] |= static_cast<uint8_t>(0x80 >> (x & 7));
            }
        }
        break;
    case pf4bit:
        std::memset(row, 0, bitmap.RowBytes());
        for (int32_t x = 0; x < w; ++x) {
            const uint8_t* p = bgrx + 4 * x;
            const uint8_t index = cache.Get(p[2], p[1], p[0]) & 0x0F;
            // Even columns take the high half of the byte, odd ones the low half: x = 4 and x = 5
            // share byte 2.
            row[x >> 1] |= static_cast<uint8_t>((x & 1) ? index : index << 4);
        }
        break;
    case pf8bit:
        for (int32_t x = 0; x < w; ++x) {
            const uint8_t* p = bgrx + 4 * x;
            row[x] = cache.Get(p[2], p[1], p[0]);
        }
        break;
    case pf15bit:
        for (int32_t x = 0; x < w; ++x) {
            const uint8_t* p = bgrx + 4 * x;
            // Blue is lowest and red highest: pure red gives 31 << 10 = 0x7C00, stored low byte
            // first as 00 7C. White gives 0x7FFF, the top bit staying clear.
            const unsigned v = (p[0] >> 3) | ((p[1] >> 3) << 5) | ((p[2] >> 3) << 10);
            row[2 * x] = static_cast<uint8_t>(v);
            row[2 * x + 1] = static_cast<uint8_t>(v >> 8);
        }
        break;
    case pf16bit:
        for (int32_t x = 0; x < w; ++x) {
            const uint8_t* p = bgrx + 4 * x;
            // Green keeps six bits here, which moves red up to bit 11: pure green gives 63 << 5 =
            // 0x07E0.
            const unsigned v = (p[0] >> 3) | ((p[1] >> 2) << 5) | ((p[2] >> 3) << 11);
            row[2 * x] = static_cast<uint8_t>(v);
            row[2 * x + 1] = static_cast<uint8_t>(v >> 8);
        }
        break;
    case pfDevice:
    case pf24bit:
        for (int32_t x = 0; x < w; ++x) {
            std::memcpy(row + 3 * x, bgrx + 4 * x, 3);
        }
        break;
    case pf32bit:
    case pfCustom:
        for (int32_t x = 0; x < w; ++x) {
            std::memcpy(row + 4 * x, bgrx + 4 * x, 3);
            row[4 * x + 3] = 0;
        }
        break;
    }
}

} // namespace

int StorageBitsOf(TPixelFormat format) {
    switch (format) {
    case pf1bit:
        return 1;
    case pf4bit:
        return 4;
    case pf8bit:
        return 8;
    case pf15bit:
    case pf16bit:
        return 16;
    case pfDevice:
    case pf24bit:
        return 24;
    case pf32bit:
    case pfCustom:
        return 32;
    }
    // Reached only by a value that is none of the enumerators.
    return 24;
}

int GetBitmapBitsPerPixel(const TBitmap& bitmap) {
    // Storage differs from the format's own depth only for 5-5-5 pixels and custom
    // formats; a device bitmap is stored at the screen's depth.
    switch (bitmap.PixelFormat()) {
    case pf15bit:
        return 15;
    case pfCustom:
        return 0;
    default:
        return StorageBitsOf(bitmap.PixelFormat());
    }
}

size_t RowBytesOf(TPixelFormat format, int32_t width) {
    if (width <= 0) {
        // Spares the unsigned arithmetic below a negative width, which would turn into a huge
        // number.
        return 0;
    }
    const uint64_t bits =
        static_cast<uint64_t>(width) * static_cast<uint64_t>(StorageBitsOf(format));
    // Rounds up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // words, so 16 bytes, one of them padding.
    const uint64_t bytes = ((bits + 31) / 32) * 4;
    // Matters where size_t has 32 bits; with 64 bits no int32_t width comes near the limit.
    if (bytes > std::numeric_limits<size_t>::max() / 2) {
        throw EOutOfMemory();
    }
    return static_cast<size_t>(bytes);
}

TPixelFormat BitsToPixelFormat(int bits) {
    switch (bits) {
    case 1:
        return pf1bit;
    case 4:
        return pf4bit;
    case 8:
        return pf8bit;
    case 15:
        return pf15bit;
    case 16:
        return pf16bit;
    case 24:
        return pf24bit;
    case 32:
        return pf32bit;
    default:
        return pfCustom;
    }
}

std::vector<TPaletteEntry> MonochromePalette() {
    return {{0, 0, 0, 0}, {255, 255, 255, 0}};
}

std::vector<TPaletteEntry> StandardColorsPalette() {
    return {{0, 0, 0, 0},       {128, 0, 0, 0},   {0, 128, 0, 0},   {128, 128, 0, 0},
            {0, 0, 128, 0},     {128, 0, 128, 0}, {0, 128, 128, 0}, {192, 192, 192, 0},
            {128, 128, 128, 0}, {255, 0, 0, 0},   {0, 255, 0, 0},   {255, 255, 0, 0},
            {0, 0, 255, 0},     {255, 0, 255, 0}, {0, 255, 255, 0}, {255, 255, 255, 0}};
}

// Exactly 256 entries: the 16 standard colours, a 6 x 6 x 6 cube with steps of 51 (216 entries)
// and 24 greys. Colours found in both the standard set and the cube, such as black, resolve to the
// lower index, because NearestPaletteIndex keeps the first match.
std::vector<TPaletteEntry> HalftonePalette() {
    std::vector<TPaletteEntry> p = StandardColorsPalette();
    for (int r = 0; r < 6; ++r) {
        for (int g = 0; g < 6; ++g) {
            for (int b = 0; b < 6; ++b) {
                p.push_back({static_cast<uint8_t>(r * 51), static_cast<uint8_t>(g * 51),
                             static_cast<uint8_t>(b * 51), 0});
            }
        }
    }
    // Greys between the cube's steps fill the rest.
    for (int i = 1; p.size() < 256; ++i) {
        // i runs from 1 to 24 and gives 10, 20, 30 and so on up to 244; black and white are in the
        // palette already.
        const auto v = static_cast<uint8_t>(i * 255 / 25);
        p.push_back({v, v, v, 0});
    }
    return p;
}

TBitmap::TBitmap() = default;

// The canvas is left out on purpose of ownership: it is bound to one bitmap, and the copy makes
// its own when Canvas() is first called.
TBitmap::TBitmap(const TBitmap& other)
    : TGraphic(other), width_(other.width_), height_(other.height_), format_(other.format_),
      rowBytes_(other.rowBytes_), palette_(other.palette_), pixels_(other.pixels_) {}

TBitmap& TBitmap::operator=(const TBitmap& other) {
    if (this != &other) {
        TGraphic::operator=(other);
        width_ = other.width_;
        height_ = other.height_;
        format_ = other.format_;
        rowBytes_ = other.rowBytes_;
        palette_ = other.palette_;
        pixels_ = other.pixels_;
    }
    return *this;
}

// The members start from their defaults and then go through the move assignment, which keeps the
// rules for emptying the source in one place.
TBitmap::TBitmap(TBitmap&& other) noexcept : TGraphic(other) {
    *this = std::move(other);
}

TBitmap& TBitmap::operator=(TBitmap&& other) noexcept {
    if (this != &other) {
        TGraphic::operator=(other);
        // The sizes of the source go to 0 along with its pixels, so that ScanLine on it throws
        // instead of pointing into memory it no longer owns. Its format stays.
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        format_ = other.format_;
        rowBytes_ = std::exchange(other.rowBytes_, 0);
        palette_ = std::move(other.palette_);
        // A vector that was moved from holds unspecified content, so it is emptied explicitly.
        other.palette_.clear();
        pixels_ = std::move(other.pixels_);
    }
    return *this;
}

TBitmap::~TBitmap() = default;

std::unique_ptr<TGraphic> TBitmap::Clone() const {
    return std::make_unique<TBitmap>(*this);
}

void TBitmap::Assign(const TGraphic& source) {
    if (const auto* bitmap = dynamic_cast<const TBitmap*>(&source)) {
        TBitmap::operator=(*bitmap);
        return;
    }
    TBitmap drawn;
    // The format is set while the bitmap has no pixels, so nothing is converted; SetSize then
    // supplies the white ground for the drawing.
    drawn.SetPixelFormat(pf24bit);
    drawn.SetSize(source.GetWidth(), source.GetHeight());
    drawn.Canvas().Draw(0, 0, source);
    // This bitmap changes only after the drawing has succeeded.
    TBitmap::operator=(drawn);
}

void TBitmap::Draw(TCanvas& canvas, const TRect& rect) const {
    if (GetEmpty()) {
        return;
    }
    canvas.CopyRect(rect, *this, Rect(0, 0, width_, height_));
}

void TBitmap::LoadFromStream(std::span<const uint8_t> data) {
    TBitmap loaded;
    // Decoding goes into a separate bitmap, so an exception from ReadBMP leaves this one as it
    // was.
    ReadBMP(data, loaded);
    // Keep what a derived class adds (its flags); take pixels, format and palette.
    TBitmap::operator=(std::move(loaded));
}

void TBitmap::SaveToStream(std::vector<uint8_t>& out) const {
    WriteBMP(*this, out);
}

// Gets the memory first and sets the members last: if it throws, size, format and pixels are still
// the old ones and agree with each other. The palette is the caller's business.
void TBitmap::Allocate(int32_t width, int32_t height, TPixelFormat format,
                       std::optional<uint8_t> fill) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // Multiplied in 64 bits, since two int32_t sizes can overflow 32. 16384 x 16384 is exactly
    // MaxPixels and passes; one more row throws. A size with one side 0 passes however long the
    // other is.
    const uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    if (pixels > MaxPixels) {
        throw EOutOfMemory("Das Bild ist zu groß.");
    }
    const size_t rowBytes = RowBytesOf(format, width);
    try {
        const size_t bytes = rowBytes * static_cast<size_t>(height);
        pixels_ = fill ? ByteBuffer(bytes, *fill) : ByteBuffer(bytes);
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory();
    }
    width_ = width;
    height_ = height;
    format_ = format;
    rowBytes_ = rowBytes;
}

void TBitmap::FillWhite() {
    if (!IsIndexed(format_)) {
        // Allocated as 0xFF bytes already.
        if (StorageBits() == 32) {
            // The fourth byte of each pixel goes back to 0, the value the other writers of 32-bit
            // pixels store there.
            for (size_t i = 3; i < pixels_.size(); i += 4) {
                pixels_[i] = 0;
            }
        }
        if (format_ == pf15bit) {
            // The odd bytes are the high ones of the little-endian words, so 0xFFFF becomes
            // 0x7FFF, white in 5-5-5 with the unused bit clear.
            for (size_t i = 1; i < pixels_.size(); i += 2) {
                pixels_[i] = 0x7F;
            }
        }
        return;
    }
    // Without this, a bitmap of height 0 would make ScanLine(0) throw.
    if (height_ == 0 || width_ == 0) {
        return;
    }
    // Every row is the same: look the colour up once.
    std::vector<uint8_t> white(static_cast<size_t>(width_) * 4, 0xFF);
    WriteRowBGRX(0, white.data());
    for (int32_t y = 1; y < height_; ++y) {
        std::memcpy(ScanLine(y), ScanLine(0), rowBytes_);
    }
}

void TBitmap::SetSize(int32_t width, int32_t height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) {
        return;
    }
    // The palette has to exist before FillWhite looks up white; with an empty one the lookup would
    // give index 0. The default set here moves into old and comes back from there.
    if (IsIndexed(format_) && palette_.empty()) {
        palette_ = DefaultPaletteFor(format_);
    }
    // The old pixels move aside rather than being copied: only the kept corner is copied.
    TBitmap old(std::move(*this));
    format_ = old.format_;
    palette_ = old.palette_;
    // Direct-colour pixels come white from the allocation; the rest FillWhite finishes.
    try {
        Allocate(width, height, format_, IsIndexed(format_) ? 0 : 0xFF);
    } catch (...) {
        *this = std::move(old);
        throw;
    }
    FillWhite();
    const int32_t w = std::min(width_, old.width_);
    const int32_t h = std::min(height_, old.height_);
    // The kept corner is the overlap of both sizes: going from 4 x 4 to 6 x 2 keeps 4 x 2 pixels
    // and leaves the two columns on the right white.
    if (w > 0 && h > 0) {
        Canvas().CopyFrom(old, Rect(0, 0, w, h), TPoint{0, 0});
    }
}

// Old and new pixels are never held at the same time, which halves the peak for large pictures of
// equal size. Unlike SetSize it has no shortcut for an unchanged size: the content is dropped in
// that case too.
void TBitmap::SetSizeForOverwrite(int32_t width, int32_t height) {
    if (IsIndexed(format_) && palette_.empty()) {
        palette_ = DefaultPaletteFor(format_);
    }
    // The old pixels go first; a size that cannot be had leaves an empty bitmap.
    pixels_ = ByteBuffer();
    width_ = 0;
    height_ = 0;
    rowBytes_ = 0;
    Allocate(width, height, format_, std::nullopt);
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
    if (format == format_) {
        return;
    }
    // A device bitmap is stored as 24 bits: only the name changes.
    if ((format == pfDevice && format_ == pf24bit) || (format == pf24bit && format_ == pfDevice)) {
        format_ = format;
        return;
    }
    TBitmap old(std::move(*this));
    format_ = old.format_;
    std::vector<TPaletteEntry> palette =
        IsIndexed(format) ? DefaultPaletteFor(format) : std::vector<TPaletteEntry>{};
    // An indexed picture keeps its own palette when it goes to a larger indexed format.
    if (IsIndexed(format) && IsIndexed(old.format_) && !old.palette_.empty() &&
        StorageBitsOf(format) >= StorageBitsOf(old.format_)) {
        palette = old.palette_;
    }
    try {
        Allocate(old.width_, old.height_, format);
    } catch (...) {
        *this = std::move(old);
        throw;
    }
    // Must come before the loop: EncodeRow searches this palette for each new colour.
    palette_ = std::move(palette);
    // A picture without pixels may still be millions of pixels wide or tall: nothing to do.
    if (GetEmpty()) {
        return;
    }
    std::vector<uint8_t> row(static_cast<size_t>(width_) * 4);
    // One cache serves the whole picture, so a colour is searched in the palette once rather than
    // for each pixel.
    NearestIndexCache cache(*this);
    for (int32_t y = 0; y < height_; ++y) {
        old.ReadRowBGRX(y, row.data());
        EncodeRow(*this, ScanLine(y), row.data(), cache);
    }
}

// The row accessors rely on this check. An empty bitmap of height 0 has no valid row, so even row
// 0 throws there.
uint8_t* TBitmap::ScanLine(int32_t row) {
    if (row < 0 || row >= height_) {
        throw EInvalidGraphic("Bereichsüberschreitung bei Zeilenindex");
    }
    return pixels_.data() + static_cast<size_t>(row) * rowBytes_;
}

const uint8_t* TBitmap::ScanLine(int32_t row) const {
    // The cast is harmless because the other overload modifies nothing; the result becomes const
    // again on return.
    return const_cast<TBitmap*>(this)->ScanLine(row);
}

// Entries past 256 are dropped, as an index is one byte at most. The pixels are not recoded:
// stored indices show the new colours from now on.
void TBitmap::SetPalette(std::vector<TPaletteEntry> palette) {
    if (palette.size() > 256) {
        palette.resize(256);
    }
    palette_ = std::move(palette);
}

// out needs 4 * Width() bytes. The fourth byte of each pixel is written as 0 in every format, so
// callers get no leftovers from storage.
void TBitmap::ReadRowBGRX(int32_t row, uint8_t* out) const {
    const uint8_t* s = ScanLine(row);
    auto fromPalette = [&](int32_t x, unsigned index) {
        uint8_t* p = out + 4 * x;
        // Pixels may hold indices the palette does not have, for example after a shorter one was
        // set; they read as black.
        if (index < palette_.size()) {
            p[0] = palette_[index].Blue;
            p[1] = palette_[index].Green;
            p[2] = palette_[index].Red;
        } else {
            p[0] = p[1] = p[2] = 0;
        }
        p[3] = 0;
    };
    switch (format_) {
    case pf1bit:
        for (int32_t x = 0; x < width_; ++x) {
            // Mirrors EncodeRow: x = 10 reads byte 1 and shifts by 5, the bit that the mask 0x20
            // set.
            fromPalette(x, (s[x >> 3] >> (7 - (x & 7))) & 1);
        }
        break;
    case pf4bit:
        for (int32_t x = 0; x < width_; ++x) {
            fromPalette(x, (x & 1) ? (s[x >> 1] & 0x0F) : (s[x >> 1] >> 4));
        }
        break;
    case pf8bit:
        for (int32_t x = 0; x < width_; ++x) {
            fromPalette(x, s[x]);
        }
        break;
    case pf15bit:
        for (int32_t x = 0; x < width_; ++x) {
            const unsigned v = LittleEndian16(s + 2 * x);
            out[4 * x] = Expand5(v & 31);
            out[4 * x + 1] = Expand5((v >> 5) & 31);
            out[4 * x + 2] = Expand5((v >> 10) & 31);
            out[4 * x + 3] = 0;
        }
        break;
    case pf16bit:
        for (int32_t x = 0; x < width_; ++x) {
            const unsigned v = LittleEndian16(s + 2 * x);
            out[4 * x] = Expand5(v & 31);
            out[4 * x + 1] = Expand6((v >> 5) & 63);
            out[4 * x + 2] = Expand5((v >> 11) & 31);
            out[4 * x + 3] = 0;
        }
        break;
    case pfDevice:
    case pf24bit:
        for (int32_t x = 0; x < width_; ++x) {
            std::memcpy(out + 4 * x, s + 3 * x, 3);
            out[4 * x + 3] = 0;
        }
        break;
    case pf32bit:
    case pfCustom:
        for (int32_t x = 0; x < width_; ++x) {
            std::memcpy(out + 4 * x, s + 4 * x, 3);
            out[4 * x + 3] = 0;
        }
        break;
    }
}

void TBitmap::WriteRowBGRX(int32_t row, const uint8_t* in) {
    // Made anew for each call, since the palette may change between calls. Converting many rows
    // this way repeats the searches that SetPixelFormat saves.
    NearestIndexCache cache(*this);
    EncodeRow(*this, ScanLine(row), in, cache);
}

// Smallest squared distance over the three channels, at most 3 * 255 * 255 = 195075, so int is
// enough. The strict comparison lets the lowest index win a tie.
uint8_t TBitmap::NearestPaletteIndex(uint8_t r, uint8_t g, uint8_t b) const {
    uint8_t best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (size_t i = 0; i < palette_.size(); ++i) {
        const int dr = palette_[i].Red - r;
        const int dg = palette_[i].Green - g;
        const int db = palette_[i].Blue - b;
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<uint8_t>(i);
            // An exact match cannot be beaten, so the search ends here.
            if (d == 0) {
                break;
            }
        }
    }
    return best;
}

TColor TBitmap::GetPixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return clBlack;
    }
    const uint8_t* s = ScanLine(y);
    auto fromPalette = [&](unsigned index) {
        return index < palette_.size()
                   ? RGBColor(palette_[index].Red, palette_[index].Green, palette_[index].Blue)
                   : clBlack;
    };
    switch (format_) {
    case pf1bit:
        return fromPalette((s[x >> 3] >> (7 - (x & 7))) & 1);
    case pf4bit:
        return fromPalette((x & 1) ? (s[x >> 1] & 0x0F) : (s[x >> 1] >> 4));
    case pf8bit:
        return fromPalette(s[x]);
    case pfDevice:
    case pf24bit:
        return RGBColor(s[3 * x + 2], s[3 * x + 1], s[3 * x]);
    case pf32bit:
    case pfCustom:
        return RGBColor(s[4 * x + 2], s[4 * x + 1], s[4 * x]);
    case pf15bit:
    case pf16bit:
        break;
    }
    // 15-bit and 16-bit pixels go through the row decoder, which costs a whole row for one pixel;
    // loops over many pixels do better with ReadRowBGRX.
    std::vector<uint8_t> row(static_cast<size_t>(width_) * 4);
    ReadRowBGRX(y, row.data());
    return RGBColor(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
}

void TBitmap::SetPixel(int32_t x, int32_t y, TColor color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    uint8_t* s = ScanLine(y);
    const uint8_t r = GetRValue(color);
    const uint8_t g = GetGValue(color);
    const uint8_t b = GetBValue(color);
    switch (format_) {
    case pfDevice:
    case pf24bit:
        s[3 * x] = b;
        s[3 * x + 1] = g;
        s[3 * x + 2] = r;
        return;
    case pf32bit:
    case pfCustom:
        s[4 * x] = b;
        s[4 * x + 1] = g;
        s[4 * x + 2] = r;
        s[4 * x + 3] = 0;
        return;
    case pf8bit:
        s[x] = NearestPaletteIndex(r, g, b);
        return;
    default:
        break;
    }
    // The remaining formats decode the row, change one pixel and encode it again. For 15 and 16
    // bits the neighbours survive exactly: 16 expands to 132, and 132 >> 3 is 16 again.
    std::vector<uint8_t> row(static_cast<size_t>(width_) * 4);
    ReadRowBGRX(y, row.data());
    row[4 * x] = b;
    row[4 * x + 1] = g;
    row[4 * x + 2] = r;
    WriteRowBGRX(y, row.data());
}

TCanvas& TBitmap::Canvas() {
    // Created on first use and bound to this object. Assigning, moving and resizing leave canvas_
    // alone, so the reference stays good for the life of the bitmap.
    if (!canvas_) {
        canvas_ = std::make_unique<TCanvas>(*this);
    }
    return *canvas_;
}

} // namespace vistrel
