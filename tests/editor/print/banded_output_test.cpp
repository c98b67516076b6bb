// Printing a picture in bands of 10 rows: where the bands go, when the plain stretch draws
// instead, that the bands make the same picture as the smooth draw, and errors.
#include "editor/print/banded_output.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/pictures/scaling/smooth_bitmap.h"
#include "platform/exceptions.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/metafile/metafile.h"
#include "platform/graphics/picture.h"
#include "tests/support/fake_printer.h"

namespace vistrel {
namespace {

using testing::RecordingBandTarget;

// A smooth bitmap with a pattern that every scaling step shows.
std::unique_ptr<TSmoothBitmap> Pattern(int32_t w, int32_t h, TPixelFormat format = pf24bit) {
    auto bitmap = std::make_unique<TSmoothBitmap>();
    // The pixels go in as 24-bit colours whatever `format` says; the conversion waits until the
    // whole pattern stands. The uint8_t casts wrap each channel at 256: x = 7, y = 0 gives red 259
    // - 256 = 3. Pixel (0, 0) is black in 24 bits, which tells it from an untouched white page.
    bitmap->SetPixelFormat(pf24bit);
    bitmap->SetSize(w, h);
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            bitmap->SetPixel(x, y,
                             RGBColor(static_cast<uint8_t>(x * 37 + y * 11),
                                      static_cast<uint8_t>(x * 5 + y * 53),
                                      static_cast<uint8_t>((x ^ y) * 29)));
        }
    }
    bitmap->SetPixelFormat(format);
    return bitmap;
}

std::unique_ptr<TPicture> PictureOf(std::unique_ptr<TGraphic> graphic) {
    auto picture = std::make_unique<TPicture>();
    picture->SetGraphic(std::move(graphic));
    return picture;
}

// Nothing is filled here: the tests count on a newly sized 24-bit bitmap being white, and one of
// them checks a row that no band reached against clWhite.
TBitmap WhitePage(int32_t w, int32_t h) {
    TBitmap page;
    page.SetPixelFormat(pf24bit);
    page.SetSize(w, h);
    return page;
}

bool SamePixels(const TBitmap& a, const TBitmap& b) {
    // Sizes come first so that ScanLine(y) exists in both bitmaps. The comparison takes 3 bytes
    // per pixel, so both have to be 24-bit; bytes that pad a row are left out.
    if (a.Width() != b.Width() || a.Height() != b.Height()) {
        return false;
    }
    for (int32_t y = 0; y < a.Height(); ++y) {
        if (std::memcmp(a.ScanLine(y), b.ScanLine(y), static_cast<size_t>(a.Width()) * 3) != 0) {
            return false;
        }
    }
    return true;
}

// The picture drawn smoothly in one piece, as the screen gets it.
TBitmap SmoothReference(const TSmoothBitmap& source, int32_t pageW, int32_t pageH,
                        const TRect& rect) {
    TBitmap page = WhitePage(pageW, pageH);
    TSmoothBitmap copy;
    copy.Assign(source);
    // Set after Assign and on the copy, so that a source with Smooth off still gives a smooth
    // reference and stays as it was.
    copy.Smooth = true;
    page.Canvas().StretchDraw(rect, copy);
    return page;
}

// Left edge and width stay the same while the top moves down by 10: 25 rows from y = 5 give tops
// 5, 15 and 25, the last band holding the remaining 5 rows. 20 rows end with a full band and no
// empty third one.
TEST(PrintPictureBanded, RowsGoInBandsOfTenBelowEachOther) {
    struct Case {
        int32_t rows;
        std::vector<TRect> bands;
    };
    const Case cases[] = {
        {25, {Bounds(3, 5, 7, 10), Bounds(3, 15, 7, 10), Bounds(3, 25, 7, 5)}},
        {20, {Bounds(3, 5, 7, 10), Bounds(3, 15, 7, 10)}},
        {3, {Bounds(3, 5, 7, 3)}},
    };
    for (const Case& c : cases) {
        const auto picture = PictureOf(Pattern(4, 4));
        RecordingBandTarget target;
        PrintPictureBanded(picture.get(), 3, 5, 7, c.rows, target);
        ASSERT_EQ(target.draws.size(), c.bands.size()) << c.rows;
        for (size_t i = 0; i < c.bands.size(); ++i) {
            EXPECT_FALSE(target.draws[i].plain) << c.rows;
            EXPECT_EQ(target.draws[i].rect, c.bands[i]) << c.rows << " band " << i;
        }
        EXPECT_EQ(target.bandBits, 24);
    }
}

