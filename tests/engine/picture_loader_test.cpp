/*
 * Writes small pictures in several formats into a temporary folder, loads them with LoadPicture
 * and checks the result code, the class left in the TPicture and its size. Settings such as
 * SmoothScale and the JPEG preview values are globals that the loader reads, so the fixture
 * restores the defaults before and after a test. LoadPicture also reports through globals:
 * LastPictureWidth and LastPictureHeight hold the size of the picture last loaded. The remaining
 * tests cover the picture drawn in place of one that failed to load, and the copying of a picture
 * into a bitmap.
 */
#include "engine/pictures/picture_loader.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/pictures/formats/pcx_image.h"
#include "engine/pictures/formats/tga_image.h"
#include "engine/pictures/scaling/smooth_bitmap.h"
#include "engine/settings/settings.h"
#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/graphics/metafile/metafile.h"
#include "platform/graphics/picture.h"
#include "tests/engine/picture_bombs.h"
#include "tests/engine/png_fixtures.h"
#include "tests/support/temp_dir.h"

namespace vistrel {
namespace {

namespace fs = std::filesystem;

// A graphic whose size no bitmap can take, to see a conversion run out of memory.
class HugeGraphic : public TGraphic {
public:
    std::unique_ptr<TGraphic> Clone() const override { return std::make_unique<HugeGraphic>(); }
    void Draw(TCanvas&, const TRect&) const override {}
    bool GetEmpty() const override { return false; }
    // 2^20 pixels each way: at three bytes a pixel a bitmap of this size would need 3 x 2^40
    // bytes.
    int32_t GetWidth() const override { return 1 << 20; }
    int32_t GetHeight() const override { return 1 << 20; }
    void SetWidth(int32_t) override {}
    void SetHeight(int32_t) override {}
    // Accepts whatever bytes the file holds, so loading succeeds and the failure comes later, in
    // the conversion to a bitmap.
    void LoadFromStream(std::span<const uint8_t>) override {}
    void SaveToStream(std::vector<uint8_t>&) const override {}
    const char* ClassName() const override { return "HugeGraphic"; }
};

// Four plain colours, one to a quarter: red and green above, blue and black below. Any size from 2
// x 2 up shows all four, and the pixel format decides what a saved file has to be converted from.
TBitmap Quarters(TPixelFormat format, int32_t w, int32_t h) {
    TBitmap b;
    b.SetPixelFormat(format);
    b.SetSize(w, h);
    const TColor colours[4] = {clRed, clGreen, clBlue, clBlack};
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            // The integer divisions give 0 or 1 for the half a pixel lies in. At 40 x 20, pixel
            // (35, 5) has 5 * 2 / 20 = 0 and 35 * 2 / 40 = 1, so index 1, green.
            b.SetPixel(x, y, colours[(y * 2 / h) * 2 + x * 2 / w]);
        }
    }
    return b;
}

// The source folder is compiled in, so the fixtures are found whatever folder the tests are
// started from.
std::string ProjectFile(const char* relative) {
    return (fs::path(VISTREL_SOURCE_DIR) / relative).string();
}

// A "Name:   123 kB" line of the process's status, in kB.
long StatusKilobytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // rfind with position 0 only tests the start of the line. The colon belongs to the
        // comparison so that a longer name beginning with the same letters does not match.
        if (line.rfind(name + ":", 0) == 0) {
            // stol skips the blanks before the number and stops at the unit behind it.
            return std::stol(line.substr(name.size() + 1));
        }
    }
    return -1;
}

// How far the process's peak resident memory rose above what it held before the call, in kB.
long PeakResidentRise(const std::function<void()>& call) {
    // The stream is a temporary that is closed at the end of this statement, so the value has
    // reached the kernel before the status is read.
    std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from now
    // Read after the reset and before the call. The peak read afterwards also counts memory that
    // the call has already freed again, which a second reading of VmRSS would miss.
    const long before = StatusKilobytes("VmRSS");
    call();
    return StatusKilobytes("VmHWM") - before;
}

class LoadPictureTest : public ::testing::Test {
protected:
    void SetUp() override { RestoreDefaultSettings(); }
    void TearDown() override { RestoreDefaultSettings(); }

    // The graphic's class decides the bytes and the name's extension decides which class reads
    // them back, so the two have to match.
    std::string Save(const char* name, TGraphic& graphic) const {
        const std::string file = dir.file(name);
        graphic.SaveToFile(file);
        return file;
    }

