// The WMF player: 16-bit records whose parameters mostly stand in reverse order of the
// drawing call's arguments (y before x, bottom-right before top-left).
#include <QString>

#include <string>

#include "platform/graphics/metafile/metafile_dc.h"
#include "platform/graphics/metafile/metafile_dib.h"
#include "platform/graphics/metafile/metafile_player.h"
#include "platform/text_encoding.h"

namespace vistrel {

namespace {

using namespace wmf;

// The parameters start after the 6-byte record header; Word(k) is the k-th 16-bit one.
constexpr size_t Word(size_t k) {
    // Offsets include the header: Word(0) is byte 6, Word(3) is byte 12. A 32-bit field fills two
    // words, so what follows U32(Word(0)) is at Word(2).
    return 6 + 2 * k;
}

// Rectangles are stored bottom, right, top, left from word k on.
QRectF RectAt(const RecordReader& r, size_t k) {
    // Words 40, 30, 20, 10 give left 10, top 20, right 30, bottom 40. The corners are not sorted,
    // so width or height can be negative.
    const double bottom = r.I16(Word(k));
    const double right = r.I16(Word(k + 1));
    const double top = r.I16(Word(k + 2));
    const double left = r.I16(Word(k + 3));
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// Points are stored y, x.
QPointF PointAt(const RecordReader& r, size_t k) {
    return QPointF(r.I16(Word(k + 1)), r.I16(Word(k)));
}

// Tells PlayWmf which records fill a slot of the object table. Keep it in step with ReadObject: a
// create type left out here would go to PlayRecord and take no slot.
bool IsCreateRecord(uint32_t type) {
    switch (type) {
    case META_CREATEPALETTE:
    case META_DIBCREATEPATTERNBRUSH:
    case META_CREATEPATTERNBRUSH:
    case META_CREATEPENINDIRECT:
    case META_CREATEFONTINDIRECT:
    case META_CREATEBRUSHINDIRECT:
    case META_CREATEREGION:
        return true;
    default:
        return false;
    }
}

// Builds the object of a create record; PlayWmf stores it. A field past the record's end throws
// ShortRecord, and the half-read object is dropped.
MetaObject ReadObject(const RecordReader& r, uint32_t type, const MetafileDC::State& state) {
    switch (type) {
    case META_CREATEPENINDIRECT: {
        MetaPen pen;
        pen.Style = r.U16(Word(0));
        // The width is stored as a point whose y, Word(2), is not used, so the colour starts at
        // Word(3).
        pen.Width = r.I16(Word(1));
        pen.Color = r.U32(Word(3));
        if (pen.Width < 0) {
            pen.Width = -pen.Width;
        }
        return pen;
    }
    case META_CREATEBRUSHINDIRECT: {
        MetaBrush brush;
        brush.Style = r.U16(Word(0));
        brush.Color = r.U32(Word(1));
        brush.Hatch = r.U16(Word(3));
        return brush;
    }
    case META_DIBCREATEPATTERNBRUSH: {
        MetaBrush brush;
        brush.Style = gdi::BS_DIBPATTERNPT;
        const bool indices = r.U16(Word(1)) == gdi::DIB_PAL_COLORS;
        brush.Pattern = DecodePackedDib(r.Rest(Word(2)), indices, state.Palette);
        return brush;
    }
    case META_CREATEPATTERNBRUSH: {
        // A device-dependent bitmap: drawn as a grey brush.
        MetaBrush brush;
        brush.Style = gdi::BS_PATTERN;
        return brush;
    }
    case META_CREATEFONTINDIRECT: {
        MetaFont font;
        font.Height = r.I16(Word(0));
        font.Escapement = r.I16(Word(2));
        font.Weight = r.I16(Word(4));
        font.Italic = r.U8(Word(5)) != 0;
        font.Underline = r.U8(Word(5) + 1) != 0;
        font.StrikeOut = r.U8(Word(6)) != 0;
        const size_t faceAt = Word(9);
        // The name ends at a zero byte, after 32 bytes or at the record's end, so a record cut off
        // right after a short name still gives a font.
        for (size_t i = 0; i < 32 && r.Has(faceAt + i, 1) && r.U8(faceAt + i) != 0; ++i) {
            font.FaceName.push_back(static_cast<char>(r.U8(faceAt + i)));
        }
        font.FaceName = DecodeAnsiText(font.FaceName);
        return font;
    }
    case META_CREATEPALETTE: {
        MetaPalette palette;
        const uint16_t count = r.U16(Word(1));
        // An entry is four bytes: red, green, blue and a flags byte that is not used. A count too
        // large for the record throws in U8, and the slot then keeps a placeholder.
        for (size_t i = 0; i < count; ++i) {
            const size_t at = Word(2) + 4 * i;
            palette.Entries.push_back(qRgb(r.U8(at), r.U8(at + 1), r.U8(at + 2)));
        }
        return palette;
    }
    case META_CREATEREGION: {
        // A list of scans, each a band from top to bottom with pairs of left and right.
        MetaRegion region;
        // With Qt's default odd-even rule, overlapping rectangles would cut holes in each other.
        region.Path.setFillRule(Qt::WindingFill);
        const uint16_t scans = r.U16(Word(5));
        const QRectF bounds(QPointF(r.I16(Word(7)), r.I16(Word(8))),
                            QPointF(r.I16(Word(9)), r.I16(Word(10))));
        size_t at = Word(11);
        size_t rects = 0;
        for (uint16_t s = 0; s < scans; ++s) {
            const uint16_t count = r.U16(at);
            const double top = r.I16(at + 2);
            const double bottom = r.I16(at + 4);
            // count is the number of x values, not of pairs; an odd one at the end is ignored.
            for (size_t i = 0; i + 1 < count; i += 2) {
                const double left = r.I16(at + 6 + 2 * i);
                const double right = r.I16(at + 8 + 2 * i);
                // Past 1024 nothing more is added, but the counting goes on so that the test after
                // the loop can choose the bounds.
                if (++rects <= 1024) {
                    region.Path.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
                }
            }
            // A scan is three words, count x values and a closing word: with count 4, 6 + 8 + 2 =
            // 16 bytes.
            at += 6 + 2 * size_t{count} + 2;
        }
        if (scans == 0 || rects > 1024) {
            // Too many bands are approximated by the bounds.
            region.Path = QPainterPath();
            region.Path.addRect(bounds.normalized());
        }
        return region;
    }
    default:
        return MetaPlaceholder{};
    }
}

std::string ReadAnsi(const RecordReader& r, size_t at, size_t length) {
    const auto bytes = r.Bytes(at, length);
    return DecodeAnsiText(std::string(bytes.begin(), bytes.end()));
}

// Walks a layout of variable length: the fixed words, a rectangle only if a flag asks for it, the
// text, then optional advances. at moves past each part, so the reads must keep this order.
void ExtTextOut(MetafileDC& dc, const RecordReader& r) {
    const QPointF reference = PointAt(r, 0);
    const int16_t length = r.I16(Word(2));
    const uint16_t options = r.U16(Word(3));
    if (length < 0) {
        return;
    }
    size_t at = Word(4);
    std::optional<QRectF> rect;
    if (options & (gdi::ETO_OPAQUE | gdi::ETO_CLIPPED)) {
        rect = QRectF(QPointF(r.I16(at), r.I16(at + 2)), QPointF(r.I16(at + 4), r.I16(at + 6)));
        at += 8;
    }
    const std::string text = ReadAnsi(r, at, static_cast<size_t>(length));
    // The text is padded to whole words: a length of 5 moves on by 6 bytes, a length of 4 by 4.
    at += (static_cast<size_t>(length) + 1) & ~size_t{1};
    std::vector<double> dx;
    // Advances are all or nothing: if the record cannot hold one for each byte, dx stays empty.
    if (r.Has(at, 2 * static_cast<size_t>(length))) {
        for (int16_t i = 0; i < length; ++i) {
            dx.push_back(r.I16(at + 2 * static_cast<size_t>(i)));
        }
    }
    // The advances belong to the bytes; a character made of several bytes takes their sum.
    const QString qtext = QString::fromStdString(text);
    // dx has one entry per byte, qtext one per UTF-16 unit. When the counts differ, the entries
    // cannot be matched by index and the whole list is dropped.
    if (!dx.empty() && static_cast<size_t>(qtext.size()) != dx.size()) {
        dx.clear();
    }
    dc.TextOut(reference, qtext, dx, options, rect);
}

// A DIB drawn into a logical rectangle; bottomUpSource: the source rectangle counts from the
// bitmap's last row, as StretchDIBits counts.
void DrawDib(MetafileDC& dc, std::span<const uint8_t> dib, bool indices, QRectF source,
             const QRectF& dest, uint32_t rop, bool bottomUpSource) {
    const QImage image = DecodePackedDib(dib, indices, dc.S().Palette);
    if (image.isNull()) {
        return;
    }
    if (bottomUpSource && IsBottomUpDib(dib)) {
        // QImage counts rows from the top. In an image of 100 rows, a source at 10 with height 30
        // moves to 100 - 10 - 30 = 60.
        source.moveTop(image.height() - source.top() - source.height());
    }
    dc.DrawImage(image, source, dest, rop);
}

// Plays one record that creates no object. Each case reads its fields before it draws or changes
// the state, so a ShortRecord, caught in ForEachRecord, leaves the record without effect.
void PlayRecord(MetafileDC& dc, const MetafileRecord& record, const RecordReader& r) {
    MetafileDC::State& s = dc.S();
    switch (record.Type) {
    case META_SAVEDC:
        dc.SaveDC();
        break;
    case META_RESTOREDC:
        // The number is signed because GDI takes a negative one as relative: -1 is the state saved
        // last.
        dc.RestoreDC(r.I16(Word(0)));
        break;
    case META_SETBKMODE:
        s.BkMode = r.U16(Word(0));
        break;
    case META_SETMAPMODE:
        dc.SetMapMode(r.U16(Word(0)));
        break;
    case META_SETROP2:
        s.Rop2 = r.U16(Word(0));
        break;
    case META_SETPOLYFILLMODE:
        s.PolyFillMode = r.U16(Word(0));
        break;
    case META_SETTEXTALIGN:
        s.TextAlign = r.U16(Word(0));
        break;
    case META_SETBKCOLOR:
        s.BkColor = r.U32(Word(0));
        break;
    case META_SETTEXTCOLOR:
        s.TextColor = r.U32(Word(0));
        break;
    case META_SETWINDOWORG:
        dc.SetWindowOrg(PointAt(r, 0));
        break;
    case META_SETWINDOWEXT:
        dc.SetWindowExt(PointAt(r, 0));
        break;
    case META_SETVIEWPORTORG:
        dc.SetViewportOrg(PointAt(r, 0));
        break;
    case META_SETVIEWPORTEXT:
        dc.SetViewportExt(PointAt(r, 0));
        break;
    case META_OFFSETWINDOWORG:
        dc.OffsetWindowOrg(PointAt(r, 0));
        break;
    case META_OFFSETVIEWPORTORG:
        dc.OffsetViewportOrg(PointAt(r, 0));
        break;
    case META_SCALEWINDOWEXT:
        // The words hold y denominator, y numerator, x denominator, x numerator; reading them from
        // the last gives the argument order of the GDI call.
        dc.ScaleWindowExt(r.I16(Word(3)), r.I16(Word(2)), r.I16(Word(1)), r.I16(Word(0)));
        break;
    case META_SCALEVIEWPORTEXT:
        dc.ScaleViewportExt(r.I16(Word(3)), r.I16(Word(2)), r.I16(Word(1)), r.I16(Word(0)));
        break;
    case META_MOVETO:
        dc.MoveTo(PointAt(r, 0));
        break;
    case META_LINETO:
        dc.LineTo(PointAt(r, 0));
        break;
    case META_EXCLUDECLIPRECT:
        dc.ExcludeClipRect(RectAt(r, 0));
        break;
    case META_INTERSECTCLIPRECT:
        dc.IntersectClipRect(RectAt(r, 0));
        break;
    case META_OFFSETCLIPRGN:
        dc.OffsetClip(PointAt(r, 0));
        break;
    case META_RECTANGLE:
        dc.Rectangle(RectAt(r, 0));
        break;
    case META_ELLIPSE:
        dc.Ellipse(RectAt(r, 0));
        break;
    case META_ROUNDRECT:
        // The corner ellipse stands first, height before width, which moves the rectangle to word
        // 2.
        dc.RoundRect(RectAt(r, 2), QSizeF(r.I16(Word(1)), r.I16(Word(0))));
        break;
    case META_ARC:
        // The end point is in words 0 and 1, the start point in 2 and 3, the rectangle from 4 on.
        // Pie and chord share this layout.
        dc.Arc(RectAt(r, 4), PointAt(r, 2), PointAt(r, 0));
        break;
    case META_PIE:
        dc.Pie(RectAt(r, 4), PointAt(r, 2), PointAt(r, 0));
        break;
    case META_CHORD:
        dc.Chord(RectAt(r, 4), PointAt(r, 2), PointAt(r, 0));
        break;
    case META_POLYGON:
        dc.Polygon(ReadPoints(r, Word(1), r.U16(Word(0)), 4));
        break;
    case META_POLYLINE:
        dc.Polyline(ReadPoints(r, Word(1), r.U16(Word(0)), 4));
        break;
    case META_POLYPOLYGON: {
        const uint16_t polygons = r.U16(Word(0));
        // All the point counts stand before the first point. With counts 3 and 4 the points start
        // at byte 12, and those of the second polygon at 12 + 12 = 24. If one polygon does not
        // fit, ReadPoints throws before anything is drawn.
        size_t at = Word(1) + 2 * size_t{polygons};
        std::vector<QPolygonF> list;
        for (uint16_t i = 0; i < polygons; ++i) {
            const uint16_t count = r.U16(Word(1) + 2 * size_t{i});
            list.push_back(ReadPoints(r, at, count, 4));
            at += 4 * size_t{count};
        }
        dc.PolyPolygon(list);
        break;
    }
    case META_SETPIXEL:
        dc.SetPixel(PointAt(r, 2), r.U32(Word(0)));
        break;
    case META_PATBLT:
        dc.PatBlt(QRectF(r.I16(Word(5)), r.I16(Word(4)), r.I16(Word(3)), r.I16(Word(2))),
                  r.U32(Word(0)));
        break;
    case META_TEXTOUT: {
        const int16_t length = r.I16(Word(0));
        if (length < 0) {
            break;
        }
        // The position follows the padded text: with length 5 the text is at byte 8, y at byte 14
        // and x at byte 16.
        const size_t padded = (static_cast<size_t>(length) + 1) & ~size_t{1};
        const std::string text = ReadAnsi(r, Word(1), static_cast<size_t>(length));
        const size_t after = Word(1) + padded;
        const QPointF at(r.I16(after + 2), r.I16(after));
        dc.TextOut(at, QString::fromStdString(text), {}, 0, std::nullopt);
        break;
    }
    case META_EXTTEXTOUT:
        ExtTextOut(dc, r);
        break;
    case META_SELECTOBJECT:
    // Objects of all kinds share one table and one range of indices, so these three records take
    // the same path.
    case META_SELECTPALETTE:
    case META_SELECTCLIPREGION:
        dc.SelectObject(r.U16(Word(0)));
        break;
    case META_DELETEOBJECT:
        dc.DeleteObject(r.U16(Word(0)));
        break;
    case META_FILLREGION:
    case META_PAINTREGION: {
        const MetaObject* object = dc.Object(r.U16(Word(0)));
        // An index without an object, or with one that is not a region, skips the record.
        const auto* region = object ? std::get_if<MetaRegion>(object) : nullptr;
        if (region == nullptr) {
            break;
        }
        std::optional<MetaBrush> brush = s.Brush;
        if (record.Type == META_FILLREGION) {
            // Only this record names its own brush; META_PAINTREGION keeps the current one.
            brush = dc.BrushObject(r.U16(Word(1)));
        }
        if (brush) {
            // The region's path is in logical units, so it is mapped with the transform in force
            // now, not the one at its creation.
            dc.FillTargetPath(dc.Transform().map(region->Path), *brush);
        }
        break;
    }
    case META_STRETCHDIB: {
        // Both rectangles are stored as height, width, y, x, so they are read from the last word
        // back.
        const QRectF source(r.I16(Word(6)), r.I16(Word(5)), r.I16(Word(4)), r.I16(Word(3)));
        const QRectF dest(r.I16(Word(10)), r.I16(Word(9)), r.I16(Word(8)), r.I16(Word(7)));
        DrawDib(dc, r.Rest(Word(11)), r.U16(Word(2)) == gdi::DIB_PAL_COLORS, source, dest,
                r.U32(Word(0)), true);
        break;
    }
    case META_DIBSTRETCHBLT: {
        const uint32_t rop = r.U32(Word(0));
        // Without a bitmap the record is exactly 28 bytes, and an unused word stands before the
        // destination. Its fields therefore lie one word later than in the form with a bitmap: x
        // is in Word(10) instead of Word(9).
        if (r.Size() == Word(11)) {
            // No bitmap: a pattern fill.
            dc.PatBlt(QRectF(r.I16(Word(10)), r.I16(Word(9)), r.I16(Word(8)), r.I16(Word(7))), rop);
            break;
        }
        const QRectF source(r.I16(Word(5)), r.I16(Word(4)), r.I16(Word(3)), r.I16(Word(2)));
        const QRectF dest(r.I16(Word(9)), r.I16(Word(8)), r.I16(Word(7)), r.I16(Word(6)));
        DrawDib(dc, r.Rest(Word(10)), false, source, dest, rop, false);
        break;
    }
    case META_DIBBITBLT: {
        const uint32_t rop = r.U32(Word(0));
        // The same two forms as above: at 24 bytes there is no bitmap, and the unused Word(4)
        // moves the width from Word(5) to Word(6).
        if (r.Size() == Word(9)) {
            dc.PatBlt(QRectF(r.I16(Word(8)), r.I16(Word(7)), r.I16(Word(6)), r.I16(Word(5))), rop);
            break;
        }
        const double width = r.I16(Word(5));
        const double height = r.I16(Word(4));
        const QRectF source(r.I16(Word(3)), r.I16(Word(2)), width, height);
        const QRectF dest(r.I16(Word(7)), r.I16(Word(6)), width, height);
        DrawDib(dc, r.Rest(Word(8)), false, source, dest, rop, false);
        break;
    }
    case META_SETDIBTODEV: {
        const double width = r.I16(Word(6));
        const double height = r.I16(Word(5));
        const QRectF source(r.I16(Word(4)), r.I16(Word(3)), width, height);
        const QRectF dest(r.I16(Word(8)), r.I16(Word(7)), width, height);
        // The record holds no raster operation, so the bitmap is simply copied.
        DrawDib(dc, r.Rest(Word(9)), r.U16(Word(0)) == gdi::DIB_PAL_COLORS, source, dest,
                gdi::SRCCOPY, true);
        break;
    }
    default:
        break;
    }
}

} // namespace

// Plays the records in file order on one MetafileDC, which carries the state and the object table
// from record to record. Create records go through ReadObject to AddObject, all others to
// PlayRecord.
void PlayWmf(const MetafileContent& content, QPainter& painter, const QRectF& target) {
    MetafileDC dc(painter, content, target);
    ForEachRecord(content, [&](const MetafileRecord& record, const RecordReader& r) {
        if (!IsCreateRecord(record.Type)) {
            PlayRecord(dc, record, r);
            return;
        }
        // Every create record takes a slot, even one we cannot read, or the indices of the
        // objects after it would be off.
        MetaObject object = MetaPlaceholder{};
        // Caught here because the handler in ForEachRecord would leave out AddObject as well.
        try {
            object = ReadObject(r, record.Type, dc.S());
        } catch (const ShortRecord&) {
        }
        dc.AddObject(std::move(object));
    });
}

} // namespace vistrel
