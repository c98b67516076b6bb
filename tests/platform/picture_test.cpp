/*
 * Checks how a picture's format is found by file extension, what a failed load leaves behind, and
 * how whole files are read and written. The format tests use a list of their own and so do not
 * alter the shared one. The file tests work in a temporary folder and look at its content after
 * each failure.
 */
#include "platform/graphics/picture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "tests/support/temp_dir.h"

#include <filesystem>

namespace vistrel {
namespace {

class MarkedBitmap : public TBitmap {
public:
    const char* ClassName() const override { return "MarkedBitmap"; }
};

TEST(PictureFormats, LaterRegistrationWinsAndCaseDoesNotMatter) {
    TPictureFormatList list;
    list.Register("bmp", "Bitmaps", [] { return std::unique_ptr<TGraphic>(new TBitmap); });
    // The same extension in other case replaces the first entry; the description tells the two
    // apart.
    list.Register("BMP", "Eigene", [] { return std::unique_ptr<TGraphic>(new MarkedBitmap); });
    ASSERT_NE(list.Find("Bmp"), nullptr);
    EXPECT_EQ(list.Find("bmp")->Description, "Eigene");
    EXPECT_EQ(list.Find("png"), nullptr);
}

TEST(PictureFormats, ExtensionIsTakenAfterTheLastPeriodOfTheNamePart) {
    EXPECT_EQ(PictureExtension("/a/b.c/x.JpG"), "JpG");
    // A period in a folder name, with either kind of separator, does not start an extension.
    EXPECT_EQ(PictureExtension("/a/b.c/x"), "");
    EXPECT_EQ(PictureExtension("C:\\a.b\\x"), "");
}

TEST(Picture, UnknownExtensionIsAnInvalidGraphicAndKeepsTheOldContent) {
    testing::TempDir dir;
    const std::string name = dir.write("x.txt", "hello");
    TPicture picture;
    picture.Bitmap().SetSize(3, 2);
    EXPECT_THROW(picture.LoadFromFile(name), EInvalidGraphic);
    EXPECT_EQ(picture.Width(), 3);
}

} // namespace
} // namespace vistrel

namespace vistrel {
namespace {

TEST(WholeFiles, AFailedWriteKeepsWhatWasThereAndReadsAreBounded) {
    testing::TempDir dir;
    const std::vector<uint8_t> bytes = {1, 2, 3};
    const std::string name = dir.file("a.bmp");
    WriteWholeFile(name, bytes);
    // A file exactly as long as the limit is accepted; one byte more is an EInvalidGraphic, not an
    // input error.
    EXPECT_EQ(ReadWholeFile(name, 3), bytes);
    EXPECT_THROW(ReadWholeFile(name, 2), EInvalidGraphic);
    EXPECT_THROW(ReadWholeFile(dir.file("missing.bmp"), 10), EInOutError);
    EXPECT_THROW(ReadWholeFile(dir.path().string(), 10), EInOutError); // a folder

    // A read-only file is not replaced, and a missing folder leaves nothing behind.
    ::chmod(name.c_str(), 0444);
    EXPECT_THROW(WriteWholeFile(name, std::vector<uint8_t>{9}), EInOutError);
    EXPECT_EQ(ReadWholeFile(name, 3), bytes);
    EXPECT_THROW(WriteWholeFile(dir.file("no/b.bmp"), bytes), EInOutError);
    // Only a.bmp is left, so neither failed write left a partial file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

} // namespace
} // namespace vistrel
