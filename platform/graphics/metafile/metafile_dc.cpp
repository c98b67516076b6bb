/*
 * Keeps the state of a Windows-style device context while a metafile's records are played, and
 * turns the drawing calls into QPainter calls on a target rectangle. Logical coordinates pass
 * through Transform() into target pixels; a shape then either joins the path being recorded or
 * goes to Paint. What SaveDC and RestoreDC copy is in state_, including the clip, which is held in
 * target pixels. Code that changes the mapping must clear transformValid_, and code that sets a
 * painter transform must reset it, since the rest draws in plain target pixels.
 */
#include "platform/graphics/metafile/metafile_dc.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

#include "platform/graphics/bitmap_painter.h"

namespace vistrel {

namespace {

// No shape reaches farther than this from the target in pixels; beyond it a damaged file
// would only make the rasteriser work for nothing.
constexpr double MaxTargetCoordinate = 1 << 22;
// The most objects and saved states a metafile may hold.
constexpr size_t MaxObjects = 65536;
constexpr size_t MaxSavedStates = 4096;
// Glyphs are cached as images (colour fonts always), so the size of a font is bounded: by
// twice the target's larger side, and absolutely.
constexpr double MaxFontPixels = 4096;
// Above this size text is filled as outlines. Qt does so itself for scalable fonts above 64
// pixels, but draws the boxes of characters no font has from a glyph cache at any size,
// which a huge turned font makes gigabytes large.
constexpr int MaxCachedGlyphPixels = 256;
// The size of the stock fonts: 12 points.
constexpr double DefaultFontMM = 12 * 25.4 / 72;

// How ArcPath ends its curve: left open, closed through the centre, or closed by a straight line
// between the ends.
enum ArcKind { ArcOpen, ArcPie, ArcChord };

// Tested on the bounds of mapped shapes before the painter sees them. Infinite and NaN edges fail,
// as does an edge at exactly the limit.
bool Drawable(const QRectF& r) {
    return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right()) &&
           std::isfinite(r.bottom()) && std::fabs(r.left()) < MaxTargetCoordinate &&
           std::fabs(r.top()) < MaxTargetCoordinate && std::fabs(r.right()) < MaxTargetCoordinate &&
           std::fabs(r.bottom()) < MaxTargetCoordinate;
}

bool Finite(QPointF p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Units of the fixed mapping modes per millimetre.
double UnitsPerMM(uint32_t mode) {
    // An MM_LOMETRIC unit is 0.1 mm, hence 10 to the millimetre; an MM_LOENGLISH unit is 0.01
    // inch, hence 100 / 25.4, about 3.94.
    switch (mode) {
    case gdi::MM_LOMETRIC:
        return 10;
    case gdi::MM_HIMETRIC:
        return 100;
    case gdi::MM_LOENGLISH:
        return 100 / 25.4;
    case gdi::MM_HIENGLISH:
        return 1000 / 25.4;
    case gdi::MM_TWIPS:
        return 1440 / 25.4;
    // Zero tells SetMapMode that the mode has no fixed scale, so the isotropic and anisotropic
    // modes keep the extents already set.
    default:
        return 0;
    }
}

double Length(QPointF v) {
    return std::hypot(v.x(), v.y());
}

MetaBrush SolidBrush(uint32_t color) {
    MetaBrush b;
    b.Color = color;
    return b;
}

MetaBrush NullBrush() {
    MetaBrush b;
    b.Style = gdi::BS_NULL;
    return b;
}

MetaPen StockPen(uint32_t style, uint32_t color) {
    MetaPen p;
    p.Style = style;
    p.Color = color;
    return p;
}

} // namespace

MetafileDC::MetafileDC(QPainter& painter, const MetafileContent& content, const QRectF& target)
    : painter_(painter), content_(content), target_(target) {
    // Maps the frame onto the target. A frame from 100 to 300 on a target from 0 to 400 gives sx =
    // 2 and an offset of 0 - 100 * 2 = -200, so 100 lands on 0 and 300 on 400. The frame's width
    // and height divide here and must not be zero.
    const MetafileFrame& f = content.Frame;
    const double sx = target.width() / f.Width();
    const double sy = target.height() / f.Height();
    deviceToTarget_ =
        QTransform(sx, 0, 0, sy, target.left() - f.Left * sx, target.top() - f.Top * sy);
    // The table starts with at least one slot and at most MaxObjects, whatever count the content
    // gives; AddObject and SetObject can still enlarge it.
    objects_.resize(std::clamp<size_t>(content.ObjectCount, 1, MaxObjects));
    if (content.Kind == MetafileKind::Wmf) {
        // A WMF plays as Windows plays one into a picture frame: the window that its records
        // set is stretched over the frame.
        state_.MapMode = gdi::MM_ANISOTROPIC;
        // Window and viewport start out equal, so the page mapping changes nothing until a record
        // sets one of them.
        state_.WindowOrg = state_.ViewportOrg = QPointF(f.Left, f.Top);
        state_.WindowExt = state_.ViewportExt = QPointF(f.Width(), f.Height());
    }
    state_.Clip.addRect(target);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_.resetTransform();
    ApplyClip();
}

// --- objects ---

void MetafileDC::AddObject(MetaObject object) {
    // WMF records refer to objects by slot number, and a new object takes the lowest free slot.
    // With slots 0 to 2 filled and 1 deleted, the next object must become number 1, or later
    // selections would pick the wrong one.
    for (MetaObject& slot : objects_) {
        if (std::holds_alternative<std::monostate>(slot)) {
            slot = std::move(object);
            return;
        }
    }
    // With the table full at its limit, the object is dropped.
    if (objects_.size() < MaxObjects) {
        objects_.push_back(std::move(object));
    }
}

void MetafileDC::SetObject(uint32_t index, MetaObject object) {
    // Here the caller names the slot. The limit is tested before the table grows, so a huge index
    // cannot make it allocate a huge table.
    if (index >= MaxObjects) {
        return;
    }
    if (index >= objects_.size()) {
        objects_.resize(index + 1);
    }
    objects_[index] = std::move(object);
}

const MetaObject* MetafileDC::Object(uint32_t index) const {
    // A deleted slot still gives a pointer, to an empty object, so callers must test the type as
    // well as for null. Do not hold the pointer over a call that can enlarge the table.
    return index < objects_.size() ? &objects_[index] : nullptr;
}

std::optional<MetaBrush> MetafileDC::BrushObject(uint32_t index) const {
    // Stock objects are marked by a flag bit in the index and never looked up in the table. An
    // empty result means "not a brush", which lets SelectObject go on to try the other kinds.
    if (index & gdi::STOCK_OBJECT) {
        switch (index & ~gdi::STOCK_OBJECT) {
        case gdi::WHITE_BRUSH:
        case gdi::DC_BRUSH:
            return SolidBrush(0xFFFFFF);
        case gdi::LTGRAY_BRUSH:
            return SolidBrush(0xC0C0C0);
        case gdi::GRAY_BRUSH:
            return SolidBrush(0x808080);
        case gdi::DKGRAY_BRUSH:
            return SolidBrush(0x404040);
        case gdi::BLACK_BRUSH:
            return SolidBrush(0);
        case gdi::NULL_BRUSH:
            return NullBrush();
        default:
            return std::nullopt;
        }
    }
    const MetaObject* object = Object(index);
    if (object != nullptr) {
        if (const auto* brush = std::get_if<MetaBrush>(object)) {
            return *brush;
        }
    }
    return std::nullopt;
}

void MetafileDC::SelectObject(uint32_t index) {
    // Brushes, stock or from the table, are settled first; what follows deals with the other
    // kinds. The object is copied into state_, so deleting or replacing its slot later leaves the
    // selection as it is.
    if (const std::optional<MetaBrush> brush = BrushObject(index)) {
        state_.Brush = *brush;
        return;
    }
    if (index & gdi::STOCK_OBJECT) {
        const uint32_t stock = index & ~gdi::STOCK_OBJECT;
        switch (stock) {
        case gdi::WHITE_PEN:
            state_.Pen = StockPen(gdi::PS_SOLID, 0xFFFFFF);
            break;
        case gdi::BLACK_PEN:
        case gdi::DC_PEN:
            state_.Pen = StockPen(gdi::PS_SOLID, 0);
            break;
        case gdi::NULL_PEN:
            state_.Pen = StockPen(gdi::PS_NULL, 0);
            break;
        case gdi::DEFAULT_PALETTE:
            state_.Palette.clear();
            break;
        default:
            // The stock fonts.
            if (stock >= 10 && stock <= 17) {
                // The stock fonts all become the same default font. The default palette's number
                // lies within this range too, but its own case above catches it first.
                state_.Font = MetaFont{};
            }
            break;
        }
        return;
    }
    const MetaObject* object = Object(index);
    if (object == nullptr) {
        return;
    }
    if (const auto* pen = std::get_if<MetaPen>(object)) {
        state_.Pen = *pen;
    } else if (const auto* font = std::get_if<MetaFont>(object)) {
        state_.Font = *font;
    } else if (const auto* palette = std::get_if<MetaPalette>(object)) {
        state_.Palette = palette->Entries;
    } else if (const auto* region = std::get_if<MetaRegion>(object)) {
        // Selecting a region makes it the clipping region.
        CombineClip(Transform().map(region->Path), gdi::RGN_COPY);
    }
}

void MetafileDC::DeleteObject(uint32_t index) {
    // The slot is emptied, not removed, so the other objects keep their numbers and AddObject can
    // fill it again.
    if (index < objects_.size()) {
        objects_[index] = std::monostate{};
    }
}

// --- saved states ---

void MetafileDC::SaveDC() {
    if (saved_.size() < MaxSavedStates) {
        saved_.push_back(state_);
    }
}

void MetafileDC::RestoreDC(int32_t which) {
    // Negative: relative to the latest saved state; positive: the n-th saved state.
    size_t keep;
    // With three states saved, -1 gives keep = 2 and restores the latest, while 1 gives keep = 0
    // and restores the first. The restored state and those saved after it are dropped. Widening to
    // 64 bits lets the lowest int32_t be negated without overflow.
    if (which < 0) {
        const size_t back = static_cast<size_t>(-int64_t{which});
        if (back > saved_.size()) {
            return;
        }
        keep = saved_.size() - back;
    } else if (which > 0 && static_cast<size_t>(which) <= saved_.size()) {
        keep = static_cast<size_t>(which) - 1;
    } else {
        return;
    }
    // The copy must come before the resize, which destroys the saved element.
    state_ = saved_[keep];
    saved_.resize(keep);
    // The mapping and the clip both came back with the state, so the cached transform is stale and
    // the painter still has the old clip. A path being recorded is not part of the state and
    // stays.
    transformValid_ = false;
    ApplyClip();
}

// --- mapping ---

void MetafileDC::SetMapMode(uint32_t mode) {
    if (mode < gdi::MM_TEXT || mode > gdi::MM_ANISOTROPIC) {
        return;
    }
    state_.MapMode = mode;
    if (mode == gdi::MM_TEXT) {
        // Equal extents give a scale of 1: one logical unit is one device unit, with y counting
        // downwards.
        state_.WindowExt = state_.ViewportExt = QPointF(1, 1);
    } else if (const double units = UnitsPerMM(mode); units > 0) {
        // The fixed modes count upwards, in units of the metafile's device.
        state_.WindowExt = QPointF(units, units);
        // In MM_HIMETRIC, 100 logical units span one millimetre, which is DeviceUnitsPerMMX device
        // units across. The minus sign turns the y axis upwards.
        state_.ViewportExt = QPointF(content_.DeviceUnitsPerMMX, -content_.DeviceUnitsPerMMY);
    }
    transformValid_ = false;
}

void MetafileDC::SetWindowOrg(QPointF org) {
    state_.WindowOrg = org;
    transformValid_ = false;
}

void MetafileDC::SetViewportOrg(QPointF org) {
    state_.ViewportOrg = org;
    transformValid_ = false;
}

void MetafileDC::OffsetWindowOrg(QPointF by) {
    SetWindowOrg(state_.WindowOrg + by);
}

void MetafileDC::OffsetViewportOrg(QPointF by) {
    SetViewportOrg(state_.ViewportOrg + by);
}

void MetafileDC::SetWindowExt(QPointF ext) {
    // Only the scalable modes have extents; an extent of 0 is refused, as by Windows.
    if ((state_.MapMode != gdi::MM_ISOTROPIC && state_.MapMode != gdi::MM_ANISOTROPIC) ||
        ext.x() == 0 || ext.y() == 0 || !Finite(ext)) {
        return;
    }
    // Transform() divides by this extent, which is why zero is turned away above.
    state_.WindowExt = ext;
    transformValid_ = false;
}

void MetafileDC::SetViewportExt(QPointF ext) {
    if ((state_.MapMode != gdi::MM_ISOTROPIC && state_.MapMode != gdi::MM_ANISOTROPIC) ||
        ext.x() == 0 || ext.y() == 0 || !Finite(ext)) {
        return;
    }
    state_.ViewportExt = ext;
    transformValid_ = false;
}

void MetafileDC::ScaleWindowExt(double xNum, double xDenom, double yNum, double yDenom) {
    if (xDenom == 0 || yDenom == 0) {
        return;
    }
    // An extent of 100 scaled by 3 / 2 becomes 150. Going through SetWindowExt applies its checks
    // too: the fixed modes ignore the call, and a result of zero is refused.
    SetWindowExt(
        QPointF(state_.WindowExt.x() * xNum / xDenom, state_.WindowExt.y() * yNum / yDenom));
}

void MetafileDC::ScaleViewportExt(double xNum, double xDenom, double yNum, double yDenom) {
    if (xDenom == 0 || yDenom == 0) {
        return;
    }
    SetViewportExt(
        QPointF(state_.ViewportExt.x() * xNum / xDenom, state_.ViewportExt.y() * yNum / yDenom));
}

void MetafileDC::SetWorldTransform(const QTransform& world) {
    const double values[] = {world.m11(), world.m12(), world.m21(),
                             world.m22(), world.dx(),  world.dy()};
    // A matrix with a huge or non-finite entry is refused as a whole, and the previous world
    // transform stays in force.
    for (double v : values) {
        if (!std::isfinite(v) || std::fabs(v) > 1e9) {
            return;
        }
    }
    // A determinant of zero would flatten every shape to a line or a point.
    if (world.determinant() == 0) {
        return;
    }
    state_.World = world;
    transformValid_ = false;
}

void MetafileDC::ModifyWorldTransform(const QTransform& by, uint32_t mode) {
    switch (mode) {
    // In Qt's product the left factor acts on a point first. MWT_LEFTMULTIPLY therefore applies
    // the new matrix before the present world transform, and MWT_RIGHTMULTIPLY applies it after.
    case gdi::MWT_IDENTITY:
        SetWorldTransform(QTransform());
        break;
    case gdi::MWT_LEFTMULTIPLY:
        SetWorldTransform(by * state_.World);
        break;
    case gdi::MWT_RIGHTMULTIPLY:
        SetWorldTransform(state_.World * by);
        break;
    case gdi::MWT_SET:
        SetWorldTransform(by);
        break;
    default:
        break;
    }
}

const QTransform& MetafileDC::Transform() {
    // The product is rebuilt on the first use after a change. The caller gets a reference to the
    // cached member, so its value changes when a later call rebuilds it.
    if (!transformValid_) {
        // A viewport 200 wide over a window 100 wide makes each logical unit 2 device units.
        // Extents of opposite sign give a negative scale, which mirrors that axis.
        double sx = state_.ViewportExt.x() / state_.WindowExt.x();
        double sy = state_.ViewportExt.y() / state_.WindowExt.y();
        if (state_.MapMode == gdi::MM_ISOTROPIC) {
            // The same scale both ways: the smaller one.
            const double m = std::min(std::fabs(sx), std::fabs(sy));
            // The sign of each axis survives: scales of 2 and -3 become 2 and -2.
            sx = std::copysign(m, sx);
            sy = std::copysign(m, sy);
        }
        // The offsets place the window origin on the viewport origin: x becomes (x - WindowOrg.x)
        // * sx + ViewportOrg.x.
        const QTransform page(sx, 0, 0, sy, state_.ViewportOrg.x() - state_.WindowOrg.x() * sx,
                              state_.ViewportOrg.y() - state_.WindowOrg.y() * sy);
        // The factors act from left to right: world, then page, then device to target.
        transform_ = state_.World * page * deviceToTarget_;
        transformValid_ = true;
    }
    return transform_;
}

// --- clipping ---

void MetafileDC::ApplyClip() {
    // QPainter reads a clip path in its current coordinates, and state_.Clip is in target pixels,
    // so the transform has to be reset first.
    painter_.resetTransform();
    painter_.setClipPath(state_.Clip, Qt::ReplaceClip);
}

void MetafileDC::CombineClip(const QPainterPath& target, uint32_t mode) {
    // The path must already be in target pixels. One that reaches too far leaves the clip
    // unchanged.
    if (!Drawable(target.boundingRect())) {
        return;
    }
    QPainterPath whole;
    whole.addRect(target_);
    QPainterPath& clip = state_.Clip;
    switch (mode) {
    case gdi::RGN_AND:
        clip = clip.intersected(target);
        break;
    case gdi::RGN_OR:
        // A union can reach past the target, so it is cut back to it. RGN_AND and RGN_DIFF can
        // only shrink the clip and need no cut.
        clip = clip.united(target).intersected(whole);
        break;
    case gdi::RGN_XOR:
        // The part of the clip outside the new path, joined with the part of the new path outside
        // the clip. Both halves read the old clip, since the assignment comes last.
        clip = clip.subtracted(target).united(target.subtracted(clip)).intersected(whole);
        break;
    case gdi::RGN_DIFF:
        clip = clip.subtracted(target);
        break;
    case gdi::RGN_COPY:
        clip = target.intersected(whole);
        break;
    default:
        return;
    }
    ApplyClip();
}

void MetafileDC::ResetClip() {
    state_.Clip = QPainterPath();
    state_.Clip.addRect(target_);
    ApplyClip();
}

void MetafileDC::IntersectClipRect(const QRectF& logical) {
    // The rectangle is mapped as a path because a world transform can turn it, and its image is
    // then no upright rectangle. Normalizing first accepts corners given in any order.
    QPainterPath p;
    p.addRect(logical.normalized());
    CombineClip(Transform().map(p), gdi::RGN_AND);
}

void MetafileDC::ExcludeClipRect(const QRectF& logical) {
    QPainterPath p;
    p.addRect(logical.normalized());
    CombineClip(Transform().map(p), gdi::RGN_DIFF);
}

void MetafileDC::OffsetClip(QPointF logical) {
    const QTransform& t = Transform();
    // Subtracting the mapped origin removes the translation and leaves the offset as a pure vector
    // in target pixels.
    const QPointF by = t.map(logical) - t.map(QPointF(0, 0));
    if (!Finite(by)) {
        return;
    }
    QPainterPath moved = state_.Clip.translated(by);
    QPainterPath whole;
    whole.addRect(target_);
    // The moved clip is cut to the target before the call, so the reach test in CombineClip looks
    // at the part that remains and not at one shifted far outside.
    CombineClip(moved.intersected(whole), gdi::RGN_COPY);
}

// --- pens and brushes ---

QColor MetafileDC::Color(uint32_t colorRef) const {
    // A high byte of 1 marks a palette index: 0x01000002 means entry 2. An entry that the palette
    // lacks gives black.
    if ((colorRef >> 24) == 1) {
        // An index into the selected palette.
        const size_t index = colorRef & 0xFFFF;
        return index < state_.Palette.size() ? QColor(state_.Palette[index]) : QColor(Qt::black);
    }
    // Red is in the lowest byte: 0x00FF8000 has red 0, green 0x80 and blue 0xFF.
    return QColor(static_cast<int>(colorRef & 0xFF), static_cast<int>((colorRef >> 8) & 0xFF),
                  static_cast<int>((colorRef >> 16) & 0xFF));
}

// The mix modes that do not depend on what is there: black, white; the others draw as is.
QColor MetafileDC::DrawingColor(uint32_t colorRef) const {
    if (state_.Rop2 == gdi::R2_BLACK) {
        return Qt::black;
    }
    if (state_.Rop2 == gdi::R2_WHITE) {
        return Qt::white;
    }
    return Color(colorRef);
}

QPen MetafileDC::MakePen() {
    const MetaPen& pen = state_.Pen;
    const uint32_t style = pen.Style & gdi::PS_STYLE_MASK;
    // R2_NOP leaves the surface alone, so it counts as having no pen; MakeBrush treats it the same
    // way.
    if (style == gdi::PS_NULL || state_.Rop2 == gdi::R2_NOP) {
        return QPen(Qt::NoPen);
    }
    const QColor color = DrawingColor(pen.Color);
    // A geometric pen's width is logical; a width of 0 is one pixel whatever the scale.
    const double scale = std::sqrt(std::fabs(Transform().determinant()));
    // Half of this limit is more than the target's diagonal: a target of 100 by 50 gives 302. It
    // keeps a huge logical width from reaching the stroker.
    const double limit = 2 * (target_.width() + target_.height()) + 2;
    // The scale is the geometric mean of the two axes. With axis scales of 2 and 8 it is 4, so a
    // pen 3 units wide becomes 12 pixels.
    double width = pen.Width * scale;
    // Written as a negation so that NaN also ends up as one pixel.
    if (!(width >= 1)) {
        width = 1;
    }
    width = std::min(width, limit);
    QPen q(color);
    q.setWidthF(width);
    switch (style) {
    case gdi::PS_DASH:
        q.setStyle(Qt::DashLine);
        break;
    case gdi::PS_DOT:
    case gdi::PS_ALTERNATE:
        q.setStyle(Qt::DotLine);
        break;
    case gdi::PS_DASHDOT:
        q.setStyle(Qt::DashDotLine);
        break;
    case gdi::PS_DASHDOTDOT:
        q.setStyle(Qt::DashDotDotLine);
        break;
    default:
        q.setStyle(Qt::SolidLine);
        break;
    }
    switch (pen.Style & gdi::PS_ENDCAP_MASK) {
    case gdi::PS_ENDCAP_SQUARE:
        q.setCapStyle(Qt::SquareCap);
        break;
    case gdi::PS_ENDCAP_FLAT:
        q.setCapStyle(Qt::FlatCap);
        break;
    default:
        // Round caps are the default, but a one-pixel line gets flat ones, which add nothing
        // beyond its ends.
        q.setCapStyle(width > 1 ? Qt::RoundCap : Qt::FlatCap);
        break;
    }
    switch (pen.Style & gdi::PS_JOIN_MASK) {
    case gdi::PS_JOIN_BEVEL:
        q.setJoinStyle(Qt::BevelJoin);
        break;
    case gdi::PS_JOIN_MITER:
        q.setJoinStyle(Qt::MiterJoin);
        break;
    default:
        q.setJoinStyle(Qt::RoundJoin);
        break;
    }
    return q;
}

QBrush MetafileDC::MakeBrush(const MetaBrush& brush) const {
    if (brush.Style == gdi::BS_NULL || state_.Rop2 == gdi::R2_NOP) {
        return QBrush(Qt::NoBrush);
    }
    const QColor color = DrawingColor(brush.Color);
    switch (brush.Style) {
    case gdi::BS_HATCHED: {
        static constexpr Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,
                                                     Qt::FDiagPattern, Qt::BDiagPattern,
                                                     Qt::CrossPattern, Qt::DiagCrossPattern};
        // The table is indexed by the hatch number, so its order must stay. A number past its end
        // fills solid.
        return QBrush(color, brush.Hatch < 6 ? hatches[brush.Hatch] : Qt::SolidPattern);
    }
    case gdi::BS_PATTERN:
    case gdi::BS_DIBPATTERN:
    case gdi::BS_DIBPATTERNPT:
        if (!brush.Pattern.isNull()) {
            return QBrush(brush.Pattern);
        }
        // A pattern brush without a usable image falls back to mid grey, so that the shape still
        // shows.
        return QBrush(QColor(0x80, 0x80, 0x80));
    default:
        return QBrush(color);
    }
}