// Each case closes the smooth path for one reason alone: no scaling needed, 8-bit pixels, a single
// source row, a single target column. One draw of the whole rectangle is then expected, even at 20
// rows, where bands would have made two.
TEST(PrintPictureBanded, WhereTheSmoothPathIsClosedTheTargetDrawsThePlainStretch) {
    struct Case {
        const char* name;
        std::unique_ptr<TSmoothBitmap> source;
        int32_t w;
        int32_t h;
    };
    Case cases[] = {
        {"its own size", Pattern(6, 4), 6, 4},
        {"8 bits", Pattern(6, 4, pf8bit), 30, 20},
        {"a source one pixel high", Pattern(6, 1), 30, 20},
        {"a target one pixel wide", Pattern(6, 4), 1, 20},
    };
    for (Case& c : cases) {
        // Taken before the move empties c.source; the picture has to keep this very object alive
        // for the pixel check at the end of the loop.
        const TSmoothBitmap* source = c.source.get();
        const auto picture = PictureOf(std::move(c.source));
        TBitmap page = WhitePage(40, 30);
        RecordingBandTarget target(&page);
        PrintPictureBanded(picture.get(), 2, 3, c.w, c.h, target);
        ASSERT_EQ(target.draws.size(), 1u) << c.name;
        EXPECT_TRUE(target.draws[0].plain) << c.name;
        EXPECT_EQ(target.draws[0].rect, Bounds(2, 3, c.w, c.h)) << c.name;
        EXPECT_EQ(page.GetPixel(2, 3), source->GetPixel(0, 0)) << c.name;
    }
}

// The sizes enlarge both ways, shrink both ways, and widen while lowering the height. The page is
// 6 wider and 4 higher than the picture at (4, 2), which leaves a white border on all sides, so a
// band that strays outside the rectangle shows up too.
TEST(PrintPictureBanded, BandsMakeTheSamePictureAsTheSmoothDraw) {
    struct Case {
        int32_t sw, sh, w, h;
    };
    for (const Case& c : {Case{37, 23, 101, 57}, Case{37, 23, 13, 9}, Case{8, 30, 50, 10}}) {
        auto source = Pattern(c.sw, c.sh);
        // The setting for the screen does not matter: printing scales smoothly.
        source->Smooth = false;
        const TBitmap expected = SmoothReference(*source, c.w + 6, c.h + 4, Bounds(4, 2, c.w, c.h));
        const auto picture = PictureOf(std::move(source));
        TBitmap page = WhitePage(c.w + 6, c.h + 4);
        RecordingBandTarget target(&page);
        PrintPictureBanded(picture.get(), 4, 2, c.w, c.h, target);
        // Rounds up: 57 rows give 66 / 10 = 6 bands, 9 and 10 rows give one.
        EXPECT_EQ(target.bands, (c.h + 9) / 10) << c.w << "x" << c.h;
        EXPECT_TRUE(SamePixels(page, expected)) << c.w << "x" << c.h;
    }
}

TEST(PrintPictureBanded, AMetafileIsRasterisedAtItsOwnSizeFirst) {
    auto metafile = std::make_unique<TMetafile>();
    metafile->LoadFromFile(std::string(VISTREL_FIXTURES) + "/metafiles/shapes.wmf");
    TSmoothBitmap raster;
    raster.SetPixelFormat(pf24bit);
    raster.SetSize(metafile->GetWidth(), metafile->GetHeight());
    raster.Canvas().Draw(0, 0, *metafile);
    // One and a half times the metafile's size, so that scaling is needed and bands are sent. Both
    // sizes are read before the metafile moves into the picture.
    const int32_t w = metafile->GetWidth() * 3 / 2;
    const int32_t h = metafile->GetHeight() * 3 / 2;
    const TBitmap expected = SmoothReference(raster, w, h, Bounds(0, 0, w, h));

    const auto picture = PictureOf(std::move(metafile));
    TBitmap page = WhitePage(w, h);
    RecordingBandTarget target(&page);
    PrintPictureBanded(picture.get(), 0, 0, w, h, target);
    EXPECT_EQ(target.bands, (h + 9) / 10);
    EXPECT_TRUE(SamePixels(page, expected));
}

