/*
 * Fills, frames, copies, stretches and blends rectangles on the canvas's target bitmap. The
 * rectangle operations clip to the target first and then work row by row: 24- and 32-bit rows are
 * mostly written in place, while other formats go through a B,G,R,X copy of the row that is
 * written back. Stretches choose source pixels from the unclipped rectangle, so clipping does not
 * shift the picture. Rectangle is built from FillRect, CopyFrom falls back on CopyRect, and Draw
 * and StretchDraw leave the work to the graphic.
 */
#include "platform/graphics/canvas.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/graphics/bitmap.h"

namespace vistrel {

namespace {

// Clips a destination rectangle to the bitmap; returns false when nothing is left.
bool ClipTo(const TBitmap& bitmap, TRect& r) {
    // A rectangle wholly outside, or one with its edges reversed, ends with Left >= Right or Top
    // >= Bottom and gives false, so callers can pass such rectangles without a check of their own.
    r.Left = std::max(r.Left, 0);
    r.Top = std::max(r.Top, 0);
    r.Right = std::min(r.Right, bitmap.Width());
    r.Bottom = std::min(r.Bottom, bitmap.Height());
    return r.Left < r.Right && r.Top < r.Bottom;
}

// Tells whether pixels can be copied as bytes. 16 storage bits may be 5-5-5 or 5-6-5, so the
// formats must match, and 8-bit indices mean the same just with equal palettes. At 1 and 4 bits
// several pixels share a byte, so a copy could not start at an arbitrary column.
bool SameRowLayout(const TBitmap& a, const TBitmap& b) {
    if (a.StorageBits() != b.StorageBits()) {
        return false;
    }
    switch (a.StorageBits()) {
    case 24:
    case 32:
        return true;
    case 16:
        return a.PixelFormat() == b.PixelFormat();
    case 8:
        return a.Palette() == b.Palette();
    default:
        return false;
    }
}

// The source pixel nearest to a destination pixel of a stretch, kept inside the source.
int32_t NearestSource(int32_t d, int32_t destStart, int32_t destLength, int32_t sourceStart,
                      int32_t sourceLength, int32_t sourceLimit) {
    // Stretching 2 source pixels to 4 takes columns 0, 0, 1, 1, since 3 * 2 / 4 = 1. The product
    // is made in 64 bits so that large rectangles do not overflow, and destLength must not be 0.
    const int64_t s = sourceStart + static_cast<int64_t>(d - destStart) * sourceLength / destLength;
    return static_cast<int32_t>(std::clamp<int64_t>(s, 0, sourceLimit - 1));
}

// The nearest source column of each column of the clipped destination, taken from the
// unclipped rectangle.
std::vector<int32_t> NearestSourceColumns(const TRect& dest, const TRect& clipped,
                                          int32_t sourceLeft, int32_t sourceWidth,
                                          int32_t sourceLimit) {
    std::vector<int32_t> column(static_cast<size_t>(clipped.Width()));
    for (int32_t x = clipped.Left; x < clipped.Right; ++x) {
        column[x - clipped.Left] =
            NearestSource(x, dest.Left, dest.Width(), sourceLeft, sourceWidth, sourceLimit);
    }
    return column;
}

} // namespace

int32_t TFont::Size() const {
    // -Height * 72 / 96, rounded as the class library's MulDiv.
    const int32_t h = Height < 0 ? -Height : Height;
    // A height of -13 gives (936 + 48) / 96 = 10 points; the sign is ignored.
    return (h * 72 + 48) / 96;
}

void TFont::SetSize(int32_t points) {
    // 10 points give (960 + 36) / 72 = 13, stored as -13, which Size turns back into 10.
    Height = -((points * 96 + 36) / 72);
}

void TCanvas::FillRect(const TRect& rect) {
    if (Brush.Style == bsClear) {
        return;
    }
    TRect r = rect;
    if (!ClipTo(target_, r)) {
        return;
    }
    const uint8_t red = GetRValue(Brush.Color);
    const uint8_t green = GetGValue(Brush.Color);
    const uint8_t blue = GetBValue(Brush.Color);
    const int bits = target_.StorageBits();
    if (bits == 24 || bits == 32) {
        // One row pixel by pixel, the others copied from it.
        const int bpp = bits / 8;
        const size_t offset = static_cast<size_t>(r.Left) * bpp;
        const size_t length = static_cast<size_t>(r.Right - r.Left) * bpp;
        uint8_t* first = target_.ScanLine(r.Top) + offset;
        for (uint8_t* p = first; p < first + length; p += bpp) {
            p[0] = blue;
            p[1] = green;
            p[2] = red;
            if (bpp == 4) {
                p[3] = 0;
            }
        }
        for (int32_t y = r.Top + 1; y < r.Bottom; ++y) {
            std::memcpy(target_.ScanLine(y) + offset, first, length);
        }
        return;
    }
    // Other formats may pack several pixels into a byte, so the whole row is expanded, changed
    // between Left and Right, and converted back by the bitmap.
    std::vector<uint8_t> row(static_cast<size_t>(target_.Width()) * 4);
    for (int32_t y = r.Top; y < r.Bottom; ++y) {
        target_.ReadRowBGRX(y, row.data());
        for (int32_t x = r.Left; x < r.Right; ++x) {
            row[4 * x] = blue;
            row[4 * x + 1] = green;
            row[4 * x + 2] = red;
        }
        target_.WriteRowBGRX(y, row.data());
    }
}

void TCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const TRect r = Rect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    const int32_t w = std::max(Pen.Width, 1);
    // Right and bottom are exclusive: for (0, 0, 10, 8) and a pen of 1, the inside is columns 1 to
    // 8 and rows 1 to 6. A pen too wide for the rectangle reverses the inner edges, and FillRect
    // then draws nothing.
    FillRect(Rect(r.Left + w, r.Top + w, r.Right - w, r.Bottom - w));
    const TBrush brush = Brush;
    // The frame borrows the brush because FillRect paints with it. Its solid style draws the frame
    // even when the caller's brush is clear.
    Brush = TBrush{Pen.Color, bsSolid};
    FillRect(Rect(r.Left, r.Top, r.Right, std::min(r.Top + w, r.Bottom)));
    FillRect(Rect(r.Left, std::max(r.Bottom - w, r.Top), r.Right, r.Bottom));
    FillRect(Rect(r.Left, r.Top, std::min(r.Left + w, r.Right), r.Bottom));
    FillRect(Rect(std::max(r.Right - w, r.Left), r.Top, r.Right, r.Bottom));
    Brush = brush;
}