    testing::TempDir dir;
};

// Allows for the loss in JPEG coding: a channel may differ by 23, while 24 already fails.
bool Near(TColor a, TColor b) {
    return std::abs(GetRValue(a) - GetRValue(b)) < 24 &&
           std::abs(GetGValue(a) - GetGValue(b)) < 24 && std::abs(GetBValue(a) - GetBValue(b)) < 24;
}

TEST_F(LoadPictureTest, EveryRasterFormatEndsAsA24BitSmoothBitmap) {
    // Eight bits a pixel on purpose: the 24 bits expected below then have to come from the
    // loader's conversion.
    TBitmap bmp = Quarters(pf8bit, 40, 20);
    TPCXImage pcx;
    pcx.Assign(Quarters(pf24bit, 40, 20));
    TTGAImage tga;
    tga.Assign(Quarters(pf24bit, 40, 20));
    TJPEGImage jpeg;
    jpeg.Assign(Quarters(pf24bit, 40, 20));
    // Least loss, to keep the colours within the tolerance of Near.
    jpeg.SetCompressionQuality(100);

    testing::PngFixture png{.width = 40, .height = 20, .colorType = PNG_COLOR_TYPE_RGB_ALPHA};
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            // Left half opaque red, right half fully transparent.
            const bool opaque = x < 20;
            // The transparent half is red as well. A loader that dropped the alpha would show red
            // there instead of the expected white.
            png.samples.insert(png.samples.end(),
                               {255, 0, 0, static_cast<uint8_t>(opaque ? 255 : 0)});
        }
    }
    testing::WritePngFixture(dir.file("a.png"), png);

    struct Case {
        std::string file;
        TColor topLeft;
        TColor topRight;
    };
    const Case cases[] = {
        {Save("a.bmp", bmp), clRed, clGreen}, {Save("a.pcx", pcx), clRed, clGreen},
        {Save("a.tga", tga), clRed, clGreen}, {Save("a.jpg", jpeg), clRed, clGreen},
        {dir.file("a.png"), clRed, clWhite}, // transparent parts become white
    };
    for (const auto& c : cases) {
        // Loads the same file under both settings: the class stays TSmoothBitmap, and only its
        // Smooth member follows SmoothScale.
        for (bool smooth : {true, false}) {
            SmoothScale = smooth;
            TPicture picture;
            ASSERT_EQ(LoadPicture(c.file, "", picture), LoadPictureOK) << c.file;
            const auto* result = picture.As<TSmoothBitmap>();
            ASSERT_NE(result, nullptr) << c.file;
            EXPECT_EQ(result->PixelFormat(), pf24bit) << c.file;
            EXPECT_EQ(result->Smooth, smooth) << c.file;
            EXPECT_EQ(result->Width(), 40);
            EXPECT_EQ(result->Height(), 20);
            EXPECT_EQ(LastPictureWidth, 40);
            EXPECT_EQ(LastPictureHeight, 20);
            // Both points lie in the upper half, five or more pixels from the borders between the
            // quarters, where JPEG coding mixes the colours.
            EXPECT_TRUE(Near(result->GetPixel(5, 5), c.topLeft)) << c.file;
            EXPECT_TRUE(Near(result->GetPixel(35, 5), c.topRight)) << c.file;
        }
    }
}

TEST_F(LoadPictureTest, MetafilesStayMetafiles) {
    for (const char* name :
         {"tests/fixtures/metafiles/shapes.wmf", "tests/fixtures/metafiles/shapes.emf"}) {
        TPicture picture;
        ASSERT_EQ(LoadPicture(ProjectFile(name), "", picture), LoadPictureOK) << name;
        // A metafile keeps its class, unlike the raster formats, which end as bitmaps.
        EXPECT_NE(picture.As<TMetafile>(), nullptr) << name;
        EXPECT_GT(LastPictureWidth, 0);
    }
}

