#pragma once
// The playback device context that both metafile players draw through: the state a Windows
// device context keeps while a metafile plays (object table, pen, brush, font, colours,
// mapping, clipping, the path) and the drawing operations, over one QPainter. Coordinates
// handed in are logical; everything is mapped to the target rectangle's pixels.

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/graphics/metafile/metafile_format.h"

namespace vistrel {

// The Windows API's values, as the records carry them.
namespace gdi {
enum : uint32_t {
    PS_SOLID = 0,
    PS_DASH = 1,
    PS_DOT = 2,
    PS_DASHDOT = 3,
    PS_DASHDOTDOT = 4,
    PS_NULL = 5,
    PS_INSIDEFRAME = 6,
    PS_USERSTYLE = 7,
    PS_ALTERNATE = 8,
    PS_STYLE_MASK = 0xF,
    PS_ENDCAP_ROUND = 0x000,
    PS_ENDCAP_SQUARE = 0x100,
    PS_ENDCAP_FLAT = 0x200,
    PS_ENDCAP_MASK = 0xF00,
    PS_JOIN_ROUND = 0x0000,
    PS_JOIN_BEVEL = 0x1000,
    PS_JOIN_MITER = 0x2000,
    PS_JOIN_MASK = 0xF000,

    BS_SOLID = 0,
    BS_NULL = 1,
    BS_HATCHED = 2,
    BS_PATTERN = 3,
    BS_DIBPATTERN = 5,
    BS_DIBPATTERNPT = 6,

    HS_HORIZONTAL = 0,
    HS_VERTICAL = 1,
    HS_FDIAGONAL = 2,
    HS_BDIAGONAL = 3,
    HS_CROSS = 4,
    HS_DIAGCROSS = 5,

    WHITE_BRUSH = 0,
    LTGRAY_BRUSH = 1,
    GRAY_BRUSH = 2,
    DKGRAY_BRUSH = 3,
    BLACK_BRUSH = 4,
    NULL_BRUSH = 5,
    WHITE_PEN = 6,
    BLACK_PEN = 7,
    NULL_PEN = 8,
    DEFAULT_PALETTE = 15,
    DC_BRUSH = 18,
    DC_PEN = 19,
    STOCK_OBJECT = 0x80000000,

    TRANSPARENT = 1,
    OPAQUE = 2,

    ALTERNATE = 1,
    WINDING = 2,

    MM_TEXT = 1,
    MM_LOMETRIC = 2,
    MM_HIMETRIC = 3,
    MM_LOENGLISH = 4,
    MM_HIENGLISH = 5,
    MM_TWIPS = 6,
    MM_ISOTROPIC = 7,
    MM_ANISOTROPIC = 8,

    TA_UPDATECP = 1,
    TA_RIGHT = 2,
    TA_CENTER = 6,
    TA_BOTTOM = 8,
    TA_BASELINE = 24,

    ETO_OPAQUE = 2,
    ETO_CLIPPED = 4,
    ETO_PDY = 0x2000,

    RGN_AND = 1,
    RGN_OR = 2,
    RGN_XOR = 3,
    RGN_DIFF = 4,
    RGN_COPY = 5,

    R2_BLACK = 1,
    R2_NOP = 11,
    R2_WHITE = 16,

    AD_COUNTERCLOCKWISE = 1,
    AD_CLOCKWISE = 2,

    MWT_IDENTITY = 1,
    MWT_LEFTMULTIPLY = 2,
    MWT_RIGHTMULTIPLY = 3,
    MWT_SET = 4,

    DIB_PAL_COLORS = 1,

    SRCCOPY = 0x00CC0020,
    SRCPAINT = 0x00EE0086,
    SRCAND = 0x008800C6,
    SRCINVERT = 0x00660046,
    PATCOPY = 0x00F00021,
    BLACKNESS = 0x00000042,
    WHITENESS = 0x00FF0062,
};

// Path point types of PolyDraw.
enum : uint8_t { PT_CLOSEFIGURE = 1, PT_LINETO = 2, PT_BEZIERTO = 4, PT_MOVETO = 6 };
} // namespace gdi

struct MetaPen {
    uint32_t Style = gdi::PS_SOLID;
    double Width = 0; // logical units; 0 is one pixel
    uint32_t Color = 0;
};

struct MetaBrush {
    uint32_t Style = gdi::BS_SOLID;
    uint32_t Color = 0xFFFFFF;
    uint32_t Hatch = 0;
    QImage Pattern; // for pattern brushes; a null image falls back to a solid grey
};

struct MetaFont {
    double Height = 0;     // logical units; negative: character height, 0: the default size
    double Escapement = 0; // tenths of a degree, counter-clockwise
    int32_t Weight = 0;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    std::string FaceName;
};

struct MetaPalette {
    std::vector<QRgb> Entries;
};

// A region in logical units.
struct MetaRegion {
    QPainterPath Path;
};

// Takes a slot of the object table for an object we cannot use, so later indices stay right.
struct MetaPlaceholder {};

using MetaObject = std::variant<std::monostate, MetaPen, MetaBrush, MetaFont, MetaPalette,
                                MetaRegion, MetaPlaceholder>;

class MetafileDC {
public:
    // Plays into target (pixels of the painter's device); the content's frame maps onto it.
    MetafileDC(QPainter& painter, const MetafileContent& content, const QRectF& target);
    MetafileDC(const MetafileDC&) = delete;
    MetafileDC& operator=(const MetafileDC&) = delete;