void TCanvas::Draw(int32_t x, int32_t y, const TGraphic& graphic) {
    graphic.Draw(*this, Bounds(x, y, graphic.GetWidth(), graphic.GetHeight()));
}

void TCanvas::StretchDraw(const TRect& rect, const TGraphic& graphic) {
    graphic.Draw(*this, rect);
}

void TCanvas::CopyFrom(const TBitmap& source, const TRect& sourceRect, TPoint dest) {
    TRect s = sourceRect;
    // Clip the source, moving the destination along.
    if (s.Left < 0) {
        // The destination moves before the edge is reset: a source starting at -5 and copied to 10
        // has its first real pixel at 15.
        dest.X -= s.Left;
        s.Left = 0;
    }
    if (s.Top < 0) {
        dest.Y -= s.Top;
        s.Top = 0;
    }
    s.Right = std::min(s.Right, source.Width());
    s.Bottom = std::min(s.Bottom, source.Height());
    TRect d = Bounds(dest.X, dest.Y, s.Width(), s.Height());
    if (s.Width() <= 0 || s.Height() <= 0 || !ClipTo(target_, d)) {
        return;
    }
    // What clipping cut off at the target's left and top is skipped in the source too: a
    // destination at -3 starts three source columns further right.
    s.Left += d.Left - dest.X;
    s.Top += d.Top - dest.Y;
    const int32_t w = d.Width();
    const int32_t h = d.Height();
    // Copying a bitmap onto itself with overlap: go through a copy.
    if (&source == &target_) {
        // The copy has another address than the target, so the nested call does not come back
        // here.
        const TBitmap copy(source);
        CopyFrom(copy, Bounds(s.Left, s.Top, w, h), TPoint{d.Left, d.Top});
        return;
    }
    if (SameRowLayout(source, target_)) {
        const size_t bpp = static_cast<size_t>(source.StorageBits() / 8);
        for (int32_t y = 0; y < h; ++y) {
            std::memcpy(target_.ScanLine(d.Top + y) + d.Left * bpp,
                        source.ScanLine(s.Top + y) + s.Left * bpp, w * bpp);
        }
        return;
    }
    CopyRect(d, source, Bounds(s.Left, s.Top, w, h));
}

