#include "platform/graphics/icon.h"

#include <algorithm>
#include <set>

#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/bmp_codec.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/png_check.h"
#include "platform/little_endian.h"

namespace vistrel {

namespace {

constexpr const char* InvalidIcon = "Symbol ist ungültig";

[[noreturn]] void Invalid() {
    throw EInvalidGraphic(InvalidIcon);
}

// One directory entry, described by its picture's own header (the directory's size and
// colour fields are often 0 or wrong).
struct Entry {
    std::span<const uint8_t> Data;
    int32_t Width = 0;
    int32_t Height = 0;
    int Bits = 0;
    bool Png = false;

    bool Is32() const { return Width == 32 && Height == 32; }
    uint64_t Area() const { return static_cast<uint64_t>(Width) * static_cast<uint64_t>(Height); }
};

std::vector<Entry> ReadDirectory(std::span<const uint8_t> data) {
    if (data.size() < 6 || LittleEndian16(data.data()) != 0) {
        Invalid();
    }
    const uint16_t type = LittleEndian16(data.data() + 2); // 1 icon, 2 cursor
    const size_t count = LittleEndian16(data.data() + 4);
    if ((type != 1 && type != 2) || count == 0 || (data.size() - 6) / 16 < count) {
        Invalid();
    }
    std::vector<Entry> entries;
    for (size_t i = 0; i < count; ++i) {
        const size_t at = 6 + 16 * i;
        const size_t size = LittleEndian32(data.data() + at + 8);
        const size_t offset = LittleEndian32(data.data() + at + 12);
        if (size == 0 || offset >= data.size()) {
            continue;
        }
        Entry e;
        e.Data = data.subspan(offset, std::min(size, data.size() - offset));
        if (IsPNG(e.Data)) {
            const auto png = PeekPNGHeader(e.Data);
            if (!png) {
                continue;
            }
            e = Entry{e.Data, png->Width, png->Height, png->BitsPerPixel, true};
        } else {
            const auto dib = PeekDIBHeader(e.Data);
            if (!dib) {
                continue;
            }
            e = Entry{e.Data, dib->Width, dib->Height / 2, dib->BitCount, false};
        }
        if (e.Width > 0 && e.Height > 0) {
            entries.push_back(e);
        }
    }
    return entries;
}

// The entry an icon shows comes first: a 32 × 32 entry with the most colours, else the
// largest (with the most colours among equal sizes); the rest follow in the same order, as
// stand-ins for an entry that cannot be decoded.
bool ShownBefore(const Entry& a, const Entry& b) {
    if (a.Is32() != b.Is32()) {
        return a.Is32();
    }
    if (!a.Is32() && a.Area() != b.Area()) {
        return a.Area() > b.Area();
    }
    return a.Bits > b.Bits;
}

TBGRAImage DecodeBitmapEntry(std::span<const uint8_t> dib) {
    TBitmap colors;
    const size_t maskOffset = ReadIconDIB(dib, colors);
    const int32_t w = colors.Width();
    const int32_t h = colors.Height();
    if (w == 0 || h == 0) {
        Invalid();
    }
    TBGRAImage image{w, h, ByteBuffer(static_cast<size_t>(w) * h * 4)};
    // 32-bit entries carry alpha in the fourth byte; where it is all 0, the mask counts.
    bool hasAlpha = false;
    if (colors.PixelFormat() == pf32bit) {
        for (int32_t y = 0; y < h && !hasAlpha; ++y) {
            const uint8_t* s = colors.ScanLine(y);
            for (int32_t x = 0; x < w && !hasAlpha; ++x) {
                hasAlpha = s[4 * x + 3] != 0;
            }
        }
    }
    // The AND mask: 1 bit per pixel, bottom-up rows of 4-byte multiples; 1 is transparent.
    // A mask cut short leaves the rest opaque.
    const size_t maskStride = (static_cast<size_t>(w) + 31) / 32 * 4;
    for (int32_t y = 0; y < h; ++y) {
        uint8_t* p = &image.Pixels[static_cast<size_t>(y) * w * 4];
        colors.ReadRowBGRX(y, p);
        const uint8_t* s = colors.ScanLine(y);
        const size_t maskRow = maskOffset + static_cast<size_t>(h - 1 - y) * maskStride;
        const bool maskPresent =
            maskOffset <= dib.size() && (dib.size() - maskOffset) / maskStride > size_t(h - 1 - y);
        for (int32_t x = 0; x < w; ++x, p += 4) {
            if (hasAlpha) {
                p[3] = s[4 * x + 3];
            } else if (maskPresent && ((dib[maskRow + x / 8] >> (7 - x % 8)) & 1)) {
                p[0] = p[1] = p[2] = p[3] = 0;
            } else {
                p[3] = 255;
            }
        }
    }
    return image;
}

} // namespace

TBGRAImage ReadICO(std::span<const uint8_t> data) {
    std::vector<Entry> entries = ReadDirectory(data);
    std::stable_sort(entries.begin(), entries.end(), ShownBefore);
    // Many entries may point at the same data: each place is decoded once. A picture too
    // large for its data or for memory ends the search; the others would be tried in vain,
    // or take as long.
    std::set<const uint8_t*> tried;
    for (const Entry& e : entries) {
        if (!tried.insert(e.Data.data()).second) {
            continue;
        }
        try {
            return e.Png ? DecodePNG(e.Data, InvalidIcon) : DecodeBitmapEntry(e.Data);
        } catch (const EPictureTooLarge&) {
            break;
        } catch (const EInvalidGraphic&) {
            // try the next entry
        }
    }
    Invalid();
}

TIcon::TIcon() {
    Transparent = true;
}

std::unique_ptr<TGraphic> TIcon::Clone() const {
    return std::make_unique<TIcon>(*this);
}

void TIcon::Assign(const TGraphic& source) {
    if (const auto* icon = dynamic_cast<const TIcon*>(&source)) {
        file_ = icon->file_;
        image_ = icon->image_;
        return;
    }
    TGraphic::Assign(source);
}

void TIcon::Draw(TCanvas& canvas, const TRect& rect) const {
    if (image_) {
        canvas.AlphaBlend(rect, image_->Pixels, image_->Width, image_->Height);
    }
}

void TIcon::SetWidth(int32_t value) {
    RefuseResize(GetWidth(), value, "Die Größe eines Symbols kann nicht geändert werden");
}

void TIcon::SetHeight(int32_t value) {
    RefuseResize(GetHeight(), value, "Die Größe eines Symbols kann nicht geändert werden");
}

void TIcon::LoadFromStream(std::span<const uint8_t> data) {
    auto image = std::make_shared<const TBGRAImage>(ReadICO(data));
    file_ = std::make_shared<const std::vector<uint8_t>>(data.begin(), data.end());
    image_ = std::move(image);
}

void TIcon::SaveToStream(std::vector<uint8_t>& out) const {
    if (!file_) {
        Invalid();
    }
    out.insert(out.end(), file_->begin(), file_->end());
}

} // namespace vistrel