TEST_F(LoadPictureTest, UnreadableFilesAreResultOneAndKeepThePicture) {
    dir.write("damaged.png", "\x89PNG\r\n\x1a\nkaputt");
    // The length is given because the literal starts with zero bytes, which would otherwise end
    // it. 3 + 15 bytes make 18, the length of a Targa header.
    dir.write("damaged.tga", std::string("\x00\x00\x04", 3) + std::string(15, '\0'));
    dir.write("damaged.pcx", "\x0b not a pcx file");
    dir.write("damaged.jpg", "\xFF\xD8\xFF kaputt");
    dir.write("damaged.bmp", "BM kaputt");
    dir.write("damaged.ico", "\0\0\1\0 kaputt");
    dir.write("damaged.wmf", "kein Metafile");
    dir.write("damaged.emf", "kein Metafile");
    dir.write("notes.txt", "text");
    fs::create_directories(dir.path() / "folder.jpg");
    for (const char* ext : {"bmp", "jpg", "png", "pcx", "tga", "ico", "wmf", "emf"}) {
        dir.write(std::string("empty.") + ext, "");
    }
    std::vector<std::string> names = {"damaged.png", "damaged.tga", "damaged.pcx", "damaged.jpg",
                                      "damaged.bmp", "damaged.ico", "damaged.wmf", "damaged.emf",
                                      "notes.txt",   "folder.jpg",  "missing.jpg"};
    for (const char* ext : {"bmp", "jpg", "png", "pcx", "tga", "ico", "wmf", "emf"}) {
        names.push_back(std::string("empty.") + ext);
    }
    for (const std::string& name : names) {
        TPicture picture;
        // An unusual size put in beforehand: finding the width 7 again shows that the failed load
        // left the picture alone.
        picture.Bitmap().SetSize(7, 3);
        // The names are relative, so the show's name supplies the folder they are looked for in;
        // show.vsq itself is not written.
        EXPECT_EQ(LoadPicture(name, dir.file("show.vsq"), picture), LoadPictureNotReadable) << name;
        EXPECT_EQ(picture.Width(), 7) << name;
    }
}

TEST_F(LoadPictureTest, AJPEGCutInItsScanIsNotReadable) {
    TJPEGImage jpeg;
    jpeg.Assign(Quarters(pf24bit, 64, 64));
    std::vector<uint8_t> data;
    jpeg.SaveToStream(data);
    // Keeps the header and loses the end of the image data. Such a JPEG is refused, while PCX and
    // Targa files cut to half still load.
    data.resize(data.size() * 2 / 3);
    dir.write("cut.jpg", std::string(data.begin(), data.end()));
    TPicture picture;
    EXPECT_EQ(LoadPicture(dir.file("cut.jpg"), "", picture), LoadPictureNotReadable);
}

TEST_F(LoadPictureTest, TinyFilesDeclaringHugeSizesAreNotReadable) {
    for (const testing::PictureBomb& bomb : testing::PictureBombs()) {
        dir.write(bomb.fileName, std::string(bomb.bytes.begin(), bomb.bytes.end()));
        TPicture picture;
        // The expected result is "not readable", not "out of memory": the declared size counts as
        // damage to the file.
        EXPECT_EQ(LoadPicture(dir.file(bomb.fileName), "", picture), LoadPictureNotReadable)
            << bomb.fileName << ", " << bomb.bytes.size() << " bytes";
    }
}

// libpng allocates (and clears) a chunk's declared length before it reads the chunk: 159
// bytes took 1.9 GB. The file on its own and inside an icon.
TEST_F(LoadPictureTest, AChunkDeclaringMoreThanItsFileHoldsIsRefusedBeforeItIsAllocated) {
    // 65,536 kB leave room for ordinary buffers, while clearing a chunk of 1.9 GB would raise the
    // peak by more than 1.8 million kB.
    constexpr long LimitKilobytes = 64 * 1024;
    for (const testing::PictureBomb& bomb : testing::PictureBombs()) {
        // Takes the bombs whose name starts this way, whatever their extension; the others are
        // checked for their result alone in the test above.
        if (bomb.fileName.rfind("overlong-chunk.", 0) != 0) {
            continue;
        }
        dir.write(bomb.fileName, std::string(bomb.bytes.begin(), bomb.bytes.end()));
        TPicture picture;
        uint8_t result = LoadPictureOK;
        const long rise =
            PeakResidentRise([&] { result = LoadPicture(dir.file(bomb.fileName), "", picture); });
        EXPECT_EQ(result, LoadPictureNotReadable) << bomb.fileName;
        EXPECT_LT(rise, LimitKilobytes) << bomb.fileName;
    }
}