TEST(PrintPictureBanded, ErrorsPassOutWithThePicturesFlagsRestored) {
    // Counts the calls to the picture's own row procedure. `restored` cannot compare function
    // objects, so it calls whatever sits in RowProc and looks at this counter.
    int ownRows = 0;
    const auto prepare = [&ownRows](TSmoothBitmap& source) {
        source.Smooth = false;
        source.UseRowProc = false;
        source.RowProc = [&ownRows](const TSmoothBitmap&, int32_t, TBitmap&) { ++ownRows; };
    };
    const auto restored = [&ownRows](TSmoothBitmap& source) {
        EXPECT_FALSE(source.Smooth);
        EXPECT_FALSE(source.UseRowProc);
        ASSERT_TRUE(source.RowProc);
        TBitmap row;
        source.RowProc(source, 0, row);
        // Exactly 1 also means that printing itself did not call the picture's own procedure; the
        // reset lets the second failure be checked the same way.
        EXPECT_EQ(ownRows, 1);
        ownRows = 0;
    };

    // The target fails on band 2: band 1 stays on the page.
    auto source = Pattern(5, 5);
    prepare(*source);
    TSmoothBitmap* smooth = source.get();
    const auto picture = PictureOf(std::move(source));
    TBitmap page = WhitePage(20, 30);
    RecordingBandTarget failing(&page);
    failing.failOnBand = 2;
    // 25 rows would make three bands. The throw on the second leaves one recorded draw, and the
    // page shows the seam: row 9 is the last of band 1, row 10 the first of band 2.
    EXPECT_THROW(PrintPictureBanded(picture.get(), 0, 0, 20, 25, failing), std::runtime_error);
    ASSERT_EQ(failing.draws.size(), 1u);
    EXPECT_EQ(failing.draws[0].rect, Bounds(0, 0, 20, 10));
    EXPECT_NE(page.GetPixel(19, 9), clWhite);
    EXPECT_EQ(page.GetPixel(19, 10), clWhite);
    restored(*smooth);

    // The scaling fails: a rectangle higher than any bitmap.
    RecordingBandTarget target;
    EXPECT_THROW(PrintPictureBanded(picture.get(), 0, 0, 20, int32_t{1} << 30, target),
                 EOutOfMemory);
    EXPECT_TRUE(target.draws.empty());
    restored(*smooth);
}

// The nested call runs from onBand while the outer print still has bands to send. Sources, widths
// and positions all differ, so state shared between the two would show: the outer would go on with
// 12 columns instead of 30, or with the wrong pixels.
TEST(PrintPictureBanded, ACallWhileAnotherSendsABandLeavesThatOneAlone) {
    const auto outer = PictureOf(Pattern(9, 7));
    const auto inner = PictureOf(Pattern(4, 6));
    TBitmap innerPage = WhitePage(30, 30);
    RecordingBandTarget innerTarget(&innerPage);
    TBitmap outerPage = WhitePage(40, 40);
    RecordingBandTarget outerTarget(&outerPage);
    outerTarget.onBand = [&](int band) {
        if (band == 1) {
            PrintPictureBanded(inner.get(), 1, 2, 12, 15, innerTarget);
        }
    };
    PrintPictureBanded(outer.get(), 5, 6, 30, 25, outerTarget);

    const std::vector<TRect> outerBands = {Bounds(5, 6, 30, 10), Bounds(5, 16, 30, 10),
                                           Bounds(5, 26, 30, 5)};
    ASSERT_EQ(outerTarget.draws.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(outerTarget.draws[i].rect, outerBands[i]);
    }
    ASSERT_EQ(innerTarget.draws.size(), 2u);
    EXPECT_EQ(innerTarget.draws[1].rect, Bounds(1, 12, 12, 5));
    EXPECT_TRUE(SamePixels(
        outerPage, SmoothReference(*outer->As<TSmoothBitmap>(), 40, 40, Bounds(5, 6, 30, 25))));
    EXPECT_TRUE(SamePixels(
        innerPage, SmoothReference(*inner->As<TSmoothBitmap>(), 30, 30, Bounds(1, 2, 12, 15))));
}

TEST(PrintPictureBanded, NothingToPrintDrawsNothing) {
    const auto picture = PictureOf(Pattern(4, 4));
    const TPicture empty;
    const auto emptyBitmap = PictureOf(std::make_unique<TSmoothBitmap>());
    // One target collects all five calls, so a draw from any of them fails the test. The last two
    // pass a picture with real pixels, which leaves the zero width and the negative height as the
    // only reason to draw nothing.
    RecordingBandTarget target;
    PrintPictureBanded(nullptr, 0, 0, 10, 10, target);
    PrintPictureBanded(&empty, 0, 0, 10, 10, target);
    PrintPictureBanded(emptyBitmap.get(), 0, 0, 10, 10, target);
    PrintPictureBanded(picture.get(), 0, 0, 0, 10, target);
    PrintPictureBanded(picture.get(), 0, 0, 10, -3, target);
    EXPECT_TRUE(target.draws.empty());
}

} // namespace
} // namespace vistrel
