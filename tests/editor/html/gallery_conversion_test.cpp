#include "editor/html/gallery_conversion.h"

#include "editor/html/gallery_progress.h"
#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/jpeg_image.h"
#include "tests/editor/html/gallery_fixtures.h"
#include "tests/editor/html/recording_sink.h"
#include "tests/platform/metafile_builders.h"
#include "tests/support/solid_bitmap.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace vistrel {
namespace {

namespace fs = std::filesystem;
using testing::RecordingSink;
using testing::TempDir;

TEST(ConversionSize, FitsBoundsKeepsProportionsAndCoversAtLeastOnePixel) {
    struct Case {
        int32_t widthBound, heightBound, shadow, pictureWidth, pictureHeight;
        TConversionSize expected;
    };
    // The expected four numbers are the scaled picture's width and height, then the same with the
    // shadow added. Negative bounds keep the proportions and have the shadow taken off first: 60 -
    // 5 = 55, and 55 * 300 / 400 = 41.25 truncates to 41, giving 60 x 46 in all. Positive bounds
    // are taken as they are, even if they distort the picture, and 0 leaves its own size. In the
    // second row 54 is what 41 * 400 / 300 truncates to.
    const Case cases[] = {
        {-60, -60, 5, 400, 300, {55, 41, 60, 46}},
        {-60, -60, 5, 300, 400, {41, 54, 46, 59}},
        {80, 60, 0, 300, 400, {80, 60, 80, 60}},
        {0, 0, 5, 200, 100, {200, 100, 205, 105}},
        // Only the width bound counts when proportions are kept.
        {-60, -40, 5, 400, 400, {55, 55, 60, 60}},
        // Bounds no larger than the shadow, a wide picture's height truncating to 0.
        {5, 5, 5, 100, 100, {1, 1, 6, 6}},
        {-5, -5, 5, 100, 100, {1, 1, 6, 6}},
        {-60, -60, 5, 1000, 1, {55, 1, 60, 6}},
        {-60, -60, 0, 1, 1000, {1, 60, 1, 60}},
        // A negative shadow is none.
        {0, 0, -5, 200, 100, {200, 100, 200, 100}},
        {80, 60, -5, 10, 10, {80, 60, 80, 60}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            ConversionSize(c.widthBound, c.heightBound, c.shadow, c.pictureWidth, c.pictureHeight),
            c.expected)
            << c.widthBound << "/" << c.heightBound << "/" << c.shadow << " on " << c.pictureWidth
            << "x" << c.pictureHeight;
    }
}

TEST(AddShadow, FadesIntoTheBackgroundAndTheRightStripOwnsTheCorner) {
    // A 10 x 10 picture with a shadow of 4 in a 14 x 14 bitmap.
    struct Case {
        TColor background;
        int32_t x, y;
        TColor expected;
    };
    const TColor white = RGBColor(255, 255, 255);
    // The strips lie at x or y from 10 to 13, and the shade goes from black beside the picture to
    // the background further out. At x = 12 the distance is 2 of 4, so each channel is half the
    // background's: 255 gives 127.5, hence 128, and 128 gives 64.
    const Case cases[] = {
        {white, 12, 7, RGBColor(128, 128, 128)},  // d = 2 mid-row: 127.5 rounds to even
        {white, 10, 7, RGBColor(0, 0, 0)},        // at the picture's edge
        {white, 12, 0, white},                    // the right strip fades in at the top
        {white, 11, 11, RGBColor(112, 112, 112)}, // the corner by the right strip's rule
        {white, 0, 12, white},                    // the bottom strip fades in at the left
        {white, 6, 12, RGBColor(128, 128, 128)},
        {RGBColor(255, 0, 128), 12, 7, RGBColor(128, 0, 64)},
        {white, 5, 5, RGBColor(1, 2, 3)}, // the picture itself stays
    };
    for (const Case& c : cases) {
        // A new bitmap for each case, because AddShadow draws into the one it is given.
        TBitmap bitmap = testing::SolidBitmap(14, 14, RGBColor(1, 2, 3));
        AddShadow(bitmap, 10, 10, 4, c.background);
        EXPECT_EQ(bitmap.GetPixel(c.x, c.y), c.expected) << c.x << "," << c.y;
    }
}

TEST(ConversionProgress, LoadingFillsAQuarterAndWritingTheRest) {
    // With a total of 200, loading covers 0 to 50 and writing 50 to 200, so half written is 50 +
    // 150 / 2 = 125. The total of 4'000'000'000'000 does not fit into 32 bits and must still be
    // divided exactly.
    EXPECT_EQ(LoadProgressPosition(200, 100), 50u);
    EXPECT_EQ(LoadProgressPosition(200, 0), 0u);
    EXPECT_EQ(SaveProgressPosition(200, 50), 125u);
    EXPECT_EQ(SaveProgressPosition(200, 100), 200u);
    EXPECT_EQ(LoadProgressPosition(4'000'000'000'000ull, 100), 1'000'000'000'000ull);

    TempDir dir;
    const std::string source = testing::WriteJPEGPicture(dir.file("a.jpg"), 160, 120);
    RecordingSink sink;
    FileProgressBar bar(sink);
    TConversionContext context{"", clWhite, &bar};
    ASSERT_TRUE(ConvertToJPEG(context, source, dir.file("t.jpg"), -60, -60, 5,
                              CompressionWord(40, true), clBlack));
    const std::vector<uint64_t>& positions = sink.filePositions;
    ASSERT_FALSE(positions.empty());
    // 50 is the end of loading and has to be reported itself. Together with the sorted order and
    // the final 200 this shows that the bar passes from one phase to the other without jumping
    // back.
    EXPECT_NE(std::find(positions.begin(), positions.end(), 50u), positions.end());
    EXPECT_EQ(positions.back(), 200u);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    EXPECT_GT(sink.breaths, 0);
    // Decoded at a smaller scale, sized by the full one.
    TJPEGImage thumb;
    thumb.LoadFromFile(dir.file("t.jpg"));
    // 160 x 120 within 55 gives 55 x 41, and the shadow of 5 makes it 60 x 46. Sizing by the
    // reduced decode instead of the full picture could change these numbers.
    EXPECT_EQ(thumb.GetWidth(), 60);
    EXPECT_EQ(thumb.GetHeight(), 46);
}

TEST(ConvertToJPEG, WritesTheScaledPictureWithItsShadow) {
    TempDir dir;
    const std::string source =
        testing::WriteBMPPicture(dir.file("Bild.bmp"), 400, 300, RGBColor(200, 30, 30));
    TConversionContext context{dir.file("show.vsq"), clWhite, nullptr};
    // Relative to the show's folder.
    ASSERT_TRUE(ConvertToJPEG(context, "Bild.bmp", dir.file("t.jpg"), -60, -60, 5,
                              CompressionWord(100, false), clBlack));
    TJPEGImage jpeg;
    jpeg.LoadFromFile(dir.file("t.jpg"));
    ASSERT_EQ(jpeg.GetWidth(), 60);
    ASSERT_EQ(jpeg.GetHeight(), 46);
    TBitmap written = jpeg.TakeBitmap();
    // (20, 20) lies well inside the 55 x 41 picture. (59, 0) is the top of the right strip, where
    // the shadow has faded into the white background although its first column is black further
    // down.
    testing::ExpectNear(written.GetPixel(20, 20), RGBColor(200, 30, 30));
    testing::ExpectNear(written.GetPixel(59, 0), clWhite);
    (void)source;
}

TEST(ConvertToJPEG, AMetafileLiesOnTheEntrysBackground) {
    TempDir dir;
    // The metafile draws nothing, so every pixel of the result comes from the background it is
    // laid on. That has to be the blue of the last argument and not the white in the context.
    const std::vector<uint8_t> empty = testing::WmfBuilder().Placeable(0, 0, 1440, 720, 1440);
    dir.write("leer.wmf", std::string(empty.begin(), empty.end()));
    TConversionContext context{"", clWhite, nullptr};
    ASSERT_TRUE(ConvertToJPEG(context, dir.file("leer.wmf"), dir.file("m.jpg"), 80, 60, 0,
                              CompressionWord(100, false), RGBColor(0, 0, 255)));
    TJPEGImage jpeg;
    jpeg.LoadFromFile(dir.file("m.jpg"));
    TBitmap written = jpeg.TakeBitmap();
    ASSERT_EQ(written.Width(), 80);
    // The first element names std::pair and so fixes the type of the braced ones after it. The
    // points are two opposite corners and the middle of the 80 x 60 picture.
    for (auto [x, y] : {std::pair{0, 0}, {40, 30}, {79, 59}}) {
        testing::ExpectNear(written.GetPixel(x, y), RGBColor(0, 0, 255));
    }
}

// A thumbnail or picture of the gallery takes the place of a link at its name.
TEST(ConvertToJPEG, ALinkAtTheTargetIsReplacedAndWhatItNamesStays) {
    TempDir dir;
    const std::string source = testing::WriteBMPPicture(dir.file("a.bmp"), 20, 20, clBlack);
    const std::string notes = dir.write("notes.txt", "Notizen");
    fs::create_symlink(notes, dir.file("t.jpg"));
    TConversionContext context{"", clWhite, nullptr};
    ASSERT_TRUE(ConvertToJPEG(context, source, dir.file("t.jpg"), 0, 0, 0,
                              CompressionWord(40, true), clBlack));
    EXPECT_FALSE(fs::is_symlink(dir.file("t.jpg")));
    TJPEGImage jpeg;
    jpeg.LoadFromFile(dir.file("t.jpg"));
    EXPECT_EQ(jpeg.GetWidth(), 20);
    EXPECT_EQ(testing::ReadFileBytes(notes), "Notizen");
}

TEST(ConvertToJPEG, AnUnreadableOrMissingSourceWritesNothingAndAFailedWriteLeavesNoFile) {
    TempDir dir;
    dir.write("kaputt.jpg", "no picture at all");
    TConversionContext context{"", clWhite, nullptr};
    for (const char* source : {"kaputt.jpg", "fehlt.jpg"}) {
        EXPECT_FALSE(ConvertToJPEG(context, dir.file(source), dir.file("out.jpg"), 0, 0, 0,
                                   CompressionWord(40, true), clBlack));
        EXPECT_FALSE(fs::exists(dir.file("out.jpg")));
    }
    const std::string source = testing::WriteBMPPicture(dir.file("a.bmp"), 20, 20, clBlack);
    dir.write("plain", "a regular file");
    // "plain" is a regular file, so no file can be created below it and the write has to fail
    // although the source is readable.
    EXPECT_THROW(ConvertToJPEG(context, source, dir.file("plain/out.jpg"), 0, 0, 0,
                               CompressionWord(40, true), clBlack),
                 EInOutError);
    // The three entries are kaputt.jpg, a.bmp and plain. The iterator also lists names starting
    // with a dot, so a temporary file left behind would raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3);
}

} // namespace
} // namespace vistrel
