/*
 * Builds small WMF and EMF streams record by record, or reads fixture files, plays them onto a
 * white bitmap and checks single pixels and pixel counts. A test usually runs builder, Load,
 * Render, then GetPixel or Count, so a failure may come from parsing, from mapping or from
 * painting. WMF parameters are listed in reverse, bottom before right and y before x, while EMF
 * fields run left, top, right, bottom. Sample points lie a little inside or outside an expected
 * edge, so that rounding at the edge does not decide the result.
 */
#include "platform/graphics/metafile/metafile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/bmp_codec.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/metafile/metafile_dc.h"
#include "platform/graphics/metafile/metafile_dib.h"
#include "platform/graphics/picture.h"
#include "tests/platform/metafile_builders.h"
#include "tests/support/temp_dir.h"

namespace vistrel {
namespace {

using testing::EmfBuilder;
using testing::WmfBuilder;
using namespace wmf;
using namespace emf;

// Red sits in the lowest byte, the order in which metafile records store a colour. Rendered green
// is compared with RGBColor(0, 255, 0).
constexpr uint32_t Red = 0x0000FF;
constexpr uint32_t Green = 0x00FF00;
constexpr uint32_t Blue = 0xFF0000;

std::vector<uint8_t> Fixture(const std::string& name) {
    const std::string text =
        testing::ReadFileBytes(std::string(VISTREL_FIXTURES) + "/metafiles/" + name);
    return std::vector<uint8_t>(text.begin(), text.end());
}

// An exception from LoadFromStream passes through to the test and fails it, so tests that expect a
// rejection call LoadFromStream themselves.
TMetafile Load(const std::vector<uint8_t>& bytes) {
    TMetafile m;
    m.LoadFromStream(bytes);
    return m;
}

// The metafile drawn on white into rect of a 24-bit bitmap of the given size.
TBitmap Render(const TMetafile& m, int width, int height, TRect rect = {}) {
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(width, height);
    // A default rect stands for the whole bitmap, so a caller cannot ask for an all-zero target
    // rectangle.
    if (rect == TRect{}) {
        rect = Rect(0, 0, width, height);
    }
    b.Canvas().StretchDraw(rect, m);
    return b;
}

// Right and bottom are exclusive, and only exact colour matches count. Blended edge pixels of text
// are therefore left out, which is why ink is checked against a lower bound and not an exact
// number.
int Count(const TBitmap& b, TColor c, const TRect& r) {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y) {
        for (int x = r.Left; x < r.Right; ++x) {
            n += b.GetPixel(x, y) == c;
        }
    }
    return n;
}

// The common start of a WMF: an anisotropic window of 1000 by 500 units.
WmfBuilder WmfWindow() {
    WmfBuilder w;
    w.Record(META_SETMAPMODE, {8});
    w.Record(META_SETWINDOWORG, {0, 0});
    // The y extent comes first: 500 high, 1000 wide.
    w.Record(META_SETWINDOWEXT, {500, 1000});
    return w;
}

// Selects a solid brush (slot 0) and the null pen (slot 1).
void WmfRedFill(WmfBuilder& w, uint32_t color = Red) {
    // The colour takes two 16-bit words, low word first. A WMF create record does not name its
    // slot; the object goes into the lowest free one. The two selects below thus fit only when
    // nothing was created before this call.
    w.Record(META_CREATEBRUSHINDIRECT, {0, WmfBuilder::Lo(color), WmfBuilder::Hi(color), 0});
    w.Record(META_SELECTOBJECT, {0});
    w.Record(META_CREATEPENINDIRECT, {5, 0, 0, 0, 0});
    w.Record(META_SELECTOBJECT, {1});
}

// A solid brush in slot 1 and the stock null pen.
void EmfFill(EmfBuilder& e, uint32_t color = Red) {
    // Unlike in a WMF, the create record carries its own slot number, here 1, and the select
    // refers to it. Further objects in a test need another number.
    e.Record(EMR_CREATEBRUSHINDIRECT, {1, 0, color, 0});
    e.Record(EMR_SELECTOBJECT, {1});
    // The high bit marks a stock object instead of a slot. Without a pen the shapes get no
    // outline, so their edges show the brush colour alone.
    e.Record(EMR_SELECTOBJECT, {0x80000000 + 8});
}

// A quarter of the picture (top-left) is red, the rest white.
void ExpectTopLeftQuarterRed(const TBitmap& b) {
    const int w = b.Width();
    const int h = b.Height();
    EXPECT_EQ(b.GetPixel(w / 4, h / 4), clRed);
    // Near the corner, to show that the red reaches the edge and does not merely cover the middle
    // of the quarter.
    EXPECT_EQ(b.GetPixel(2, 2), clRed);
    EXPECT_EQ(b.GetPixel(3 * w / 4, h / 4), clWhite);
    EXPECT_EQ(b.GetPixel(w / 4, 3 * h / 4), clWhite);
    EXPECT_EQ(b.GetPixel(3 * w / 4, 3 * h / 4), clWhite);
}

TEST(Metafile, PlaceableWmfDrawsItsRectangleScaledIntoTheTarget) {
    WmfBuilder w = WmfWindow();
    WmfRedFill(w);
    w.Record(META_RECTANGLE, {300, 500, 100, 100}); // bottom, right, top, left
    // The last argument is the number of units per inch. 1000 units are then 1 inch, or 2540
    // hundredths of a millimetre and 96 pixels at 96 dpi; 500 units give half of each.
    const TMetafile m = Load(w.Placeable(0, 0, 1000, 500, 1000));
    EXPECT_FALSE(m.Enhanced());
    EXPECT_EQ(m.MMWidth(), 2540);
    EXPECT_EQ(m.MMHeight(), 1270);
    EXPECT_EQ(m.GetWidth(), 96);
    EXPECT_EQ(m.GetHeight(), 48);

    // 1000 units over 200 pixels: the rectangle covers x 20..100, y 20..60.
    const TBitmap b = Render(m, 200, 100);
    EXPECT_EQ(b.GetPixel(21, 21), clRed);
    EXPECT_EQ(b.GetPixel(60, 40), clRed);
    EXPECT_EQ(b.GetPixel(98, 58), clRed);
    EXPECT_EQ(b.GetPixel(18, 18), clWhite);
    EXPECT_EQ(b.GetPixel(102, 40), clWhite);
    EXPECT_EQ(b.GetPixel(60, 62), clWhite);

    // Into a smaller rectangle elsewhere: 100 by 50 at (50, 40).
    const TBitmap c = Render(m, 200, 100, Bounds(50, 40, 100, 50));
    // The scale is now 0.1, so the rectangle covers x 10..50 and y 10..30 counted from the
    // target's corner. Offsets 8 and 52 fall just outside it.
    EXPECT_EQ(c.GetPixel(50 + 30, 40 + 20), clRed);
    EXPECT_EQ(c.GetPixel(50 + 8, 40 + 8), clWhite);
    EXPECT_EQ(c.GetPixel(50 + 52, 40 + 20), clWhite);
    EXPECT_EQ(Count(c, clRed, Rect(0, 0, 200, 40)), 0);
}

TEST(Metafile, PlainWmfTakesItsSizeFromItsWindow) {
    WmfBuilder w;
    // There is no placeable header here, so the window is the only source of a size. It runs from
    // (-100, -50) and is 200 wide and 100 high, and the ellipse fills it exactly.
    w.Record(META_SETWINDOWORG, {-50, -100});
    w.Record(META_SETWINDOWEXT, {100, 200});
    WmfRedFill(w, Blue);
    w.Record(META_ELLIPSE, {50, 100, -50, -100});
    const TMetafile m = Load(w.Plain());
    EXPECT_EQ(m.GetWidth(), 200);
    EXPECT_EQ(m.GetHeight(), 100);
    const TBitmap b = Render(m, 100, 50);
    EXPECT_EQ(b.GetPixel(50, 25), clBlue);
    EXPECT_EQ(b.GetPixel(10, 25), clBlue);
    // Opposite corners of the ellipse's bounding box stay white; a filled rectangle would colour
    // them.
    EXPECT_EQ(b.GetPixel(2, 2), clWhite);
    EXPECT_EQ(b.GetPixel(97, 47), clWhite);
}

TEST(Metafile, WmfWindowFlippedUpwardsPutsLowYAtTheBottom) {
    WmfBuilder w;
    w.Record(META_SETMAPMODE, {8});
    w.Record(META_SETWINDOWORG, {500, 0}); // y, x: the top edge is y = 500
    // With a negative y extent the pixel row is (500 - y) / 10 on the 50 pixel high target. The
    // rectangle's y 250..0 becomes rows 25..50, the lower half.
    w.Record(META_SETWINDOWEXT, {-500, 1000});
    WmfRedFill(w);
    w.Record(META_RECTANGLE, {0, 500, 250, 0}); // the lower left quarter
    const TBitmap b = Render(Load(w.Placeable(0, 0, 1000, 500, 1000)), 100, 50);
    EXPECT_EQ(b.GetPixel(25, 37), clRed);
    EXPECT_EQ(b.GetPixel(25, 12), clWhite);
    EXPECT_EQ(b.GetPixel(75, 37), clWhite);
}

// Every case draws the top-left quarter of the EMF's frame (1000 by 500 device pixels,
// 10 pixels per millimetre) through another mapping.
TEST(Metafile, EmfMappingModesAndTransformsPlaceTheQuarter) {
    // The setup holds record types with their 32-bit fields, played before the rectangle, and rect
    // is given in the logical units which that setup creates. The fields are int64_t so that
    // negative numbers, large unsigned values and float bit patterns fit into one list.
    struct Case {
        const char* name;
        std::vector<std::pair<uint32_t, std::vector<int64_t>>> setup;
        std::vector<int64_t> rect;
    };
    const int64_t half = EmfBuilder::Float(0.5f);
    const int64_t one = EmfBuilder::Float(1);
    const int64_t zero = EmfBuilder::Float(0);
    // In each case the logical rectangle has to land on 500 by 250 device pixels. MM_HIMETRIC has
    // 0.1 pixel per unit and y upwards, so 5000 by -2500. The anisotropic case has 500 by 250
    // pixels per unit, so 1 by 1. The isotropic one has the same extents but must use the smaller
    // scale both ways, 250 pixels per unit, so 2 by 1. The window origin is subtracted: 100..600
    // becomes 0..500. A restore of -1 returns to the latest save and drops the shifted origin.
    const std::vector<Case> cases = {
        {"MM_TEXT", {}, {0, 0, 500, 250}},
        {"MM_LOMETRIC", {{EMR_SETMAPMODE, {2}}}, {0, 0, 500, -250}},
        {"MM_HIMETRIC", {{EMR_SETMAPMODE, {3}}}, {0, 0, 5000, -2500}},
        {"MM_ANISOTROPIC",
         {{EMR_SETMAPMODE, {8}}, {EMR_SETWINDOWEXTEX, {2, 2}}, {EMR_SETVIEWPORTEXTEX, {1000, 500}}},
         {0, 0, 1, 1}},
        {"MM_ISOTROPIC",
         {{EMR_SETMAPMODE, {7}}, {EMR_SETWINDOWEXTEX, {2, 2}}, {EMR_SETVIEWPORTEXTEX, {1000, 500}}},
         {0, 0, 2, 1}},
        {"window origin", {{EMR_SETWINDOWORGEX, {100, 50}}}, {100, 50, 600, 300}},
        {"world transform",
         {{EMR_SETWORLDTRANSFORM, {half, zero, zero, half, zero, zero}}},
         {0, 0, 1000, 500}},
        {"modified world transform",
         {{EMR_MODIFYWORLDTRANSFORM, {one, zero, zero, one, EmfBuilder::Float(-100), zero, 4}}},
         {100, 0, 600, 250}},
        {"saved and restored",
         {{EMR_SAVEDC, {}}, {EMR_SETWINDOWORGEX, {400, 400}}, {EMR_RESTOREDC, {-1}}},
         {0, 0, 500, 250}},
    };
    for (const Case& c : cases) {
        EmfBuilder e;
        EmfFill(e);
        for (const auto& [type, fields] : c.setup) {
            std::vector<uint8_t> bytes;
            for (int64_t f : fields) {
                // Keeps the low four bytes, so -1 is written as FF FF FF FF.
                testing::PutLE(bytes, static_cast<uint64_t>(f), 4);
            }
            e.Bytes(type, bytes);
        }
        e.Record(EMR_RECTANGLE, {c.rect[0], c.rect[1], c.rect[2], c.rect[3]});
        const TMetafile m = Load(e.Build());
        // Puts the case name into the message of a check that fails below.
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(m.Enhanced());
        ExpectTopLeftQuarterRed(Render(m, 200, 100));
    }
}

TEST(Metafile, EmfSizeComesFromTheFrame) {
    const TMetafile m = Load(EmfBuilder().Build());
    // The frame is 1000 pixels at 10 per millimetre, which is 100 mm or 10000 hundredths. At 96
    // dpi that is 100 / 25.4 * 96 = 377.95, rounded to 378; the height of 50 mm gives 188.98,
    // rounded to 189.
    EXPECT_EQ(m.MMWidth(), 10000);
    EXPECT_EQ(m.MMHeight(), 5000);
    EXPECT_EQ(m.GetWidth(), 378);
    EXPECT_EQ(m.GetHeight(), 189);
}

TEST(Metafile, EmfEllipsePolygonAndFillModes) {
    EmfBuilder e;
    EmfFill(e);
    // A circle of radius 150 round (250, 150). The check at (110, 290) lies in its bounding box
    // but outside the curve.
    e.Record(EMR_ELLIPSE, {100, 0, 400, 300});
    // A triangle on the right half (16-bit points).
    e.Record(EMR_POLYGON16,
             {0, 0, 0, 0, 3, 600 | (450 << 16), 900 | (450 << 16), 750 | (50 << 16)});
    // Two nested squares: a hole with ALTERNATE, filled with WINDING.
    for (uint32_t mode : {1u, 2u}) {
        // The second pair of squares is moved 200 to the right, so that both fill modes show up in
        // one picture.
        const int64_t dx = mode == 1 ? 0 : 200;
        e.Record(EMR_SETPOLYFILLMODE, {mode});
        // After the bounds come the number of polygons, the total of points and the points per
        // polygon; a point has x in the low half and y in the high half. Both squares run in the
        // same direction, so the inner one has winding number 2 and WINDING fills it. ALTERNATE
        // sees an even number of crossings there and leaves it open. With squares of opposite
        // direction the two modes would look alike.
        e.Record(EMR_POLYPOLYGON16,
                 {0, 0, 0, 0, 2, 8, 4, 4, (dx + 10) | (350 << 16), (dx + 110) | (350 << 16),
                  (dx + 110) | (450 << 16), (dx + 10) | (450 << 16), (dx + 40) | (380 << 16),
                  (dx + 80) | (380 << 16), (dx + 80) | (420 << 16), (dx + 40) | (420 << 16)});
    }
    // The target has the size of the frame in device pixels, so the coordinates checked below are
    // the ones in the records.
    const TBitmap b = Render(Load(e.Build()), 1000, 500);
    EXPECT_EQ(b.GetPixel(250, 150), clRed);
    EXPECT_EQ(b.GetPixel(250, 290), clRed);
    EXPECT_EQ(b.GetPixel(110, 290), clWhite);
    EXPECT_EQ(b.GetPixel(750, 300), clRed);
    EXPECT_EQ(b.GetPixel(620, 100), clWhite);
    EXPECT_EQ(b.GetPixel(20, 360), clRed);
    EXPECT_EQ(b.GetPixel(60, 400), clWhite);
    EXPECT_EQ(b.GetPixel(260, 400), clRed);
}

TEST(Metafile, EmfPathsFillStrokeAndClip) {
    EmfBuilder e;
    EmfFill(e);
    // A closed triangle path, filled.
    e.Record(EMR_BEGINPATH, {});
    // Between the begin and end records, drawing only adds to the path. Nothing is painted until
    // the path is filled.
    e.Record(EMR_MOVETOEX, {100, 400});
    e.Record(EMR_LINETO, {400, 400});
    e.Record(EMR_LINETO, {250, 100});
    e.Record(EMR_CLOSEFIGURE, {});
    e.Record(EMR_ENDPATH, {});
    e.Record(EMR_FILLPATH, {0, 0, 0, 0});
    // A square path made the clipping region; then a big green rectangle.
    e.Record(EMR_BEGINPATH, {});
    // The path takes in shapes as well as lines. This rectangle must leave no red behind, since it
    // is only used for clipping.
    e.Record(EMR_RECTANGLE, {600, 100, 900, 400});
    e.Record(EMR_ENDPATH, {});
    e.Record(EMR_SELECTCLIPPATH, {5});
    e.Record(EMR_CREATEBRUSHINDIRECT, {2, 0, Green, 0});
    e.Record(EMR_SELECTOBJECT, {2});
    // Covers the whole frame, so only the clip can limit it to x 600..900 and y 100..400. The red
    // triangle, painted earlier and outside the clip, has to survive.
    e.Record(EMR_RECTANGLE, {0, 0, 1000, 500});
    const TBitmap b = Render(Load(e.Build()), 1000, 500);
    EXPECT_EQ(b.GetPixel(250, 300), clRed);
    EXPECT_EQ(b.GetPixel(120, 200), clWhite);
    EXPECT_EQ(b.GetPixel(750, 250), RGBColor(0, 255, 0));
    EXPECT_EQ(b.GetPixel(550, 250), clWhite);
    EXPECT_EQ(b.GetPixel(950, 450), clWhite);
}

TEST(Metafile, ClipRectanglesAndSavedClipping) {
    WmfBuilder w = WmfWindow();
    WmfRedFill(w);
    // Saved after the brush and pen were selected, so both are still in force once the restore has
    // removed the clip.
    w.Record(META_SAVEDC, {});
    w.Record(META_INTERSECTCLIPRECT, {500, 500, 0, 0}); // the left half
    w.Record(META_EXCLUDECLIPRECT, {250, 250, 0, 0});   // less its top-left quarter
    w.Record(META_RECTANGLE, {500, 1000, 0, 0});
    w.Record(META_RESTOREDC, {-1});
    w.Record(META_RECTANGLE, {100, 1000, 0, 900}); // unclipped again: top-right corner
    const TBitmap b = Render(Load(w.Placeable(0, 0, 1000, 500, 1000)), 200, 100);
    // At 0.2 pixels per unit the left half is x 0..100, and the part cut out is x 0..50, y 0..50.
    // What remains is an L shape, checked in its lower left and lower right quarters.
    EXPECT_EQ(b.GetPixel(75, 75), clRed);
    EXPECT_EQ(b.GetPixel(25, 75), clRed);
    EXPECT_EQ(b.GetPixel(25, 25), clWhite);
    EXPECT_EQ(b.GetPixel(150, 50), clWhite);
    EXPECT_EQ(b.GetPixel(195, 5), clRed);
}

TEST(Metafile, PensLinesAndHatches) {
    WmfBuilder w = WmfWindow();
    // A blue pen 50 units wide (10 pixels here) along y = 100.
    w.Record(META_CREATEPENINDIRECT, {0, 50, 0, WmfBuilder::Lo(Blue), WmfBuilder::Hi(Blue)});
    // The three objects of this test take slots 0, 1 and 2 in the order of their creation, and the
    // select records rely on that order.
    w.Record(META_SELECTOBJECT, {0});
    w.Record(META_MOVETO, {100, 100});
    w.Record(META_LINETO, {100, 900});
    // A red cross hatch on a green background in the lower half, without an outline.
    w.Record(META_CREATEBRUSHINDIRECT, {2, WmfBuilder::Lo(Red), WmfBuilder::Hi(Red), 4});
    w.Record(META_SELECTOBJECT, {1});
    w.Record(META_CREATEPENINDIRECT, {5, 0, 0, 0, 0});
    w.Record(META_SELECTOBJECT, {2});
    w.Record(META_SETBKCOLOR, {WmfBuilder::Lo(Green), WmfBuilder::Hi(Green)});
    w.Record(META_RECTANGLE, {500, 1000, 250, 0});
    const TBitmap b = Render(Load(w.Placeable(0, 0, 1000, 500, 1000)), 200, 100);
    // y = 100 becomes row 20, and a 10 pixel wide pen covers rows 15..25. The line starts at
    // column 20, so column 10 stays white even with a cap of half the pen width.
    EXPECT_EQ(b.GetPixel(100, 17), clBlue);
    EXPECT_EQ(b.GetPixel(100, 23), clBlue);
    EXPECT_EQ(b.GetPixel(100, 30), clWhite);
    EXPECT_EQ(b.GetPixel(10, 20), clWhite);
    // Starts two pixels below the upper edge at row 50. Inside, the hatch lines are red and the
    // gaps take the background colour, because no record changes the default opaque background
    // mode; hence not one white pixel may remain. The exact spacing of the hatch is left open.
    const TRect hatched = Rect(0, 52, 200, 100);
    EXPECT_GT(Count(b, clRed, hatched), 500);
    EXPECT_GT(Count(b, RGBColor(0, 255, 0), hatched), 2000);
    EXPECT_EQ(Count(b, clWhite, hatched), 0);
}

TEST(Metafile, ArcsPiesAndChords) {
    EmfBuilder e;
    EmfFill(e);
    // Pie: the upper-right quarter of a circle round (250, 250).
    e.Record(EMR_PIE, {0, 0, 500, 500, 500, 250, 250, 0});
    // Chord: the lower half of a circle round (750, 250), from the left end to the right.
    e.Record(EMR_CHORD, {500, 0, 1000, 500, 500, 250, 1000, 250});
    const TBitmap b = Render(Load(e.Build()), 1000, 500);
    EXPECT_EQ(b.GetPixel(330, 170), clRed);
    EXPECT_EQ(b.GetPixel(170, 170), clWhite);
    EXPECT_EQ(b.GetPixel(330, 330), clWhite);
    EXPECT_EQ(b.GetPixel(750, 400), clRed);
    EXPECT_EQ(b.GetPixel(750, 100), clWhite);
}

// Low byte first and without a terminator. Surrogates are copied as they are.
std::vector<uint8_t> Utf16(const std::u16string& s) {
    std::vector<uint8_t> out;
    for (char16_t c : s) {
        testing::PutLE(out, c, 2);
    }
    return out;
}

// An EMF font record: the height and the face name.
std::vector<uint8_t> EmfFont(uint32_t index, int32_t height, const std::u16string& face,
                             int32_t escapement = 0) {
    std::vector<uint8_t> b;
    testing::PutLE(b, index, 4);
    // Height, width, escapement, orientation and weight, in the order of a LOGFONT. A negative
    // height means the height of the characters without the internal leading. The escapement is in
    // tenths of a degree.
    for (int32_t v : {height, 0, escapement, 0, 400}) {
        testing::PutLE(b, static_cast<uint32_t>(v), 4);
    }
    testing::PutLE(b, 0, 4); // italic, underline, strike-out, charset
    testing::PutLE(b, 0, 4);
    std::vector<uint8_t> name = Utf16(face);
    // The face name field has a fixed size of 32 characters. A shorter name is padded with zeros,
    // which also end it, so a name should have at most 31 characters.
    name.resize(64);
    b.insert(b.end(), name.begin(), name.end());
    return b;
}

std::vector<uint8_t> EmfText(int32_t x, int32_t y, const std::u16string& text, uint32_t options,
                             std::vector<int32_t> rect) {
    // Writes the body of the record, without its type and size. The rect must hold exactly four
    // values, or the string offset below no longer fits.
    std::vector<uint8_t> b;
    for (int i = 0; i < 4; ++i) {
        testing::PutLE(b, 0, 4); // bounds
    }
    testing::PutLE(b, 1, 4); // graphics mode
    testing::PutLE(b, static_cast<uint32_t>(EmfBuilder::Float(1)), 4);
    testing::PutLE(b, static_cast<uint32_t>(EmfBuilder::Float(1)), 4);
    testing::PutLE(b, static_cast<uint32_t>(x), 4);
    testing::PutLE(b, static_cast<uint32_t>(y), 4);
    // The length counts UTF-16 units, not bytes.
    testing::PutLE(b, text.size(), 4);
    // Offsets are measured from the start of the record: 8 bytes of type and size plus 68 bytes of
    // fields make 76.
    testing::PutLE(b, 76, 4); // the string right after the fixed part
    testing::PutLE(b, options, 4);
    for (int32_t v : rect) {
        testing::PutLE(b, static_cast<uint32_t>(v), 4);
    }
    testing::PutLE(b, 0, 4); // no advances
    const std::vector<uint8_t> s = Utf16(text);
    b.insert(b.end(), s.begin(), s.end());
    return b;
}

TEST(Metafile, EmfTextIsAlignedOnItsReferencePoint) {
    // Left-top at (100, 100); centred on the baseline at (500, 400) on a green cell.
    EmfBuilder e;
    e.Bytes(EMR_EXTCREATEFONTINDIRECTW, EmfFont(1, -80, u"Arial"));
    e.Record(EMR_SELECTOBJECT, {1});
    e.Record(EMR_SETTEXTCOLOR, {Blue});
    e.Record(EMR_SETBKMODE, {1});
    e.Bytes(EMR_EXTTEXTOUTW, EmfText(100, 100, u"HHH", 0, {0, 0, 0, 0}));
    // State records act on the text that follows them, so the first string keeps the default left
    // and top alignment and its transparent background.
    e.Record(EMR_SETTEXTALIGN, {6 | 24});
    e.Record(EMR_SETBKMODE, {2});
    e.Record(EMR_SETBKCOLOR, {Green});
    e.Bytes(EMR_EXTTEXTOUTW, EmfText(500, 400, u"HHH", 0, {0, 0, 0, 0}));
    const TBitmap b = Render(Load(e.Build()), 1000, 500);
    const TColor green = RGBColor(0, 255, 0);
    EXPECT_GT(Count(b, clBlue, Rect(100, 100, 300, 180)), 1000);
    // The reference point is the upper left corner of the first text, so no ink may lie above or
    // to the left of it, with two pixels allowed for smoothing.
    EXPECT_EQ(Count(b, clBlue, Rect(0, 0, 1000, 98)), 0);
    EXPECT_EQ(Count(b, clBlue, Rect(0, 0, 98, 500)), 0);
    // The first string has no background: the green may only appear with the second one.
    EXPECT_EQ(Count(b, green, Rect(0, 0, 1000, 250)), 0);
    // Centred: ink on both sides of x = 500, above the baseline, on green.
    EXPECT_GT(Count(b, clBlue, Rect(400, 320, 500, 400)), 500);
    EXPECT_GT(Count(b, clBlue, Rect(500, 320, 600, 400)), 500);
    // The letter H has no part below the baseline at y = 400.
    EXPECT_EQ(Count(b, clBlue, Rect(0, 402, 1000, 500)), 0);
    EXPECT_GT(Count(b, green, Rect(400, 300, 600, 420)), 500);
}

TEST(Metafile, HugeTurnedTextOfAScriptNoFontHasStaysWithinMemory) {
    // Qt draws characters no font has as boxes from a glyph cache, whatever their size;
    // turned and 16384 pixels high, one box took a 2 GB cache image.
    EmfBuilder e;
    // An escapement of 132 turns the text by 13.2 degrees, and the height is far beyond that of
    // the target.
    e.Bytes(EMR_EXTCREATEFONTINDIRECTW, EmfFont(1, -100000, u"Arial", 132));
    e.Record(EMR_SELECTOBJECT, {1});
    e.Record(EMR_SETTEXTCOLOR, {Blue});
    e.Bytes(EMR_EXTTEXTOUTW, EmfText(10, 10, u"\u0915\u0941", 0, {0, 0, 0, 0}));
    const TMetafile m = Load(e.Build());
    // Taken after loading, so that only drawing is measured. ru_maxrss is the peak of the whole
    // process, in kB on Linux, and never falls; the difference is how far drawing raised it, and
    // 64 * 1024 allows 64 MB.
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    Render(m, 64, 48);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "kB more at the peak";

    // Text that large is filled as outlines, and still shows.
    EmfBuilder large;
    large.Bytes(EMR_EXTCREATEFONTINDIRECTW, EmfFont(1, -400, u"Arial"));
    large.Record(EMR_SELECTOBJECT, {1});
    large.Record(EMR_SETTEXTCOLOR, {Blue});
    large.Bytes(EMR_EXTTEXTOUTW, EmfText(100, 50, u"H", 0, {0, 0, 0, 0}));
    const TBitmap b = Render(Load(large.Build()), 1000, 500);
    // The bound excludes a thin outline or a few stray pixels: the strokes of the letter must be
    // filled.
    EXPECT_GT(Count(b, clBlue, Rect(100, 50, 500, 450)), 20000);
    EXPECT_EQ(Count(b, clBlue, Rect(0, 0, 98, 500)), 0);
}

TEST(Metafile, WmfTextOutAndOpaqueExtTextOut) {
    WmfBuilder w = WmfWindow();
    std::vector<uint8_t> font;
    // The fields are those of the EMF font, but 16 bits wide, and the face name is single-byte
    // text ended by a zero.
    for (int v : {-100, 0, 0, 0, 700}) {
        testing::PutLE(font, static_cast<uint16_t>(v), 2);
    }
    testing::PutLE(font, 0, 4);
    testing::PutLE(font, 0, 4);
    for (char c : std::string("Times New Roman")) {
        font.push_back(static_cast<uint8_t>(c));
    }
    font.push_back(0);
    w.Bytes(META_CREATEFONTINDIRECT, font);
    w.Record(META_SELECTOBJECT, {0});
    w.Record(META_SETTEXTCOLOR, {WmfBuilder::Lo(Red), WmfBuilder::Hi(Red)});
    w.Record(META_SETBKMODE, {1});
    w.Bytes(META_TEXTOUT, {2, 0, 'X', 'X', 50, 0, 50, 0}); // "XX" at (50, 50)
    // ExtTextOut with an opaque blue rectangle over the right half.
    w.Record(META_SETBKCOLOR, {WmfBuilder::Lo(Blue), WmfBuilder::Hi(Blue)});
    // y comes first, then x = 0x022C = 556, the length and the options. The rectangle follows as
    // left 500, top 0, right 1000, bottom 500, and then the string. The background mode is still
    // transparent, so the blue comes from the option for an opaque rectangle and not from the text
    // cells. In pixels the text starts at (111, 20).
    w.Bytes(META_EXTTEXTOUT,
            {100, 0, 0x2C, 0x02, 2, 0, 2, 0, 0xF4, 0x01, 0, 0, 0xE8, 0x03, 0xF4, 0x01, 'X', 'X'});
    const TBitmap b = Render(Load(w.Placeable(0, 0, 1000, 500, 1000)), 200, 100);
    EXPECT_GT(Count(b, clRed, Rect(10, 10, 60, 32)), 30);
    EXPECT_EQ(Count(b, clRed, Rect(0, 40, 100, 100)), 0);
    EXPECT_EQ(b.GetPixel(190, 50), clBlue);
    EXPECT_GT(Count(b, clRed, Rect(100, 20, 160, 45)), 30);
    EXPECT_EQ(b.GetPixel(50, 80), clWhite);
}

TEST(Metafile, UnknownRecordsArePassedOver) {
    WmfBuilder w = WmfWindow();
    // Unknown types stand before and between the records that matter. The player has to step over
    // them by their size and keep its state, or the brush and the rectangle after them would be
    // lost.
    w.Record(0x0777, {1, 2, 3});
    WmfRedFill(w);
    w.Record(0x0999, {});
    w.Record(META_RECTANGLE, {250, 500, 0, 0});
    ExpectTopLeftQuarterRed(Render(Load(w.Placeable(0, 0, 1000, 500, 1000)), 200, 100));

    EmfBuilder e;
    e.Record(200, {1, 2, 3});
    EmfFill(e);
    e.Record(EMR_GDICOMMENT, {4, 0x2B464D45});
    e.Record(EMR_RECTANGLE, {0, 0, 500, 250});
    ExpectTopLeftQuarterRed(Render(Load(e.Build()), 200, 100));
}

TEST(Metafile, RecordsWhoseCountsLieAreSkippedAndTheRestIsDrawn) {
    WmfBuilder w = WmfWindow();
    WmfRedFill(w);
    // Here the record sizes are right and only the counts inside are wrong, so the file loads.
    // When drawn, such a record must be left out as a whole, without a partial shape and without
    // ending the playback.
    w.Record(META_POLYGON, {1000, 0, 0, 999, 0}); // claims 1000 points
    w.Record(META_POLYPOLYGON, {60000, 3});
    w.Record(META_TEXTOUT, {30000, 'a'});
    w.Record(META_RECTANGLE, {250, 500, 0, 0});
    w.Record(META_RECTANGLE, {}); // no parameters at all
    ExpectTopLeftQuarterRed(Render(Load(w.Placeable(0, 0, 1000, 500, 1000)), 200, 100));

    EmfBuilder e;
    EmfFill(e);
    e.Record(EMR_POLYGON, {0, 0, 0, 0, 0x7FFFFFFF, 0, 0});
    // 0x40000000 counts of 4 bytes make 2^32, which is 0 in 32 bits. A size check has to avoid
    // that wrap, or this record would seem to fit.
    e.Record(EMR_POLYPOLYGON16, {0, 0, 0, 0, 0x40000000, 2, 1});
    // Claims 1000 characters at offset 76, which is just where this record ends.
    e.Record(EMR_EXTTEXTOUTW, {0, 0, 0, 0, 1, 0, 0, 0, 0, 1000, 76, 0, 0, 0, 0, 0, 0});
    // Both offsets point far beyond the record, and its last fields are absent.
    e.Record(EMR_STRETCHDIBITS, {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0x7FFFFFF0, 40, 0x7FFFFFF0, 4});
    e.Record(EMR_RECTANGLE, {0, 0, 500, 250});
    e.Record(EMR_ELLIPSE, {0});
    ExpectTopLeftQuarterRed(Render(Load(e.Build()), 200, 100));
}

TEST(Metafile, AFontOfAbsurdHeightIsBoundedByTheTarget) {
    EmfBuilder e;
    e.Bytes(EMR_EXTCREATEFONTINDIRECTW, EmfFont(1, -1000000000, u"Arial"));
    e.Record(EMR_SELECTOBJECT, {1});
    e.Record(EMR_SETTEXTCOLOR, {Blue});
    e.Bytes(EMR_EXTTEXTOUTW, EmfText(0, 0, u"H", 0, {0, 0, 0, 0}));
    const TBitmap b = Render(Load(e.Build()), 200, 100);
    // At the requested height even the blank space beside the letter would be wider than the
    // target, so ink shows up only if the height is limited.
    EXPECT_GT(Count(b, clBlue, Rect(0, 0, 200, 100)), 100);
}

TEST(Metafile, WmfObjectSlotsStayInOrderWhenACreateRecordIsUnreadable) {
    WmfBuilder w = WmfWindow();
    w.Record(META_CREATEPENINDIRECT, {}); // slot 0, unreadable
    WmfRedFill(w);                        // brush in slot 1, pen in slot 2
    // WmfRedFill has selected slots 0 and 1, which here are the unreadable pen and the brush. The
    // null pen in slot 2 is selected only by these lines.
    w.Record(META_SELECTOBJECT, {1});
    w.Record(META_SELECTOBJECT, {2});
    w.Record(META_RECTANGLE, {250, 500, 0, 0});
    ExpectTopLeftQuarterRed(Render(Load(w.Placeable(0, 0, 1000, 500, 1000)), 200, 100));
}

TEST(Metafile, WhatIsNotACompleteMetafileIsAnInvalidGraphic) {
    WmfBuilder w = WmfWindow();
    WmfRedFill(w);
    w.Record(META_RECTANGLE, {250, 500, 0, 0});
    const std::vector<uint8_t> wmf = w.Placeable(0, 0, 1000, 500, 1000);
    const std::vector<uint8_t> plainWithoutWindow = WmfBuilder().Plain();
    const std::vector<uint8_t> emf = Fixture("shapes.emf");

    std::vector<std::vector<uint8_t>> bad = {
        {},
        {'B', 'M', 0, 0, 0, 0},
        std::vector<uint8_t>(200, 0xAB),
        plainWithoutWindow,
    };
    // A record size beyond the end of the file, and a record size of 0.
    std::vector<uint8_t> lie = wmf;
    // The placeable header takes 22 bytes and the WMF header 18, so the first record, which begins
    // with its size in 16-bit words, is at 40. 255 words reach past the end of this short file,
    // and a size of 0 would never move on to the next record.
    lie[22 + 18] = 0xFF;
    bad.push_back(lie);
    std::vector<uint8_t> zero = wmf;
    zero[22 + 18] = 0;
    bad.push_back(zero);
    std::vector<uint8_t> emfLie = emf;
    emfLie[216 + 4] = 0xF0; // the size of the record after the header
    emfLie[216 + 5] = 0xFF;
    bad.push_back(emfLie);
    std::vector<uint8_t> emfOdd = emf;
    // The size of an EMF record must be a multiple of 4.
    emfOdd[216 + 4] = 13;
    bad.push_back(emfOdd);
    std::vector<uint8_t> emfSignature = emf;
    // Inside the signature field, which begins at byte 40 of the header.
    emfSignature[41] = 'X';
    bad.push_back(emfSignature);
    std::vector<uint8_t> noInch = wmf;
    // The units per inch, by which the size is divided.
    noInch[14] = noInch[15] = 0;
    bad.push_back(noInch);
    // Every truncation of both files.
    for (const std::vector<uint8_t>* whole : {&wmf, &emf}) {
        // Runs from the empty file to the one lacking just its last byte, so a missing end record
        // is refused as well.
        for (size_t n = 0; n < whole->size(); ++n) {
            bad.emplace_back(whole->begin(), whole->begin() + static_cast<ptrdiff_t>(n));
        }
    }
    for (const std::vector<uint8_t>& data : bad) {
        TMetafile m;
        EXPECT_THROW(m.LoadFromStream(data), EInvalidGraphic) << data.size();
    }

    // A failed load keeps the picture that was there.
    TMetafile m = Load(wmf);
    // The rejected data is an EMF and the loaded picture a WMF, so a load that replaced only part
    // of the state would show in Enhanced.
    EXPECT_THROW(m.LoadFromStream(emfLie), EInvalidGraphic);
    EXPECT_FALSE(m.Enhanced());
    EXPECT_EQ(m.GetWidth(), 96);
}

TEST(Metafile, SavesTheBytesItLoadedAndCopiesShareThePicture) {
    for (const char* name : {"shapes.wmf", "shapes.emf"}) {
        const std::vector<uint8_t> bytes = Fixture(name);
        TMetafile m = Load(bytes);
        std::vector<uint8_t> saved;
        m.SaveToStream(saved);
        // The file must come back byte for byte and not be written anew from the records.
        EXPECT_EQ(saved, bytes) << name;

        const std::unique_ptr<TGraphic> clone = m.Clone();
        EXPECT_EQ(clone->GetWidth(), m.GetWidth());
        TMetafile assigned;
        // The clone is known only as a TGraphic here, so Assign has to recognise the metafile at
        // run time.
        assigned.Assign(*clone);
        EXPECT_EQ(assigned.Enhanced(), m.Enhanced());
        const TBitmap a = Render(m, 100, 50);
        const TBitmap b = Render(assigned, 100, 50);
        EXPECT_EQ(a.GetPixel(25, 15), b.GetPixel(25, 15));
        EXPECT_EQ(a.GetPixel(25, 15), clRed) << name;
    }
    TMetafile m;
    EXPECT_TRUE(m.GetEmpty());
    std::vector<uint8_t> nothing;
    m.SaveToStream(nothing);
    EXPECT_TRUE(nothing.empty());
    EXPECT_THROW(m.Assign(TBitmap()), EConvertError);
}

TEST(Metafile, SetWidthAndHeightChangeTheLogicalSizeOnly) {
    TMetafile m = Load(Fixture("shapes.emf"));
    m.SetWidth(400);
    m.SetHeight(50);
    EXPECT_EQ(m.GetWidth(), 400);
    EXPECT_EQ(m.GetHeight(), 50);
    // 400 pixels at 96 dpi are 400 * 2540 / 96 = 10583.3 hundredths of a millimetre. The drawing
    // itself still fills the target it is stretched into.
    EXPECT_EQ(m.MMWidth(), 10583);
    const TBitmap b = Render(m, 200, 100);
    EXPECT_EQ(b.GetPixel(50, 30), clRed);
}

TEST(Metafile, PictureLoadsMetafilesByTheirExtension) {
    EXPECT_EQ(PictureFormats().Find("wmf")->Description, "Metadatei");
    EXPECT_EQ(PictureFormats().Find("EMF")->Description, "Erweiterte Metadatei");
    testing::TempDir dir;
    const std::vector<uint8_t> bytes = Fixture("strokes.wmf");
    // The upper-case extension must find the format registered in lower case.
    const std::string name = dir.write("a.WMF", std::string(bytes.begin(), bytes.end()));
    TPicture picture;
    picture.LoadFromFile(name);
    ASSERT_NE(picture.As<TMetafile>(), nullptr);
    EXPECT_EQ(picture.Width(), 100);
}

// The fixtures drawn by another program: their colours where the drawing has them, at
// their own size and at twice it.
TEST(Metafile, FixturesDrawTheirShapesWhereTheDrawingHasThem) {
    const TColor green = RGBColor(0, 255, 0);
    const TColor purple = RGBColor(0x80, 0, 0x80);
    // The EMF frames are two pixels taller than the drawing.
    for (auto [name, height] : {std::pair{"shapes.emf", 102}, std::pair{"shapes.wmf", 100}}) {
        SCOPED_TRACE(name);
        const TMetafile m = Load(Fixture(name));
        EXPECT_EQ(m.GetWidth(), 200);
        EXPECT_EQ(m.GetHeight(), height);
        for (int scale : {1, 2}) {
            const TBitmap b = Render(m, 200 * scale, height * scale);
            // Takes coordinates of the drawing at its own size, so one list of checks serves both
            // scales.
            const auto at = [&](int x, int y) { return b.GetPixel(x * scale, y * scale); };
            EXPECT_EQ(at(12, 12), clRed);
            EXPECT_EQ(at(88, 48), clRed);
            EXPECT_EQ(at(150, 30), clBlue);
            EXPECT_EQ(at(185, 30), clBlue);
            EXPECT_EQ(at(150, 6), clWhite);
            EXPECT_EQ(at(107, 30), clWhite);
            EXPECT_EQ(at(60, 85), green);
            EXPECT_EQ(at(15, 70), clWhite);
            EXPECT_EQ(at(120, 60), clWhite);
            // "Hi" in black about x 130..150, y 75..90.
            EXPECT_GT(Count(b, clBlack, Rect(128 * scale, 72 * scale, 152 * scale, 92 * scale)),
                      20 * scale * scale);
            EXPECT_EQ(Count(b, clBlack, Rect(0, 0, 125 * scale, 100 * scale)), 0);
        }
    }
    for (auto [name, size] : {std::pair{"strokes.emf", 102}, std::pair{"strokes.wmf", 100}}) {
        SCOPED_TRACE(name);
        const TMetafile m = Load(Fixture(name));
        EXPECT_EQ(m.GetWidth(), size);
        EXPECT_EQ(m.GetHeight(), size);
        const TBitmap b = Render(m, size, size);
        EXPECT_EQ(b.GetPixel(20, 45), purple);
        EXPECT_EQ(b.GetPixel(50, 15), purple);
        // The purple shape is only an outline: its middle is white, and so is a point 8 pixels
        // inside the one checked on its upper stroke.
        EXPECT_EQ(b.GetPixel(50, 45), clWhite);
        EXPECT_EQ(b.GetPixel(50, 23), clWhite);
        EXPECT_EQ(b.GetPixel(50, 90), clBlack);
        EXPECT_EQ(b.GetPixel(50, 87), clWhite);
        EXPECT_EQ(b.GetPixel(5, 90), clWhite);
    }
}

// A 2 by 2 DIB, bottom-up: the bottom row blue, blue; the top row red, green.
std::vector<uint8_t> SmallDib() {
    // A 40 byte header without a palette, then two rows of 6 bytes, each padded to 8 because DIB
    // rows end on a multiple of 4. Pixels are stored blue, green, red. Together they make 56
    // bytes.
    std::vector<uint8_t> d;
    for (uint32_t v : {40u, 2u, 2u}) {
        testing::PutLE(d, v, 4);
    }
    testing::PutLE(d, 1, 2);
    testing::PutLE(d, 24, 2);
    for (int i = 0; i < 6; ++i) {
        testing::PutLE(d, 0, 4);
    }
    const uint8_t rows[] = {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0};
    d.insert(d.end(), std::begin(rows), std::end(rows));
    return d;
}

TEST(Metafile, EmbeddedBitmapsAreStretchedIntoTheirRectangle) {
    const std::vector<uint8_t> dib = SmallDib();
    const std::vector<uint8_t> file =
        DibToBmpFile(std::span(dib).first(40), std::span(dib).subspan(40), false, {});
    ASSERT_EQ(file.size(), 14 + dib.size());
    // 14 bytes of file header plus 40 of bitmap header.
    EXPECT_EQ(file[10], 54); // the bits follow the header
    // WMF StretchDIB over the top-left quarter.
    WmfBuilder w = WmfWindow();
    std::vector<uint8_t> params;
    // The raster operation as two words, low word first, the colour usage, then source height,
    // width, y and x and the same four for the target. On the bitmap a source pixel covers 50 by
    // 25 pixels.
    for (int v : {0x0020, 0x00CC, 0, 2, 2, 0, 0, 250, 500, 0, 0}) {
        testing::PutLE(params, static_cast<uint16_t>(v), 2);
    }
    params.insert(params.end(), dib.begin(), dib.end());
    w.Bytes(META_STRETCHDIB, params);
    const TBitmap b = Render(Load(w.Placeable(0, 0, 1000, 500, 1000)), 200, 100);
    EXPECT_EQ(b.GetPixel(20, 10), clRed);
    EXPECT_EQ(b.GetPixel(70, 10), RGBColor(0, 255, 0));
    EXPECT_EQ(b.GetPixel(50, 40), clBlue);
    EXPECT_EQ(b.GetPixel(150, 40), clWhite);

    // EMF StretchDIBits of the same bitmap over the right half.
    EmfBuilder e;
    std::vector<uint8_t> fields;
    // The 18 fields and the 8 bytes of type and size make 80, where the bitmap header begins; its
    // 40 bytes put the pixels at 120, and these are 16 bytes long. The target is x 500, 500 wide
    // and 500 high.
    for (uint32_t v : {0u, 0u, 0u, 0u, 500u, 0u, 0u, 0u, 2u, 2u, 80u, 40u, 120u, 16u, 0u,
                       0x00CC0020u, 500u, 500u}) {
        testing::PutLE(fields, v, 4);
    }
    fields.insert(fields.end(), dib.begin(), dib.end());
    e.Bytes(EMR_STRETCHDIBITS, fields);
    const TBitmap c = Render(Load(e.Build()), 200, 100);
    EXPECT_EQ(c.GetPixel(120, 20), clRed);
    EXPECT_EQ(c.GetPixel(180, 20), RGBColor(0, 255, 0));
    EXPECT_EQ(c.GetPixel(150, 80), clBlue);
    EXPECT_EQ(c.GetPixel(50, 50), clWhite);
}

} // namespace
} // namespace vistrel
