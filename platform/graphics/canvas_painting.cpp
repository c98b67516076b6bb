// Lines and text of the canvas, drawn by QPainter straight into the bitmap's rows.
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/bitmap_painter.h"
#include "platform/text_encoding.h"

namespace vistrel {

namespace {

// Translates the DT_ flags into Qt's alignment and text flags for DrawText. DT_CENTER wins when
// DT_RIGHT is set too, and vertical alignment counts only together with DT_SINGLELINE: DT_CENTER |
// DT_VCENTER alone gives AlignHCenter | AlignTop. DT_CALCRECT has no counterpart here; DrawText
// handles it itself.
int TextFlagsFor(unsigned flags) {
    int q = 0;
    q |= (flags & DT_CENTER)  ? Qt::AlignHCenter
         : (flags & DT_RIGHT) ? Qt::AlignRight
                              : Qt::AlignLeft;
    if (flags & DT_SINGLELINE) {
        q |= (flags & DT_VCENTER)  ? Qt::AlignVCenter
             : (flags & DT_BOTTOM) ? Qt::AlignBottom
                                   : Qt::AlignTop;
        q |= Qt::TextSingleLine;
    } else {
        q |= Qt::AlignTop;
    }
    if (flags & DT_WORDBREAK) {
        q |= Qt::TextWordWrap;
    }
    if (flags & DT_EXPANDTABS) {
        q |= Qt::TextExpandTabs;
    }
    // Without DT_NOPREFIX an ampersand marks the next character, as in the Windows API.
    if (!(flags & DT_NOPREFIX)) {
        q |= Qt::TextShowMnemonic;
    }
    if (flags & DT_NOCLIP) {
        q |= Qt::TextDontClip;
    }
    return q;
}

} // namespace

QString FontFamilyFor(const std::string& name) {
    // Font names of Windows are compared without regard to case.
    const std::string upper = UpperCaseAscii(name);
    if (upper == "ARIAL") {
        return QStringLiteral("Liberation Sans");
    }
    if (upper == "TIMES NEW ROMAN") {
        return QStringLiteral("Liberation Serif");
    }
    if (upper == "COURIER NEW") {
        return QStringLiteral("Liberation Mono");
    }
    // An empty name takes the application's font as well. Names matched by no case are passed on
    // in their original spelling, not in upper case.
    if (upper == "MS SANS SERIF" || name.empty()) {
        return QGuiApplication::font().family();
    }
    return QString::fromStdString(name);
}

QColor ToQColor(TColor color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

QFont ToQFont(const TFont& font) {
    // The pixel size follows from the sign of Height: -11 gives 11, a positive 20 is reduced to
    // four fifths and gives 16, and 0 falls back to 11.
    QFont f(FontFamilyFor(font.Name));
    // A negative height is the character height, which is the em size of the font.
    f.setPixelSize(font.Height < 0 ? -font.Height : (font.Height > 0 ? font.Height * 4 / 5 : 11));
    f.setBold(font.Style & fsBold);
    f.setItalic(font.Style & fsItalic);
    f.setUnderline(font.Style & fsUnderline);
    f.setStrikeOut(font.Style & fsStrikeOut);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// The returned image doesn't own its pixels: it points into the bitmap's memory, so painting on it
// changes the bitmap at once. The bitmap must outlive the image and keep its storage in place
// meanwhile. An empty bitmap gives a null image.
QImage WrapBitmap(TBitmap& bitmap) {
    if (bitmap.GetEmpty()) {
        return QImage();
    }
    const int bits = bitmap.StorageBits();
    if (bits != 24 && bits != 32) {
        throw EInvalidGraphic("Nur 24- und 32-Bit-Bitmaps lassen sich direkt bemalen");
    }
    // Row 0 is the start address and RowBytes the step to the next row, so padding at the row ends
    // is skipped. Both formats match the B,G,R byte order in memory, RGB32 on a little-endian
    // machine.
    return QImage(bitmap.ScanLine(0), bitmap.Width(), bitmap.Height(),
                  static_cast<qsizetype>(bitmap.RowBytes()),
                  bits == 24 ? QImage::Format_BGR888 : QImage::Format_RGB32);
}

// Makes an independent copy for bitmaps of any depth; painting on it reaches the bitmap only when
// the rows are written back, as PaintOnBitmap does.
QImage BitmapToQImage(const TBitmap& bitmap) {
    QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
    std::vector<uint8_t> row(static_cast<size_t>(bitmap.Width()) * 4);
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        bitmap.ReadRowBGRX(y, row.data());
        uchar* line = image.scanLine(y);
        for (int32_t x = 0; x < bitmap.Width(); ++x) {
            line[4 * x] = row[4 * x];
            line[4 * x + 1] = row[4 * x + 1];
            line[4 * x + 2] = row[4 * x + 2];
            // Format_RGB32 expects 0xFF in the unused byte, whatever the row delivered there.
            line[4 * x + 3] = 0xFF;
        }
    }
    return image;
}

// Runs the paint callback on the bitmap, directly in its rows at 24 and 32 bits, otherwise on a
// 32-bit copy that is written back. For an empty bitmap the callback is never called, so callers
// can't rely on values it sets.
void PaintOnBitmap(TBitmap& bitmap, const std::function<void(QPainter&)>& paint) {
    if (bitmap.GetEmpty()) {
        return;
    }
    const int bits = bitmap.StorageBits();
    if (bits == 24 || bits == 32) {
        QImage image = WrapBitmap(bitmap);
        {
            // The inner block ends the painter before the rows are touched again below.
            QPainter painter(&image);
            paint(painter);
        }
        // The pass runs over the entire bitmap, so fourth bytes outside the painted area become 0
        // too.
        if (bits == 32) {
            // QPainter sets the fourth byte; the bitmap keeps it 0.
            for (int32_t y = 0; y < bitmap.Height(); ++y) {
                uint8_t* line = bitmap.ScanLine(y);
                for (int32_t x = 0; x < bitmap.Width(); ++x) {
                    line[4 * x + 3] = 0;
                }
            }
        }
        return;
    }
    QImage image = BitmapToQImage(bitmap);
    {
        QPainter painter(&image);
        paint(painter);
    }
    std::vector<uint8_t> row(static_cast<size_t>(bitmap.Width()) * 4);
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        // An RGB32 row holds exactly four bytes per pixel, so the buffer and the image row have
        // the same length.
        std::memcpy(row.data(), image.constScanLine(y), row.size());
        bitmap.WriteRowBGRX(y, row.data());
    }
}

void TCanvas::LineTo(int32_t x, int32_t y) {
    const TPoint from = PenPos;
    // The pen position moves before painting, and so also on an empty bitmap; the start point has
    // to be saved first.
    PenPos = TPoint{x, y};
    const TPen pen = Pen;
    PaintOnBitmap(target_, [&](QPainter& p) {
        QPen qpen(ToQColor(pen.Color));
        const int width = pen.Width < 1 ? 1 : pen.Width;
        qpen.setWidth(width);
        qpen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::FlatCap);
        p.setPen(qpen);
        // Wider lines go to Qt in one piece with round caps; only the one-pixel line is plotted
        // point by point.
        if (width > 1) {
            p.drawLine(from.X, from.Y, x, y);
            return;
        }
        // A one-pixel line stops one pixel short of its end point.
        const int dx = x - from.X;
        const int dy = y - from.Y;
        // One point is set per step along the longer axis. From (0,0) to (4,2) there are 4 steps,
        // giving (0,0), (1,1), (2,1) and (3,2). With equal end points steps is 0, so nothing is
        // drawn and the division isn't reached.
        const int steps = std::max(std::abs(dx), std::abs(dy));
        for (int i = 0; i < steps; ++i) {
            p.drawPoint(from.X + static_cast<int>(std::lround(static_cast<double>(dx) * i / steps)),
                        from.Y +
                            static_cast<int>(std::lround(static_cast<double>(dy) * i / steps)));
        }
    });
}

