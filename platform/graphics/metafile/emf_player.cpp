// The EMF player: 32-bit records whose fields stand at fixed offsets from the record's start
// (offsets inside a record, such as that of a string or a bitmap, count from there too).
#include <QString>

#include <string>

#include "platform/graphics/metafile/metafile_dc.h"
#include "platform/graphics/metafile/metafile_dib.h"
#include "platform/graphics/metafile/metafile_player.h"
#include "platform/little_endian.h"
#include "platform/text_encoding.h"

namespace vistrel {

namespace {

using namespace emf;

// Regions with more rectangles than this are taken by their bounds.
constexpr uint32_t MaxRegionRects = 1024;

// Reads two signed 32-bit values, x then y, so a point takes 8 bytes; the 16-bit points of the
// compact records go through ReadPoints instead.
QPointF PointAt(const RecordReader& r, size_t at) {
    return QPointF(r.I32(at), r.I32(at + 4));
}

// A RECTL: left, top, right, bottom.
QRectF RectAt(const RecordReader& r, size_t at) {
    // The corners are taken as stored, so a record with swapped edges gives a rectangle of
    // negative width or height. The region code normalizes its rectangles itself; the other users
    // hand this one on unchanged.
    return QRectF(QPointF(r.I32(at), r.I32(at + 4)), QPointF(r.I32(at + 8), r.I32(at + 12)));
}

// Six floats, 24 bytes, in the order in which the QTransform constructor takes them: the four
// matrix cells row by row, then the x and y shift.
QTransform XFormAt(const RecordReader& r, size_t at) {
    return QTransform(r.F32(at), r.F32(at + 4), r.F32(at + 8), r.F32(at + 12), r.F32(at + 16),
                      r.F32(at + 20));
}

// Region data: a 32-byte header (with the count and the bounds) and the rectangles.
QPainterPath RegionAt(const RecordReader& r, size_t at, uint32_t bytes) {
    // A reader over the region's own bytes: the offsets below count from the region header, not
    // from the record's start.
    const RecordReader data(r.Bytes(at, bytes));
    const uint32_t count = data.U32(8);
    QPainterPath path;
    // With winding fill, rectangles that overlap add up; the default odd-even rule would leave
    // holes where two of them meet.
    path.setFillRule(Qt::WindingFill);
    if (count > MaxRegionRects) {
        // The bounds stand at 16 in the header, so the region becomes one rectangle that covers at
        // least what the list would.
        path.addRect(RectAt(data, 16).normalized());
        return path;
    }
    for (uint32_t i = 0; i < count; ++i) {
        // Rectangle i starts at 32 + 16 * i, so the third one (i = 2) is read from byte 64 of the
        // region data. Adding a rectangle with swapped edges would reverse its winding, hence
        // normalized().
        path.addRect(RectAt(data, 32 + 16 * size_t{i}).normalized());
    }
    return path;
}

// The bitmap of a bitmap record: its info and bits at the record's offsets.
QImage BitmapAt(const RecordReader& r, size_t fieldsAt, uint32_t usage,
                const MetafileDC::State& state) {
    const uint32_t offInfo = r.U32(fieldsAt);
    const uint32_t infoBytes = r.U32(fieldsAt + 4);
    const uint32_t offBits = r.U32(fieldsAt + 8);
    const uint32_t bitsBytes = r.U32(fieldsAt + 12);
    // No bitmap info means the record carries no bitmap. The null image also stands for one that
    // could not be decoded, so callers that treat the two cases differently look at the info size
    // themselves.
    if (infoBytes == 0) {
        return QImage();
    }
    // With DIB_PAL_COLORS the bitmap's colour table holds indices into the logical palette, so the
    // result depends on the palette in the state at this moment.
    return DecodeDib(r.Bytes(offInfo, infoBytes), r.Bytes(offBits, bitsBytes),
                     usage == gdi::DIB_PAL_COLORS, state.Palette);
}

// Source rectangles of StretchDIBits and SetDIBitsToDevice count from the last row of a
// bottom-up bitmap; the source rectangle as the image (top row first) has it.
QRectF DibSource(const RecordReader& r, size_t offInfoField, QRectF source, int imageHeight) {
    // offInfoField is the position of the field that holds the offset, not the offset itself.
    if (IsBottomUpDib(r.Rest(r.U32(offInfoField)))) {
        // The distance from the bottom becomes one from the top: in an image 100 rows high, a
        // source with top 10 and height 20 moves to 100 - 10 - 20 = 70. The size stays as it is.
        source.moveTop(imageHeight - source.top() - source.height());
    }
    return source;
}

// The colour of TransparentBlt leaves the destination as it is.
QImage WithTransparentColor(const QImage& image, QRgb color) {
    // A 32-bit format with alpha is needed both for the QRgb access below and to have transparent
    // pixels at all.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Alpha is masked out on both sides, so only red, green and blue decide the match.
            if ((line[x] & 0xFFFFFF) == (color & 0xFFFFFF)) {
                line[x] = 0;
            }
        }
    }
    return out;
}