    // The state that SaveDC keeps.
    struct State {
        MetaPen Pen;
        MetaBrush Brush;
        MetaFont Font;
        std::vector<QRgb> Palette;
        uint32_t TextColor = 0;
        uint32_t BkColor = 0xFFFFFF;
        uint32_t BkMode = gdi::OPAQUE;
        uint32_t TextAlign = 0;
        uint32_t PolyFillMode = gdi::ALTERNATE;
        uint32_t Rop2 = 13;
        uint32_t ArcDirection = gdi::AD_COUNTERCLOCKWISE;
        uint32_t MapMode = gdi::MM_TEXT;
        QPointF WindowOrg;
        QPointF WindowExt{1, 1};
        QPointF ViewportOrg;
        QPointF ViewportExt{1, 1};
        QTransform World;
        QPointF Position;
        QPainterPath Clip; // in target pixels
    };
    State& S() { return state_; }

    // Object table. WMF objects take the lowest free slot; EMF records name theirs.
    void AddObject(MetaObject object);
    void SetObject(uint32_t index, MetaObject object);
    void SelectObject(uint32_t index);
    void DeleteObject(uint32_t index);
    // A brush of the table or a stock brush; nullptr when there is none.
    std::optional<MetaBrush> BrushObject(uint32_t index) const;
    const MetaObject* Object(uint32_t index) const;

    void SaveDC();
    void RestoreDC(int32_t which);

    // Mapping.
    void SetMapMode(uint32_t mode);
    void SetWindowOrg(QPointF org);
    void SetWindowExt(QPointF ext);
    void SetViewportOrg(QPointF org);
    void SetViewportExt(QPointF ext);
    void OffsetWindowOrg(QPointF by);
    void OffsetViewportOrg(QPointF by);
    void ScaleWindowExt(double xNum, double xDenom, double yNum, double yDenom);
    void ScaleViewportExt(double xNum, double xDenom, double yNum, double yDenom);
    void SetWorldTransform(const QTransform& world);
    void ModifyWorldTransform(const QTransform& by, uint32_t mode);
    // Logical units to target pixels, and the metafile's device units to target pixels.
    const QTransform& Transform();
    const QTransform& DeviceTransform() const { return deviceToTarget_; }

    // Clipping; paths and regions in target pixels.
    void IntersectClipRect(const QRectF& logical);
    void ExcludeClipRect(const QRectF& logical);
    void OffsetClip(QPointF logical);
    void CombineClip(const QPainterPath& target, uint32_t mode);
    void ResetClip();

    // Drawing.
    void MoveTo(QPointF p);
    void LineTo(QPointF p);
    void Polyline(const QPolygonF& points);
    void PolylineTo(const QPolygonF& points);
    void Polygon(const QPolygonF& points);
    void PolyPolygon(const std::vector<QPolygonF>& polygons);
    void PolyPolyline(const std::vector<QPolygonF>& lines);
    void PolyBezier(const QPolygonF& points);
    void PolyBezierTo(const QPolygonF& points);
    void PolyDraw(const QPolygonF& points, std::span<const uint8_t> types);
    void Rectangle(const QRectF& box);
    void RoundRect(const QRectF& box, QSizeF corner);
    void Ellipse(const QRectF& box);
    void Arc(const QRectF& box, QPointF start, QPointF end);
    void ArcTo(const QRectF& box, QPointF start, QPointF end);
    void Pie(const QRectF& box, QPointF start, QPointF end);
    void Chord(const QRectF& box, QPointF start, QPointF end);
    void AngleArc(QPointF center, double radius, double startDegrees, double sweepDegrees);
    void SetPixel(QPointF p, uint32_t color);
    void PatBlt(const QRectF& logical, uint32_t rop);
    // Fills a region given in target pixels with a brush.
    void FillTargetPath(const QPainterPath& target, const MetaBrush& brush);
    // Text at a logical point; dx are the logical advances of the characters (may be
    // empty); rect is the ExtTextOut rectangle for ETO_OPAQUE and ETO_CLIPPED.
    void TextOut(QPointF reference, const QString& text, const std::vector<double>& dx,
                 uint32_t options, const std::optional<QRectF>& rect);
    // The source rectangle of the image (top row first) into a logical rectangle.
    void DrawImage(const QImage& image, const QRectF& source, const QRectF& dest, uint32_t rop);

    // Paths.
    void BeginPath();
    void EndPath();
    void AbortPath();
    void CloseFigure();
    void FillPath();
    void StrokePath();
    void StrokeAndFillPath();
    void SelectClipPath(uint32_t mode);

    QColor Color(uint32_t colorRef) const;

private:
    QPainterPath ArcPath(const QRectF& box, QPointF start, QPointF end, int kind) const;
    void Shape(const QPainterPath& logical, bool closed);
    void Continue(const QPainterPath& logical);
    void Paint(const QPainterPath& target, bool fill, bool stroke);
    void PaintText(QPointF reference, const QString& text, const std::vector<double>& dx);
    QColor DrawingColor(uint32_t colorRef) const;
    QPen MakePen();
    QBrush MakeBrush(const MetaBrush& brush) const;
    void ApplyClip();
    void StartFigure();

    QPainter& painter_;
    const MetafileContent& content_;
    QRectF target_;
    QTransform deviceToTarget_;
    QTransform transform_;
    bool transformValid_ = false;
    State state_;
    std::vector<State> saved_;
    std::vector<MetaObject> objects_;
    // The path being built between BeginPath and EndPath, in target pixels.
    QPainterPath path_;
    bool inPath_ = false;
    bool figureOpen_ = false;
};

} // namespace vistrel
