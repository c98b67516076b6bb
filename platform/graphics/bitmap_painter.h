#pragma once
// For the code that may use Qt (text, vector drawing, the views): a QPainter on a
// bitmap's own rows, and the class library's font as a QFont.

#include <QFont>
#include <QImage>
#include <QPainter>

#include <functional>
#include <string>

#include "platform/graphics/canvas.h"

namespace vistrel {

class TBitmap;

// Runs paint with a QPainter on the bitmap's pixels: 24- and 32-bit rows are wrapped in
// place; other formats are painted on a 32-bit copy that is written back.
void PaintOnBitmap(TBitmap& bitmap, const std::function<void(QPainter&)>& paint);

// The bitmap's rows as a QImage without a copy (24 or 32 bits only); the image must not
// outlive the bitmap's current size and format.
QImage WrapBitmap(TBitmap& bitmap);
// A copy of any bitmap as a 32-bit QImage.
QImage BitmapToQImage(const TBitmap& bitmap);

// The installed family for a Windows font name: "Arial", "Times New Roman" and
// "Courier New" are the Liberation fonts of the same metrics, "MS Sans Serif" (and no name)
// the desktop's default font.
QString FontFamilyFor(const std::string& name);
QFont ToQFont(const TFont& font);
QColor ToQColor(TColor color);

} // namespace vistrel
