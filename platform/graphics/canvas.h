#pragma once
// The drawing surface of a bitmap, with the class library's brush, pen and font. Block
// copies and fills are plain C++; lines and text go through QPainter (canvas_painting.cpp).

#include <cstdint>
#include <span>
#include <string>

#include "platform/types.h"

namespace vistrel {

class TBitmap;
class TGraphic;

enum TBrushStyle { bsSolid, bsClear };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

struct TPen {
    TColor Color = clBlack;
    int32_t Width = 1;
};

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct TFont {
    // "MS Sans Serif" stands for the desktop's default font, "Arial" for Liberation Sans.
    std::string Name = "MS Sans Serif";
    // Pixels; negative is the character height without internal leading, as in the
    // class library. Size is in points at the screen's 96 dots per inch.
    int32_t Height = -11;
    TColor Color = clBlack;
    unsigned Style = 0;

    int32_t Size() const;
    void SetSize(int32_t points);
};

// DrawText format flags, with the values of the Windows API.
enum TDrawTextFlags : unsigned {
    DT_TOP = 0x0,
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
    DT_EXPANDTABS = 0x40,
    DT_NOCLIP = 0x100,
    DT_CALCRECT = 0x400,
    DT_NOPREFIX = 0x800,
};

class TCanvas {
public:
    explicit TCanvas(TBitmap& target) : target_(target) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TBitmap& Bitmap() const { return target_; }

    TBrush Brush;
    TPen Pen;
    TFont Font;
    TPoint PenPos;

    // Fills with the brush colour; a clear brush fills nothing.
    void FillRect(const TRect& rect);
    // The rectangle outlined with the pen (its width drawn inside) and filled with the
    // brush unless clear; the right and bottom edges lie outside, as in the Windows API.
    void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // The graphic at its own size with its top-left corner at (x, y).
    void Draw(int32_t x, int32_t y, const TGraphic& graphic);
    // The graphic scaled into the rectangle (its class decides how).
    void StretchDraw(const TRect& rect, const TGraphic& graphic);
    // A block copy at the same size (BitBlt, SRCCOPY), clipped to both bitmaps.
    void CopyFrom(const TBitmap& source, const TRect& sourceRect, TPoint dest);
    // A stretching block copy by the nearest pixel (StretchBlt, COLORONCOLOR).
    void CopyRect(const TRect& dest, const TBitmap& source, const TRect& sourceRect);
    // Pixels of B,G,R and a straight alpha byte (width × height, rows without padding),
    // stretched into the rectangle by the nearest pixel and blended over what the canvas
    // shows: alpha 0 leaves the canvas as it is, 255 covers it.
    void AlphaBlend(const TRect& dest, std::span<const uint8_t> bgra, int32_t width,
                    int32_t height);

    TColor GetPixel(int32_t x, int32_t y) const;
    void SetPixel(int32_t x, int32_t y, TColor color);

    // Lines with the pen; LineTo leaves out the end point as the Windows API does.
    void MoveTo(int32_t x, int32_t y);
    void LineTo(int32_t x, int32_t y);
    // The closed polygon filled with the brush (unless clear) and outlined with the pen,
    // without antialiasing; the corners are pixel positions.
    void Polygon(std::span<const TPoint> points);
    // Text in the font; a solid brush fills the text's cell behind it.
    void TextOut(int32_t x, int32_t y, const std::string& text);
    int32_t TextWidth(const std::string& text);
    int32_t TextHeight(const std::string& text);
    // Text formatted into the rectangle by the DT_ flags; returns the text's height.
    // With DT_CALCRECT nothing is drawn and the rectangle becomes the text's bounds.
    int32_t DrawText(const std::string& text, TRect& rect, unsigned flags);

private:
    TBitmap& target_;
};

} // namespace vistrel