// Turns a creation record into an object and stores it under the index the record names. Nothing
// is selected here; a later select record does that with the same index.
void CreateObject(MetafileDC& dc, const MetafileRecord& record, const RecordReader& r) {
    const uint32_t index = r.U32(8);
    switch (record.Type) {
    case EMR_CREATEPEN: {
        MetaPen pen;
        pen.Style = r.U32(12);
        // The width is the x of a stored point; its y at 20 is passed over, which is why the
        // colour follows at 24. Width 0 remains 0 and means one pixel.
        pen.Width = std::abs(double(r.I32(16)));
        pen.Color = r.U32(24);
        dc.SetObject(index, pen);
        break;
    }
    case EMR_EXTCREATEPEN: {
        MetaPen pen;
        pen.Style = r.U32(28);
        // A cosmetic pen is one pixel wide.
        pen.Width = (pen.Style & 0x10000) ? double(r.U32(32)) : 0;
        pen.Color = r.U32(40);
        // A pen whose brush is null draws nothing. The whole style is replaced, since its line
        // style bits could still name a visible line.
        if (r.U32(36) == gdi::BS_NULL) {
            pen.Style = gdi::PS_NULL;
        }
        dc.SetObject(index, pen);
        break;
    }
    case EMR_CREATEBRUSHINDIRECT: {
        MetaBrush brush;
        brush.Style = r.U32(12);
        brush.Color = r.U32(16);
        brush.Hatch = r.U32(20);
        dc.SetObject(index, brush);
        break;
    }
    case EMR_CREATEDIBPATTERNBRUSHPT:
    case EMR_CREATEMONOBRUSH: {
        MetaBrush brush;
        brush.Style = gdi::BS_DIBPATTERNPT;
        // The pattern is decoded when the brush is created, with the palette selected then;
        // selecting another palette later does not recolour it.
        brush.Pattern = BitmapAt(r, 16, r.U32(12), dc.S());
        dc.SetObject(index, brush);
        break;
    }
    case EMR_EXTCREATEFONTINDIRECTW: {
        MetaFont font;
        font.Height = r.I32(12);
        font.Escapement = r.I32(20);
        font.Weight = r.I32(28);
        font.Italic = r.U8(32) != 0;
        font.Underline = r.U8(33) != 0;
        font.StrikeOut = r.U8(34) != 0;
        std::u16string face;
        // The name has room for 32 UTF-16 units and ends at the first zero. The Has test also lets
        // a record that stops inside the name keep the part it has.
        for (size_t i = 0; i < 32 && r.Has(40 + 2 * i, 2) && r.U16(40 + 2 * i) != 0; ++i) {
            face.push_back(static_cast<char16_t>(r.U16(40 + 2 * i)));
        }
        font.FaceName = QString::fromStdU16String(face).toStdString();
        dc.SetObject(index, font);
        break;
    }
    case EMR_CREATEPALETTE: {
        MetaPalette palette;
        const uint16_t count = r.U16(14);
        for (size_t i = 0; i < count; ++i) {
            const size_t at = 16 + 4 * i;
            // An entry is four bytes, red, green, blue and flags; the flags are skipped.
            palette.Entries.push_back(qRgb(r.U8(at), r.U8(at + 1), r.U8(at + 2)));
        }
        dc.SetObject(index, palette);
        break;
    }
    default:
        break;
    }
}