TEST_F(LoadPictureTest, RunLengthAndTargaFilesCutToHalfStillLoad) {
    TPCXImage pcx;
    pcx.Assign(Quarters(pf24bit, 64, 64));
    TTGAImage tga;
    tga.Assign(Quarters(pf24bit, 64, 64));
    // The list's type is written out because the two pointers have different types, from which
    // none could be deduced.
    for (TGraphic* graphic : std::initializer_list<TGraphic*>{&pcx, &tga}) {
        std::vector<uint8_t> data;
        graphic->SaveToStream(data);
        data.resize(data.size() / 2);
        const std::string name = std::string("cut.") + (graphic == &pcx ? "pcx" : "tga");
        dir.write(name, std::string(data.begin(), data.end()));
        TPicture picture;
        ASSERT_EQ(LoadPicture(dir.file(name), "", picture), LoadPictureOK) << name;
        // Width and height come from the header, which the cut leaves whole, so the size is the
        // full one although pixel data is missing.
        EXPECT_EQ(picture.Width(), 64) << name;
        EXPECT_EQ(picture.Height(), 64) << name;
    }
}

TEST_F(LoadPictureTest, RunningOutOfMemoryWhileConvertingIsResultTwo) {
    // Goes into the process's own format list, where it stays for the tests that run later; the
    // extension must therefore be one that no other test uses.
    PictureFormats().Register("huge", "Riesig",
                              [] { return std::unique_ptr<TGraphic>(new HugeGraphic); });
    dir.write("a.huge", "x");
    TPicture picture;
    EXPECT_EQ(LoadPicture(dir.file("a.huge"), "", picture), LoadPictureOutOfMemory);
}

TEST_F(LoadPictureTest, JPEGPreviewDecodesAtTheSmallestScaleThatCoversTheTarget) {
    TJPEGImage jpeg;
    jpeg.Assign(Quarters(pf24bit, 800, 600));
    const std::string file = Save("big.jpg", jpeg);
    struct Case {
        bool speedUp;
        bool previewMode;
        int32_t targetW, targetH;
        int32_t w, h;
    };
    // Both sides have to be covered. For 120 x 80 an eighth (100 x 75) is too small, so a quarter
    // (200 x 150) is taken. For 500 x 100 a half would be high enough, but its 400 pixels are too
    // narrow, which leaves the full size.
    const Case cases[] = {
        {true, true, 80, 60, 100, 75},    // one eighth
        {true, true, 120, 80, 200, 150},  // one quarter
        {true, true, 300, 200, 400, 300}, // one half
        {true, true, 500, 100, 800, 600}, // full size
        {true, false, 80, 60, 800, 600},  // preview mode off
        {false, true, 80, 60, 800, 600},  // speed-up off
    };
    for (const auto& c : cases) {
        SpeedUpJPEGPreview = c.speedUp;
        JPEGPreviewMode = c.previewMode;
        JPEGPreviewWidth = c.targetW;
        JPEGPreviewHeight = c.targetH;
        TPicture picture;
        ASSERT_EQ(LoadPicture(file, "", picture), LoadPictureOK);
        EXPECT_EQ(picture.Width(), c.w) << c.targetW << "x" << c.targetH;
        EXPECT_EQ(picture.Height(), c.h) << c.targetW << "x" << c.targetH;
        // The file's own width, also when the picture was decoded smaller.
        EXPECT_EQ(LastPictureWidth, 800);
        EXPECT_NE(picture.As<TSmoothBitmap>(), nullptr);
    }
}

TEST_F(LoadPictureTest, PreviewScopePutsTheSettingsBackAlsoWhenLoadingThrows) {
    try {
        JPEGPreviewScope scope(160, 120);
        EXPECT_TRUE(JPEGPreviewMode);
        EXPECT_EQ(JPEGPreviewWidth, 160);
        // Leaves the block by an exception, so the scope's destructor runs during unwinding and
        // has to put the values back. They are the defaults that SetUp set.
        throw Exception("abgebrochen");
    } catch (const Exception&) {
    }
    EXPECT_FALSE(JPEGPreviewMode);
    EXPECT_EQ(JPEGPreviewWidth, 0);
    EXPECT_EQ(JPEGPreviewHeight, 0);
}