void TCanvas::Polygon(std::span<const TPoint> points) {
    if (points.empty()) {
        return;
    }
    QPolygon polygon;
    for (const TPoint& point : points) {
        polygon << QPoint(point.X, point.Y);
    }
    const TPen pen = Pen;
    const TBrush brush = Brush;
    PaintOnBitmap(target_, [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen qpen(ToQColor(pen.Color));
        qpen.setWidth(pen.Width < 1 ? 1 : pen.Width);
        p.setPen(qpen);
        // drawPolygon closes the outline itself and fills by Qt's default odd-even rule, so areas
        // covered twice stay unfilled.
        p.setBrush(brush.Style == bsSolid ? QBrush(ToQColor(brush.Color)) : QBrush(Qt::NoBrush));
        p.drawPolygon(polygon);
    });
}

void TCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
    const QString qtext = QString::fromStdString(text);
    const QFont font = ToQFont(Font);
    const TFont f = Font;
    const TBrush brush = Brush;
    PaintOnBitmap(target_, [&](QPainter& p) {
        p.setFont(font);
        const QFontMetrics metrics(font);
        if (brush.Style == bsSolid) {
            // The background must be filled before the text is drawn, or it would cover the
            // glyphs.
            p.fillRect(QRect(x, y, metrics.horizontalAdvance(qtext), metrics.height()),
                       ToQColor(brush.Color));
        }
        p.setPen(ToQColor(f.Color));
        // drawText expects the baseline, whereas y is the top of the cell: with y 10 and an ascent
        // of 12 the baseline lies at 22.
        p.drawText(x, y + metrics.ascent(), qtext);
    });
    // The pen moves right by the text's advance, so a following TextOut at PenPos continues the
    // line.
    PenPos = TPoint{x + TextWidth(text), y};
}