void MetafileDC::Paint(const QPainterPath& target, bool fill, bool stroke) {
    // The path is expected in target pixels. Nothing is painted if it is empty or reaches too far.
    if (target.isEmpty() || !Drawable(target.boundingRect())) {
        return;
    }
    QPainterPath path = target;
    // The rule is set on a copy when the shape is painted, so the polygon fill mode in force at
    // that moment counts, also for a path recorded earlier.
    path.setFillRule(state_.PolyFillMode == gdi::WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    // Filling comes first so that the outline lies on top of it.
    if (fill) {
        FillTargetPath(path, state_.Brush);
    }
    if (stroke) {
        const QPen pen = MakePen();
        if (pen.style() != Qt::NoPen) {
            painter_.strokePath(path, pen);
        }
    }
}

void MetafileDC::FillTargetPath(const QPainterPath& target, const MetaBrush& brush) {
    if (target.isEmpty() || !Drawable(target.boundingRect())) {
        return;
    }
    const QBrush q = MakeBrush(brush);
    // Leaving here comes before the hatch background below, so with R2_NOP a hatched brush paints
    // no background either.
    if (q.style() == Qt::NoBrush) {
        return;
    }
    if (brush.Style == gdi::BS_HATCHED && state_.BkMode == gdi::OPAQUE) {
        // The gaps of a hatch show the background colour.
        painter_.fillPath(target, Color(state_.BkColor));
    }
    painter_.fillPath(target, q);
}

// --- shapes ---

void MetafileDC::StartFigure() {
    if (!figureOpen_) {
        path_.moveTo(Transform().map(state_.Position));
        figureOpen_ = true;
    }
}

void MetafileDC::Shape(const QPainterPath& logical, bool closed) {
    // Points are mapped as they arrive, so a later change of the mapping does not move what a path
    // already holds.
    const QPainterPath target = Transform().map(logical);
    // While a path is recorded nothing is painted; the shape waits for FillPath, StrokePath or one
    // of their relatives. An open shape leaves a figure that CloseFigure can close.
    if (inPath_) {
        path_.addPath(target);
        figureOpen_ = !closed;
        return;
    }
    Paint(target, closed, true);
}

// An open figure that starts at the current position.
void MetafileDC::Continue(const QPainterPath& logical) {
    const QPainterPath target = Transform().map(logical);
    if (inPath_) {
        StartFigure();
        path_.connectPath(target);
        return;
    }
    // Being open, the figure is stroked but not filled.
    Paint(target, false, true);
}

void MetafileDC::MoveTo(QPointF p) {
    state_.Position = p;
    if (inPath_) {
        path_.moveTo(Transform().map(p));
        figureOpen_ = true;
    }
}

void MetafileDC::LineTo(QPointF p) {
    QPainterPath line(state_.Position);
    line.lineTo(p);
    state_.Position = p;
    Continue(line);
}

void MetafileDC::Polyline(const QPolygonF& points) {
    if (points.size() < 2) {
        return;
    }
    QPainterPath path;
    path.addPolygon(points);
    Shape(path, false);
}

void MetafileDC::PolylineTo(const QPolygonF& points) {
    if (points.isEmpty()) {
        return;
    }
    QPainterPath path(state_.Position);
    for (const QPointF& p : points) {
        path.lineTo(p);
    }
    // Unlike Polyline, this form moves the current position, to the last point given.
    state_.Position = points.back();
    Continue(path);
}

void MetafileDC::Polygon(const QPolygonF& points) {
    if (points.size() < 2) {
        return;
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    Shape(path, true);
}

void MetafileDC::PolyPolygon(const std::vector<QPolygonF>& polygons) {
    // The polygons share one path so that the fill rule works across them: under the odd-even
    // rule, a polygon inside another leaves a hole.
    QPainterPath path;
    for (const QPolygonF& polygon : polygons) {
        if (polygon.size() >= 2) {
            path.addPolygon(polygon);
            path.closeSubpath();
        }
    }
    Shape(path, true);
}

void MetafileDC::PolyPolyline(const std::vector<QPolygonF>& lines) {
    QPainterPath path;
    for (const QPolygonF& line : lines) {
        if (line.size() >= 2) {
            path.addPolygon(line);
        }
    }
    Shape(path, false);
}

void MetafileDC::PolyBezier(const QPolygonF& points) {
    if (points.size() < 4) {
        return;
    }
    QPainterPath path(points[0]);
    // One start point, then three points for each curve: 7 points make two curves. Points left
    // over at the end are ignored.
    for (qsizetype i = 1; i + 2 < points.size(); i += 3) {
        path.cubicTo(points[i], points[i + 1], points[i + 2]);
    }
    Shape(path, false);
}

void MetafileDC::PolyBezierTo(const QPolygonF& points) {
    if (points.size() < 3) {
        return;
    }
    QPainterPath path(state_.Position);
    qsizetype i = 0;
    for (; i + 2 < points.size(); i += 3) {
        path.cubicTo(points[i], points[i + 1], points[i + 2]);
    }
    // The loop leaves i at the number of points used. With 7 points two curves use 6, so the
    // position becomes points[5], the end of the second curve.
    state_.Position = points[i - 1];
    Continue(path);
}

void MetafileDC::PolyDraw(const QPolygonF& points, std::span<const uint8_t> types) {
    // Each point needs its type byte, so the shorter of the two lists sets the count.
    const size_t n = std::min(static_cast<size_t>(points.size()), types.size());
    QPainterPath path(state_.Position);
    for (size_t i = 0; i < n; ++i) {
        const uint8_t type = types[i] & ~gdi::PT_CLOSEFIGURE;
        const QPointF p = points[static_cast<qsizetype>(i)];
        if (type == gdi::PT_MOVETO) {
            path.moveTo(p);
        } else if (type == gdi::PT_BEZIERTO && i + 2 < n) {
            // A curve takes this point and the next two. When fewer remain, the point is joined by
            // a straight line instead.
            path.cubicTo(p, points[static_cast<qsizetype>(i + 1)],
                         points[static_cast<qsizetype>(i + 2)]);
            // Steps to the curve's end point, so that the close flag tested below is the one in
            // that point's type byte.
            i += 2;
        } else {
            path.lineTo(p);
        }
        // Read before closeSubpath(), which moves the path's own position back to the start of the
        // figure.
        state_.Position = path.currentPosition();
        if (types[i] & gdi::PT_CLOSEFIGURE) {
            path.closeSubpath();
        }
    }
    Continue(path);
}

void MetafileDC::Rectangle(const QRectF& box) {
    QPainterPath path;
    path.addRect(box.normalized());
    Shape(path, true);
}

void MetafileDC::RoundRect(const QRectF& box, QSizeF corner) {
    QPainterPath path;
    // The corner is the full size of an ellipse, while Qt takes radii: a corner of 20 by 10 gives
    // 10 and 5. The sign is ignored.
    path.addRoundedRect(box.normalized(), std::fabs(corner.width()) / 2,
                        std::fabs(corner.height()) / 2);
    Shape(path, true);
}

void MetafileDC::Ellipse(const QRectF& box) {
    QPainterPath path;
    path.addEllipse(box.normalized());
    Shape(path, true);
}

QPainterPath MetafileDC::ArcPath(const QRectF& rawBox, QPointF start, QPointF end, int kind) const {
    const QRectF box = rawBox.normalized();
    QPainterPath path;
    const double rx = box.width() / 2;
    const double ry = box.height() / 2;
    // A box without width or height has no ellipse and would divide by zero below, so the result
    // is an empty path.
    if (!(rx > 0 && ry > 0)) {
        return path;
    }
    const QPointF c = box.center();
    // The angles of the radials through the two points, in QPainterPath's terms
    // (counter-clockwise on a y-down page).
    const double a1 = std::atan2(-(start.y() - c.y()) / ry, (start.x() - c.x()) / rx) * 180 / M_PI;
    // Dividing by the radii turns the ellipse into a circle, the form in which arcTo counts its
    // angles. For a box from (0, 0) to (200, 100), a start at (200, 50) gives 0 degrees and an end
    // at (100, 0) gives 90.
    const double a2 = std::atan2(-(end.y() - c.y()) / ry, (end.x() - c.x()) / rx) * 180 / M_PI;
    double sweep = a2 - a1;
    // The sweep is brought to the sign of the arc direction: from 0 to 90 degrees is 90
    // counter-clockwise but 90 - 360 = -270 clockwise. Equal angles give a sweep of 0, which
    // becomes a full turn either way.
    if (state_.ArcDirection == gdi::AD_CLOCKWISE) {
        while (sweep >= 0) {
            sweep -= 360;
        }
    } else {
        while (sweep <= 0) {
            sweep += 360;
        }
    }
    if (kind == ArcPie) {
        path.moveTo(c);
        path.arcTo(box, a1, sweep);
        path.closeSubpath();
    } else {
        // Starting with arcMoveTo avoids the line that arcTo would otherwise draw from the path's
        // origin to the start of the arc.
        path.arcMoveTo(box, a1);
        path.arcTo(box, a1, sweep);
        if (kind == ArcChord) {
            path.closeSubpath();
        }
    }
    return path;
}

void MetafileDC::Arc(const QRectF& box, QPointF start, QPointF end) {
    Shape(ArcPath(box, start, end, ArcOpen), false);
}

void MetafileDC::ArcTo(const QRectF& box, QPointF start, QPointF end) {
    const QPainterPath arc = ArcPath(box, start, end, ArcOpen);
    // An arc with a flat box draws nothing and leaves the current position alone.
    if (arc.isEmpty()) {
        return;
    }
    QPainterPath path(state_.Position);
    // Adds the straight line from the current position to the start of the arc, then the arc
    // itself.
    path.connectPath(arc);
    state_.Position = arc.currentPosition();
    Continue(path);
}

void MetafileDC::Pie(const QRectF& box, QPointF start, QPointF end) {
    Shape(ArcPath(box, start, end, ArcPie), true);
}

void MetafileDC::Chord(const QRectF& box, QPointF start, QPointF end) {
    Shape(ArcPath(box, start, end, ArcChord), true);
}

void MetafileDC::AngleArc(QPointF center, double radius, double startDegrees, double sweepDegrees) {
    if (!(radius > 0) || !std::isfinite(startDegrees) || !std::isfinite(sweepDegrees)) {
        return;
    }
    // Ten turns either way are the most, which bounds the number of curve pieces that a huge sweep
    // could create.
    sweepDegrees = std::clamp(sweepDegrees, -3600.0, 3600.0);
    const QRectF box(center.x() - radius, center.y() - radius, 2 * radius, 2 * radius);
    QPainterPath path(state_.Position);
    QPainterPath arc;
    arc.arcMoveTo(box, startDegrees);
    arc.arcTo(box, startDegrees, sweepDegrees);
    path.connectPath(arc);
    // The position is taken from the arc alone, whose last point is where the sweep ends.
    state_.Position = arc.currentPosition();
    Continue(path);
}

void MetafileDC::SetPixel(QPointF p, uint32_t color) {
    const QPointF t = Transform().map(p);
    if (!Drawable(QRectF(t, QSizeF(1, 1)))) {
        return;
    }
    // Fills exactly one target pixel at any scale: a point mapped to 3.7 falls in pixel 3. The
    // colour is used as given, without pen, brush or mix mode.
    painter_.fillRect(QRectF(std::floor(t.x()), std::floor(t.y()), 1, 1), Color(color));
}

void MetafileDC::PatBlt(const QRectF& logical, uint32_t rop) {
    QPainterPath path;
    path.addRect(logical.normalized());
    const QPainterPath target = Transform().map(path);
    switch (rop) {
    // The fill goes straight to the surface even while a path is being recorded. The two constant
    // colours bring their own brush, so the selected one stays selected.
    case gdi::PATCOPY:
        FillTargetPath(target, state_.Brush);
        break;
    case gdi::BLACKNESS:
        FillTargetPath(target, SolidBrush(0));
        break;
    case gdi::WHITENESS:
        FillTargetPath(target, SolidBrush(0xFFFFFF));
        break;
    default:
        // The other raster operations combine with what is there; not drawn.
        break;
    }
}

// --- text ---

void MetafileDC::TextOut(QPointF reference, const QString& text, const std::vector<double>& dx,
                         uint32_t options, const std::optional<QRectF>& rect) {
    // The background rectangle does not depend on the text, so a call with an empty string still
    // fills it.
    if (rect && (options & gdi::ETO_OPAQUE)) {
        QPainterPath box;
        box.addRect(rect->normalized());
        FillTargetPath(Transform().map(box), SolidBrush(state_.BkColor));
    }
    if (text.isEmpty()) {
        return;
    }
    const bool clipped = rect && (options & gdi::ETO_CLIPPED);
    if (clipped) {
        // The text's rectangle narrows the painter's clip but not state_.Clip. The saved painter
        // state brings the old clip back, so each way out from here on needs its restore.
        painter_.save();
        QPainterPath box;
        box.addRect(rect->normalized());
        const QPainterPath target = Transform().map(box);
        if (!Drawable(target.boundingRect())) {
            painter_.restore();
            return;
        }
        // The path is already mapped and the painter has no transform at this point. Intersecting
        // keeps the metafile's own clip in force.
        painter_.setClipPath(target, Qt::IntersectClip);
    }
    // PaintText can give up early, but it returns here in either case, so the restore below still
    // runs.
    PaintText(reference, text, dx);
    if (clipped) {
        painter_.restore();
    }
}

void MetafileDC::PaintText(QPointF reference, const QString& text, const std::vector<double>& dx) {
    const bool updateCP = state_.TextAlign & gdi::TA_UPDATECP;
    // With TA_UPDATECP the text starts at the current position, and the point that was passed in
    // is ignored.
    if (updateCP) {
        reference = state_.Position;
    }
    const QTransform& t = Transform();
    const QPointF origin = t.map(reference);
    // The images of one logical step along x and along y. Their lengths are the two scales, and
    // their directions become the text's axes.
    QPointF ex = t.map(reference + QPointF(1, 0)) - origin;
    QPointF ey = t.map(reference + QPointF(0, 1)) - origin;
    const double xScale = Length(ex);
    const double yScale = Length(ey);
    if (!Finite(origin) || !(xScale > 0) || !(yScale > 0) || !std::isfinite(xScale) ||
        !std::isfinite(yScale) || !Drawable(QRectF(origin, QSizeF(1, 1)))) {
        return;
    }
    // Text runs left to right and stands upright on the device, whatever way the
    // mapping turns the axes.
    ex /= xScale;
    ey /= yScale;
    // A mapping that mirrors x would run the text backwards, so a baseline pointing left, or
    // straight down, is turned round.
    if (ex.x() < 0 || (ex.x() == 0 && ex.y() > 0)) {
        ex = -ex;
    }
    // A negative cross product means mirrored glyphs. With y counting upwards ex is (1, 0) and ey
    // is (0, -1), the product is -1, and ey becomes (0, 1).
    if (ex.x() * ey.y() - ex.y() * ey.x() < 0) {
        ey = -ey;
    }

    const MetaFont& f = state_.Font;
    double pixels;
    if (f.Height == 0) {
        // Without a height the size comes from millimetres through the device resolution and the
        // frame's scale, so the logical mapping has no influence on it.
        pixels = DefaultFontMM * content_.DeviceUnitsPerMMY * deviceToTarget_.m22();
    } else {
        pixels = std::fabs(f.Height) * yScale;
    }
    // Text smaller than one pixel is not drawn; the negated test also stops NaN.
    if (!(pixels >= 1)) {
        return;
    }
    const double maxPixels =
        std::min(MaxFontPixels, 2 * std::max(target_.width(), target_.height()) + 16);
    QFont font(FontFamilyFor(f.FaceName));
    font.setPixelSize(static_cast<int>(std::lround(std::min(pixels, maxPixels))));
    if (f.Height > 0) {
        // A positive height is that of the character cell; the font's size is smaller.
        const double cell = QFontMetricsF(font).height();
        if (cell > 0) {
            // Scales the size by wanted height over measured height. If 20 pixels are wanted and
            // the font at size 20 measures 25, the new size is 20 * 20 / 25 = 16, whose cell is
            // about 20 high.
            font.setPixelSize(std::max(
                1, static_cast<int>(std::lround(std::min(pixels * pixels / cell, maxPixels)))));
        }
    }
    // A weight of 0 means no preference and becomes 400, the normal weight. Clamping keeps the
    // rest within what QFont accepts.
    font.setWeight(static_cast<QFont::Weight>(std::clamp(f.Weight == 0 ? 400 : f.Weight, 1, 1000)));
    font.setItalic(f.Italic);
    font.setUnderline(f.Underline);
    font.setStrikeOut(f.StrikeOut);
    font.setKerning(false);
    font.setStyleStrategy(QFont::NoAntialias);
    // Measured after the last change to the font, as size, weight and style all affect the result.
    const QFontMetricsF metrics(font);

    // Where each character goes, in pixels along the baseline.
    std::vector<double> offsets;
    double width;
    if (!dx.empty()) {
        double at = 0;
        // The advances are logical. With 10, 12 and 8 at a scale of 2, the characters start at 0,
        // 20 and 44 and the width is 60. An advance that is not finite counts as 0.
        for (double d : dx) {
            offsets.push_back(at);
            at += std::isfinite(d) ? d * xScale : 0;
        }
        width = at;
    } else {
        width = metrics.horizontalAdvance(text);
    }
    if (!std::isfinite(width) || std::fabs(width) > MaxTargetCoordinate) {
        return;
    }
    const uint32_t align = state_.TextAlign;
    double u = 0;
    // TA_CENTER contains the bit of TA_RIGHT, so all its bits are compared, and before TA_RIGHT is
    // tested. TA_BASELINE and TA_BOTTOM below are related in the same way.
    if ((align & gdi::TA_CENTER) == gdi::TA_CENTER) {
        u = -width / 2;
    } else if (align & gdi::TA_RIGHT) {
        u = -width;
    }
    // The distance from the reference point down to the baseline. Top alignment, the default, puts
    // the baseline one ascent below the point.
    double v = metrics.ascent();
    if ((align & gdi::TA_BASELINE) == gdi::TA_BASELINE) {
        v = 0;
    } else if (align & gdi::TA_BOTTOM) {
        v = -metrics.descent();
    }

    // A coordinate system in pixels with the reference point as origin, u along the baseline and v
    // down the glyphs.
    QTransform local(ex.x(), ex.y(), ey.x(), ey.y(), origin.x(), origin.y());
    if (f.Escapement != 0 && std::isfinite(f.Escapement)) {
        // The escapement is in tenths of a degree counter-clockwise, while a positive Qt rotation
        // is clockwise here: 900 becomes -90. As the left factor the rotation acts first, and so
        // turns the text about the reference point.
        local = QTransform().rotate(-f.Escapement / 10) * local;
    }
    painter_.setTransform(local);
    if (state_.BkMode == gdi::OPAQUE) {
        // Drawn under the same transform as the text, so the background turns with it.
        painter_.fillRect(QRectF(u, v - metrics.ascent(), width, metrics.height()),
                          Color(state_.BkColor));
    }
    painter_.setFont(font);
    painter_.setPen(Color(state_.TextColor));
    const bool asOutlines = font.pixelSize() > MaxCachedGlyphPixels;
    const auto draw = [&](QPointF at, const QString& run) {
        if (!asOutlines) {
            painter_.drawText(at, run);
            return;
        }
        QPainterPath outlines;
        outlines.addText(at, font, run);
        painter_.fillPath(outlines, Color(state_.TextColor));
    };
    if (offsets.empty()) {
        // Without given advances Qt spaces the whole run itself.
        draw(QPointF(u, v), text);
    } else {
        qsizetype i = 0;
        for (double at : offsets) {
            // The loop ends with whichever runs out first, the advances or the text.
            if (i >= text.size()) {
                break;
            }
            // A surrogate pair is one character with one advance.
            const qsizetype n = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
            draw(QPointF(u + at, v), text.mid(i, n));
            i += n;
        }
    }
    painter_.resetTransform();
    if (updateCP) {
        // The width is in pixels and goes back to logical units: 60 pixels at a scale of 2 move
        // the position by 30.
        state_.Position = reference + QPointF(width / xScale, 0);
    }
}

// --- images ---

void MetafileDC::DrawImage(const QImage& image, const QRectF& source, const QRectF& dest,
                           uint32_t rop) {
    if (image.isNull() || source.width() == 0 || source.height() == 0) {
        return;
    }
    // The source rectangle can reach past the image; only the part that has pixels is drawn.
    const QRectF visible = source.normalized().intersected(QRectF(image.rect()));
    if (visible.isEmpty()) {
        return;
    }
    // The scale comes from the whole source and not from the visible part, so cutting does not
    // stretch the picture: 200 source pixels over 400 units scale by 2 even if the image has only
    // 100 of them. Widths or heights of opposite sign mirror the image.
    const double sx = dest.width() / source.width();
    const double sy = dest.height() / source.height();
    const QTransform toLogical(sx, 0, 0, sy, dest.left() - source.left() * sx,
                               dest.top() - source.top() * sy);
    const QTransform full = toLogical * Transform();
    if (!Drawable(full.mapRect(visible))) {
        return;
    }
    // These blend modes match the bitwise operations where the image is pure black or white, as in
    // masks; between those they are approximations. An operation not listed is drawn as a plain
    // copy.
    switch (rop) {
    case gdi::SRCAND:
        painter_.setCompositionMode(QPainter::CompositionMode_Multiply);
        break;
    case gdi::SRCPAINT:
        painter_.setCompositionMode(QPainter::CompositionMode_Lighten);
        break;
    case gdi::SRCINVERT:
        painter_.setCompositionMode(QPainter::CompositionMode_Difference);
        break;
    default:
        break;
    }
    painter_.setTransform(full);
    // Source and destination are the same rectangle because the painter's transform does all the
    // placing and scaling.
    painter_.drawImage(visible, image, visible);
    painter_.resetTransform();
    // Later drawing relies on the default mode and on plain target pixels, so both are put back.
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// --- paths ---

void MetafileDC::BeginPath() {
    // Starting again discards a path that was recorded but not used.
    path_ = QPainterPath();
    inPath_ = true;
    figureOpen_ = false;
}

void MetafileDC::EndPath() {
    // Recording stops but path_ stays, so that filling, stroking or clipping can use it
    // afterwards.
    inPath_ = false;
}

void MetafileDC::AbortPath() {
    path_ = QPainterPath();
    inPath_ = false;
}

void MetafileDC::CloseFigure() {
    // Closing twice does nothing the second time, nor does closing after a shape that closed
    // itself.
    if (inPath_ && figureOpen_) {
        path_.closeSubpath();
        figureOpen_ = false;
    }
}

void MetafileDC::FillPath() {
    // The recorded path is already in target pixels, so no mapping is applied here. Painting uses
    // it up, as the stroking variants below do too.
    Paint(path_, true, false);
    AbortPath();
}

void MetafileDC::StrokePath() {
    Paint(path_, false, true);
    AbortPath();
}

void MetafileDC::StrokeAndFillPath() {
    Paint(path_, true, true);
    AbortPath();
}

void MetafileDC::SelectClipPath(uint32_t mode) {
    if (path_.isEmpty()) {
        // Without a path there is nothing to select, as with Windows.
        AbortPath();
        return;
    }
    QPainterPath path = path_;
    // The fill mode decides which parts of a self-crossing path count as inside, and so what the
    // clip lets through.
    path.setFillRule(state_.PolyFillMode == gdi::WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    // The path is used up even when CombineClip turns it away; the copy above is what still
    // reaches it.
    AbortPath();
    CombineClip(path, mode);
}

} // namespace vistrel