// Reads the text record, whose wide and ANSI forms differ only in how the string is stored, and
// passes one QString on to the device context.
void ExtTextOut(MetafileDC& dc, const RecordReader& r, bool wide) {
    const QPointF reference = PointAt(r, 36);
    const uint32_t count = r.U32(44);
    const uint32_t offString = r.U32(48);
    const uint32_t options = r.U32(52);
    const QRectF rect = RectAt(r, 56);
    const uint32_t offDx = r.U32(72);
    QString text;
    if (wide) {
        // The count is in characters, so the wide string takes twice as many bytes. The product is
        // formed in size_t, as doubling a large 32-bit count could wrap.
        const auto bytes = r.Bytes(offString, 2 * size_t{count});
        std::u16string units;
        for (size_t i = 0; i < count; ++i) {
            units.push_back(static_cast<char16_t>(LittleEndian16(bytes.data() + 2 * i)));
        }
        text = QString::fromStdU16String(units);
    } else {
        const auto bytes = r.Bytes(offString, count);
        text = QString::fromStdString(DecodeAnsiText(std::string(bytes.begin(), bytes.end())));
    }
    // One advance per character (two values each with ETO_PDY); a list that does not fit is
    // left aside.
    std::vector<double> dx;
    const size_t step = (options & gdi::ETO_PDY) ? 8 : 4;
    // ANSI text can decode to fewer or more units than it has bytes, and then the advances no
    // longer match the characters. For 5 characters the list takes 20 bytes, or 40 with ETO_PDY.
    if (offDx != 0 && r.Has(offDx, step * count) && static_cast<size_t>(text.size()) == count) {
        for (size_t i = 0; i < count; ++i) {
            // With ETO_PDY the step passes over the second, vertical value of the pair, so only
            // the horizontal advance is taken.
            dx.push_back(r.I32(offDx + step * i));
        }
    }
    std::optional<QRectF> box;
    // The rectangle has a meaning only with one of these options; without them the device context
    // gets none, whatever the field holds.
    if (options & (gdi::ETO_OPAQUE | gdi::ETO_CLIPPED)) {
        box = rect;
    }
    dc.TextOut(reference, text, dx, options, box);
}

void PolyPolygon(MetafileDC& dc, const RecordReader& r, size_t pointBytes, bool closed) {
    const uint32_t polygons = r.U32(24);
    const uint32_t total = r.U32(28);
    // Checked before the loop, so a huge polygon count is refused by the record's size. The 64-bit
    // product cannot wrap to a small number.
    if (!r.Has(32, 4 * uint64_t{polygons})) {
        throw ShortRecord();
    }
    std::vector<QPolygonF> list;
    // The points of the polygons follow the list of counts without a gap: with 3 polygons they
    // start at 32 + 12 = 44.
    size_t at = 32 + 4 * size_t{polygons};
    uint64_t used = 0;
    for (uint32_t i = 0; i < polygons; ++i) {
        const uint32_t count = r.U32(32 + 4 * size_t{i});
        // The sum is 64 bits wide so that large counts cannot wrap round and slip under the total.
        used += count;
        if (used > total) {
            throw ShortRecord();
        }
        list.push_back(ReadPoints(r, at, count, pointBytes));
        at += pointBytes * count;
    }
    // Drawing starts only after the whole list is read, so a short record throws before any of its
    // polygons is painted.
    if (closed) {
        dc.PolyPolygon(list);
    } else {
        dc.PolyPolyline(list);
    }
}

// Serves the records with a single point list: bounds up to 24, the count there and the points
// from 28. pointBytes is 8 for 32-bit coordinates and 4 for 16-bit ones.
void Points(MetafileDC& dc, uint32_t type, const RecordReader& r, size_t pointBytes) {
    const QPolygonF points = ReadPoints(r, 28, r.U32(24), pointBytes);
    switch (type) {
    case EMR_POLYBEZIER:
    case EMR_POLYBEZIER16:
        dc.PolyBezier(points);
        break;
    case EMR_POLYGON:
    case EMR_POLYGON16:
        dc.Polygon(points);
        break;
    case EMR_POLYLINE:
    case EMR_POLYLINE16:
        dc.Polyline(points);
        break;
    case EMR_POLYBEZIERTO:
    case EMR_POLYBEZIERTO16:
        dc.PolyBezierTo(points);
        break;
    case EMR_POLYLINETO:
    case EMR_POLYLINETO16:
        dc.PolylineTo(points);
        break;
    case EMR_POLYDRAW:
    case EMR_POLYDRAW16:
        // The type bytes, one per point, follow the points: 10 points of 4 bytes put them at 28 +
        // 40 = 68.
        dc.PolyDraw(points, r.Bytes(28 + pointBytes * points.size(), points.size()));
        break;
    default:
        break;
    }
}