// Counts within the part of the rectangle that lies on the bitmap; Right and Bottom are exclusive.
// The red channel is enough for black text on white.
int DarkPixelsIn(const TBitmap& b, const TRect& r) {
    int n = 0;
    for (int y = std::max(r.Top, 0); y < std::min(r.Bottom, b.Height()); ++y) {
        for (int x = std::max(r.Left, 0); x < std::min(r.Right, b.Width()); ++x) {
            n += GetRValue(b.GetPixel(x, y)) < 128;
        }
    }
    return n;
}

TEST(DrawLoadError, DrawsBothDiagonalsAndTheTwoLinesAroundTheMiddle) {
    struct Case {
        uint8_t code;
        const char* first;
        const char* second;
    };
    // Code 7 stands for the codes without a text of their own: it gets the same lines as code 1.
    const Case cases[] = {{2, "Bild ist zu", "groß."},
                          {1, "Bild kann nicht", "geladen werden!"},
                          {7, "Bild kann nicht", "geladen werden!"},
                          {0, "Alles", "OK"}};
    for (const auto& c : cases) {
        TPicture picture;
        DrawLoadError(picture, 200, 100, c.code);
        const auto* b = picture.As<TBitmap>();
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(b->Width(), 200);
        ASSERT_EQ(b->Height(), 100);
        // The diagonals, three pixels wide, far from the text.
        EXPECT_EQ(b->GetPixel(10, 5), clBlack);
        // On 200 x 100 the diagonal falls one row for two columns, through (10, 5). The other
        // points are its mirror images: 199 - 10 = 189 and 99 - 5 = 94.
        EXPECT_EQ(b->GetPixel(189, 5), clBlack);
        EXPECT_EQ(b->GetPixel(10, 94), clBlack);
        EXPECT_EQ(b->GetPixel(189, 94), clBlack);
        EXPECT_EQ(b->GetPixel(100, 5), clWhite);

        // Each text line sits, centred, in the band the layout gives it, on white.
        TBitmap measure;
        measure.SetSize(1, 1);
        // A bitmap of one pixel is enough to measure text. The bands below hold as long as
        // DrawLoadError writes in the font a new canvas starts with.
        TCanvas& m = measure.Canvas();
        const int32_t h1 = m.TextHeight(c.first), w1 = m.TextWidth(c.first);
        const int32_t h2 = m.TextHeight(c.second), w2 = m.TextWidth(c.second);
        // With text 16 high the first line takes rows 26 to 41 and the second starts at row 58, so
        // half a text height stays free on each side of the middle, row 50.
        const TRect line1 = Bounds(100 - w1 / 2, 50 - (h1 + h1 / 2), w1, h1);
        const TRect line2 = Bounds(100 - w2 / 2, 50 + h2 / 2, w2, h2);
        EXPECT_GT(DarkPixelsIn(*b, line1), 10) << c.first;
        EXPECT_GT(DarkPixelsIn(*b, line2), 5) << c.second;
        // Between the lines (half a text height each side of the middle) only the diagonals.
        EXPECT_EQ(DarkPixelsIn(*b, Rect(line1.Left - 20, line1.Bottom, line1.Left - 5, line2.Top)),
                  0);
        // Left of the text on the text's rows nothing but the diagonal crossing near the centre.
        EXPECT_EQ(DarkPixelsIn(*b, Rect(20, line1.Top, 45, line1.Bottom)), 0) << c.first;
    }
}

TEST(PictureToBitmap, CopiesBitmapsInTheirFormatAndDrawsTheRest) {
    TPicture picture;
    TBitmap eight = Quarters(pf8bit, 4, 4);
    picture.Assign(&eight);
    auto copy = PictureToBitmap(picture);
    // The eight-bit format survives, so a bitmap is copied and not redrawn; the JPEG below comes
    // out with 24 bits.
    EXPECT_EQ(copy->PixelFormat(), pf8bit);
    EXPECT_EQ(copy->GetPixel(0, 0), clRed);

    TJPEGImage jpeg;
    jpeg.Assign(Quarters(pf24bit, 16, 16));
    jpeg.SetCompressionQuality(100);
    // Encodes with the quality set just before; in the other order the setting would come too late
    // for this encoding.
    jpeg.Compress();
    picture.Assign(&jpeg);
    auto drawn = PictureToBitmap(picture);
    EXPECT_EQ(drawn->PixelFormat(), pf24bit);
    EXPECT_EQ(drawn->Width(), 16);
    EXPECT_TRUE(Near(drawn->GetPixel(2, 2), clRed));
}

} // namespace
} // namespace vistrel