int32_t TCanvas::TextWidth(const std::string& text) {
    return QFontMetrics(ToQFont(Font)).horizontalAdvance(QString::fromStdString(text));
}

// The height is that of one line in the current font, whatever the text holds.
int32_t TCanvas::TextHeight(const std::string& text) {
    (void)text;
    return QFontMetrics(ToQFont(Font)).height();
}

int32_t TCanvas::DrawText(const std::string& text, TRect& rect, unsigned flags) {
    const QString qtext = QString::fromStdString(text);
    const QFont font = ToQFont(Font);
    const int qflags = TextFlagsFor(flags);
    const QRect area(rect.Left, rect.Top, rect.Width(), rect.Height());
    const QFontMetrics metrics(font);
    if (flags & DT_CALCRECT) {
        // With DT_WORDBREAK the rectangle's present width sets where lines break; otherwise 1 <<
        // 20 pixels leave the text room to run on. Centre, right and bottom alignment are masked
        // out, since only the size matters and the top-left corner stays put.
        const QRect bounds = metrics.boundingRect(
            QRect(rect.Left, rect.Top, (flags & DT_WORDBREAK) ? rect.Width() : 1 << 20, 1 << 20),
            qflags & ~(Qt::AlignHCenter | Qt::AlignRight | Qt::AlignVCenter | Qt::AlignBottom),
            qtext);
        rect.Right = rect.Left + bounds.width();
        rect.Bottom = rect.Top + bounds.height();
        return bounds.height();
    }
    const TFont f = Font;
    const TBrush brush = Brush;
    // Stays an empty rectangle when the bitmap is empty, and the function then returns 0.
    QRect drawn;
    PaintOnBitmap(target_, [&](QPainter& p) {
        p.setFont(font);
        if (brush.Style == bsSolid) {
            // Measured with the same flags as the drawing, so the brush fills only the text's
            // bounds and not the whole area.
            const QRect bounds = p.boundingRect(area, qflags, qtext);
            p.fillRect(bounds, ToQColor(brush.Color));
        }
        p.setPen(ToQColor(f.Color));
        p.drawText(area, qflags, qtext, &drawn);
    });
    return drawn.height();
}

} // namespace vistrel