// BitBlt, StretchBlt, AlphaBlend and TransparentBlt share their layout; the source
// rectangle counts from the bitmap's top row.
void Blit(MetafileDC& dc, uint32_t type, const RecordReader& r) {
    const QRectF dest(r.I32(24), r.I32(28), r.I32(32), r.I32(36));
    const uint32_t rop = r.U32(40);
    const uint32_t infoBytes = r.U32(88);
    if (infoBytes == 0) {
        // Without a bitmap these two only combine the brush with the destination, as PatBlt does.
        // The other two need a source and draw nothing.
        if (type == EMR_BITBLT || type == EMR_STRETCHBLT) {
            dc.PatBlt(dest, rop);
        }
        return;
    }
    QImage image = BitmapAt(r, 84, r.U32(80), dc.S());
    if (image.isNull()) {
        return;
    }
    // A BitBlt record has no source size because it does not stretch, so the destination's size
    // serves. The fields at 100 and 104 exist only in the other three.
    QRectF source(r.I32(44), r.I32(48), dest.width(), dest.height());
    if (type != EMR_BITBLT) {
        source.setSize(QSizeF(r.I32(100), r.I32(104)));
    }
    uint32_t mode = rop;
    if (type == EMR_TRANSPARENTBLT) {
        // In this record the field at 40 holds the transparent colour, not a raster operation, so
        // the copy mode has to be set separately.
        image = WithTransparentColor(image, dc.Color(rop).rgb());
        mode = gdi::SRCCOPY;
    } else if (type == EMR_ALPHABLEND) {
        // Here the field at 40 holds the blend function, which must not reach DrawImage as a
        // raster operation.
        mode = gdi::SRCCOPY;
    }
    dc.DrawImage(image, source, dest, mode);
}