void TCanvas::CopyRect(const TRect& dest, const TBitmap& source, const TRect& sourceRect) {
    const int32_t dw = dest.Width();
    const int32_t dh = dest.Height();
    const int32_t sw = sourceRect.Width();
    const int32_t sh = sourceRect.Height();
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) {
        return;
    }
    TRect d = dest;
    if (!ClipTo(target_, d)) {
        return;
    }
    if (&source == &target_) {
        const TBitmap copy(source);
        CopyRect(dest, copy, sourceRect);
        return;
    }
    const std::vector<int32_t> column =
        NearestSourceColumns(dest, d, sourceRect.Left, sw, source.Width());
    std::vector<uint8_t> sourceRow(static_cast<size_t>(source.Width()) * 4);
    std::vector<uint8_t> targetRow(static_cast<size_t>(target_.Width()) * 4);
    // No source row is -1, so the first pass reads one. When enlarging, neighbouring target rows
    // often share a source row, which is then converted once.
    int32_t cachedRow = -1;
    const int targetBits = target_.StorageBits();
    for (int32_t y = d.Top; y < d.Bottom; ++y) {
        const int32_t sy = NearestSource(y, dest.Top, dh, sourceRect.Top, sh, source.Height());
        if (sy != cachedRow) {
            source.ReadRowBGRX(sy, sourceRow.data());
            cachedRow = sy;
        }
        if (targetBits == 24 || targetBits == 32) {
            const int bpp = targetBits / 8;
            uint8_t* p = target_.ScanLine(y) + static_cast<size_t>(d.Left) * bpp;
            for (int32_t x = d.Left; x < d.Right; ++x, p += bpp) {
                std::memcpy(p, &sourceRow[4 * static_cast<size_t>(column[x - d.Left])], 3);
                if (bpp == 4) {
                    p[3] = 0;
                }
            }
        } else {
            target_.ReadRowBGRX(y, targetRow.data());
            for (int32_t x = d.Left; x < d.Right; ++x) {
                std::memcpy(&targetRow[4 * static_cast<size_t>(x)],
                            &sourceRow[4 * static_cast<size_t>(column[x - d.Left])], 4);
            }
            target_.WriteRowBGRX(y, targetRow.data());
        }
    }
}

void TCanvas::AlphaBlend(const TRect& dest, std::span<const uint8_t> bgra, int32_t width,
                         int32_t height) {
    // Dividing the buffer size avoids a product that could overflow. A buffer too short for width
    // by height pixels of 4 bytes draws nothing.
    if (dest.Width() <= 0 || dest.Height() <= 0 || width <= 0 || height <= 0 ||
        bgra.size() / 4 / static_cast<size_t>(width) < static_cast<size_t>(height)) {
        return;
    }
    TRect d = dest;
    if (!ClipTo(target_, d)) {
        return;
    }
    const std::vector<int32_t> column = NearestSourceColumns(dest, d, 0, width, width);
    std::vector<uint8_t> row(static_cast<size_t>(target_.Width()) * 4);
    for (int32_t y = d.Top; y < d.Bottom; ++y) {
        const int32_t sy = NearestSource(y, dest.Top, dest.Height(), 0, height, height);
        const uint8_t* source = bgra.data() + static_cast<size_t>(sy) * width * 4;
        target_.ReadRowBGRX(y, row.data());
        for (int32_t x = d.Left; x < d.Right; ++x) {
            const uint8_t* s = source + 4 * static_cast<size_t>(column[x - d.Left]);
            uint8_t* t = &row[4 * static_cast<size_t>(x)];
            const unsigned a = s[3];
            for (int c = 0; c < 3; ++c) {
                // The source colours are not yet multiplied by alpha, and adding 127 rounds to
                // nearest. Source 200 at alpha 128 over 100 gives (25600 + 12700 + 127) / 255 =
                // 150; alpha 0 keeps the target and 255 replaces it.
                t[c] = static_cast<uint8_t>((s[c] * a + t[c] * (255 - a) + 127) / 255);
            }
        }
        target_.WriteRowBGRX(y, row.data());
    }
}

TColor TCanvas::GetPixel(int32_t x, int32_t y) const {
    return target_.GetPixel(x, y);
}

void TCanvas::SetPixel(int32_t x, int32_t y, TColor color) {
    target_.SetPixel(x, y, color);
}

void TCanvas::MoveTo(int32_t x, int32_t y) {
    PenPos = TPoint{x, y};
}

} // namespace vistrel