// Carries out one record by handing its fields to the device context. Fields start at 8, after the
// record's type and size; types without a case are passed over.
void PlayRecord(MetafileDC& dc, const MetafileRecord& record, const RecordReader& r) {
    // A reference to the live state, so the assignments below take effect for the records that
    // follow.
    MetafileDC::State& s = dc.S();
    switch (record.Type) {
    case EMR_POLYBEZIER:
    case EMR_POLYGON:
    case EMR_POLYLINE:
    case EMR_POLYBEZIERTO:
    case EMR_POLYLINETO:
    case EMR_POLYDRAW:
        Points(dc, record.Type, r, 8);
        break;
    case EMR_POLYBEZIER16:
    case EMR_POLYGON16:
    case EMR_POLYLINE16:
    case EMR_POLYBEZIERTO16:
    case EMR_POLYLINETO16:
    case EMR_POLYDRAW16:
        Points(dc, record.Type, r, 4);
        break;
    case EMR_POLYPOLYLINE:
    case EMR_POLYPOLYGON:
        PolyPolygon(dc, r, 8, record.Type == EMR_POLYPOLYGON);
        break;
    case EMR_POLYPOLYLINE16:
    case EMR_POLYPOLYGON16:
        PolyPolygon(dc, r, 4, record.Type == EMR_POLYPOLYGON16);
        break;
    case EMR_SETWINDOWEXTEX:
        // Mapping changes go through methods of the device context, which keeps a computed
        // transform with a validity flag; writing the state fields directly would bypass it.
        dc.SetWindowExt(PointAt(r, 8));
        break;
    case EMR_SETWINDOWORGEX:
        dc.SetWindowOrg(PointAt(r, 8));
        break;
    case EMR_SETVIEWPORTEXTEX:
        dc.SetViewportExt(PointAt(r, 8));
        break;
    case EMR_SETVIEWPORTORGEX:
        dc.SetViewportOrg(PointAt(r, 8));
        break;
    case EMR_SCALEVIEWPORTEXTEX:
        dc.ScaleViewportExt(r.I32(8), r.I32(12), r.I32(16), r.I32(20));
        break;
    case EMR_SCALEWINDOWEXTEX:
        dc.ScaleWindowExt(r.I32(8), r.I32(12), r.I32(16), r.I32(20));
        break;
    case EMR_SETPIXELV:
        dc.SetPixel(PointAt(r, 8), r.U32(16));
        break;
    case EMR_SETMAPMODE:
        dc.SetMapMode(r.U32(8));
        break;
    case EMR_SETBKMODE:
        // This and the other plain attributes are only stored; they take no part in the mapping.
        s.BkMode = r.U32(8);
        break;
    case EMR_SETPOLYFILLMODE:
        s.PolyFillMode = r.U32(8);
        break;
    case EMR_SETROP2:
        s.Rop2 = r.U32(8);
        break;
    case EMR_SETTEXTALIGN:
        s.TextAlign = r.U32(8);
        break;
    case EMR_SETTEXTCOLOR:
        s.TextColor = r.U32(8);
        break;
    case EMR_SETBKCOLOR:
        s.BkColor = r.U32(8);
        break;
    case EMR_SETARCDIRECTION:
        s.ArcDirection = r.U32(8);
        break;
    case EMR_OFFSETCLIPRGN:
        dc.OffsetClip(PointAt(r, 8));
        break;
    case EMR_MOVETOEX:
        dc.MoveTo(PointAt(r, 8));
        break;
    case EMR_LINETO:
        dc.LineTo(PointAt(r, 8));
        break;
    case EMR_EXCLUDECLIPRECT:
        dc.ExcludeClipRect(RectAt(r, 8));
        break;
    case EMR_INTERSECTCLIPRECT:
        dc.IntersectClipRect(RectAt(r, 8));
        break;
    case EMR_SAVEDC:
        dc.SaveDC();
        break;
    case EMR_RESTOREDC:
        // Signed, because a negative value counts back from the latest saved state: -1 is the last
        // SaveDC.
        dc.RestoreDC(r.I32(8));
        break;
    case EMR_SETWORLDTRANSFORM:
        dc.SetWorldTransform(XFormAt(r, 8));
        break;
    case EMR_MODIFYWORLDTRANSFORM:
        // The mode follows the 24-byte matrix: 8 + 24 = 32.
        dc.ModifyWorldTransform(XFormAt(r, 8), r.U32(32));
        break;
    case EMR_SELECTOBJECT:
    case EMR_SELECTPALETTE:
        // Palettes share the object table with pens, brushes and fonts, so one call serves both
        // records. An index with the STOCK_OBJECT bit names a stock object instead of a table
        // slot.
        dc.SelectObject(r.U32(8));
        break;
    case EMR_DELETEOBJECT:
        dc.DeleteObject(r.U32(8));
        break;
    case EMR_CREATEPEN:
    case EMR_EXTCREATEPEN:
    case EMR_CREATEBRUSHINDIRECT:
    case EMR_CREATEDIBPATTERNBRUSHPT:
    case EMR_CREATEMONOBRUSH:
    case EMR_EXTCREATEFONTINDIRECTW:
    case EMR_CREATEPALETTE:
        CreateObject(dc, record, r);
        break;
    case EMR_ANGLEARC:
        dc.AngleArc(PointAt(r, 8), r.U32(16), r.F32(20), r.F32(24));
        break;
    case EMR_ELLIPSE:
        dc.Ellipse(RectAt(r, 8));
        break;
    case EMR_RECTANGLE:
        dc.Rectangle(RectAt(r, 8));
        break;
    case EMR_ROUNDRECT:
        dc.RoundRect(RectAt(r, 8), QSizeF(r.I32(24), r.I32(28)));
        break;
    case EMR_ARC:
        // The box fills 8 to 23, then come the start and end points. ArcTo, Chord and Pie have the
        // same layout.
        dc.Arc(RectAt(r, 8), PointAt(r, 24), PointAt(r, 32));
        break;
    case EMR_ARCTO:
        dc.ArcTo(RectAt(r, 8), PointAt(r, 24), PointAt(r, 32));
        break;
    case EMR_CHORD:
        dc.Chord(RectAt(r, 8), PointAt(r, 24), PointAt(r, 32));
        break;
    case EMR_PIE:
        dc.Pie(RectAt(r, 8), PointAt(r, 24), PointAt(r, 32));
        break;
    case EMR_BEGINPATH:
        dc.BeginPath();
        break;
    case EMR_ENDPATH:
        dc.EndPath();
        break;
    case EMR_CLOSEFIGURE:
        dc.CloseFigure();
        break;
    case EMR_FILLPATH:
        dc.FillPath();
        break;
    case EMR_STROKEANDFILLPATH:
        dc.StrokeAndFillPath();
        break;
    case EMR_STROKEPATH:
        dc.StrokePath();
        break;
    case EMR_SELECTCLIPPATH:
        dc.SelectClipPath(r.U32(8));
        break;
    case EMR_ABORTPATH:
        dc.AbortPath();
        break;
    case EMR_EXTSELECTCLIPRGN: {
        const uint32_t bytes = r.U32(8);
        const uint32_t mode = r.U32(12);
        // No region data: with RGN_COPY this removes the clipping, with another mode the clip
        // stays as it was. RegionAt must not be reached, as there is no header to read.
        if (bytes == 0) {
            if (mode == gdi::RGN_COPY) {
                dc.ResetClip();
            }
            break;
        }
        // Clipping regions are in device units.
        dc.CombineClip(dc.DeviceTransform().map(RegionAt(r, 16, bytes)), mode);
        break;
    }
    case EMR_FILLRGN: {
        // The index may name a missing object or one that is no brush; the record is then skipped.
        const std::optional<MetaBrush> brush = dc.BrushObject(r.U32(28));
        if (brush) {
            // Unlike a clipping region, a region to fill is in logical units, so it takes the full
            // mapping.
            dc.FillTargetPath(dc.Transform().map(RegionAt(r, 32, r.U32(24))), *brush);
        }
        break;
    }
    case EMR_PAINTRGN:
        // There is no brush index in this record, so the region data starts at 28 rather than 32,
        // and the selected brush fills it.
        dc.FillTargetPath(dc.Transform().map(RegionAt(r, 28, r.U32(24))), s.Brush);
        break;
    case EMR_BITBLT:
    case EMR_STRETCHBLT:
    case EMR_ALPHABLEND:
    case EMR_TRANSPARENTBLT:
        Blit(dc, record.Type, r);
        break;
    case EMR_STRETCHDIBITS: {
        const QRectF dest(r.I32(24), r.I32(28), r.I32(72), r.I32(76));
        const QImage image = BitmapAt(r, 48, r.U32(64), s);
        if (image.isNull()) {
            // Only a record without a bitmap is a pattern fill; one whose bitmap could not be
            // decoded draws nothing.
            if (r.U32(52) == 0) {
                dc.PatBlt(dest, r.U32(68));
            }
            break;
        }
        const QRectF source(r.I32(32), r.I32(36), r.I32(40), r.I32(44));
        // 48 is the position of the bitmap info offset, from which DibSource learns the row order
        // and so whether to flip the source rectangle.
        dc.DrawImage(image, DibSource(r, 48, source, image.height()), dest, r.U32(68));
        break;
    }
    case EMR_SETDIBITSTODEVICE: {
        const QImage image = BitmapAt(r, 48, r.U32(64), s);
        if (image.isNull()) {
            break;
        }
        const QRectF source(r.I32(32), r.I32(36), r.I32(40), r.I32(44));
        // This record does not stretch, so the destination takes its size from the source. The
        // size is the same before and after the flip in DibSource.
        const QRectF dest(QPointF(r.I32(24), r.I32(28)), source.size());
        dc.DrawImage(image, DibSource(r, 48, source, image.height()), dest, gdi::SRCCOPY);
        break;
    }
    case EMR_EXTTEXTOUTA:
    case EMR_EXTTEXTOUTW:
        ExtTextOut(dc, r, record.Type == EMR_EXTTEXTOUTW);
        break;
    default:
        break;
    }
}

} // namespace

// Each playback gets its own device context, so objects and state of an earlier one cannot carry
// over. The records share it, since later ones rely on what earlier ones created and selected.
void PlayEmf(const MetafileContent& content, QPainter& painter, const QRectF& target) {
    MetafileDC dc(painter, content, target);
    ForEachRecord(content, [&](const MetafileRecord& record, const RecordReader& r) {
        PlayRecord(dc, record, r);
    });
}

} // namespace vistrel
