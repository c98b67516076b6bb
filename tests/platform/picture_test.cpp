#include "platform/graphics/picture.h"

#include <gtest/gtest.h>

#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "tests/support/temp_dir.h"

namespace vistrel {
namespace {

class MarkedBitmap : public TBitmap {
public:
    const char* ClassName() const override { return "MarkedBitmap"; }
};

TEST(PictureFormats, LaterRegistrationWinsAndCaseDoesNotMatter) {
    TPictureFormatList list;
    list.Register("bmp", "Bitmaps", [] { return std::unique_ptr<TGraphic>(new TBitmap); });
    list.Register("BMP", "Eigene", [] { return std::unique_ptr<TGraphic>(new MarkedBitmap); });
    ASSERT_NE(list.Find("Bmp"), nullptr);
    EXPECT_EQ(list.Find("bmp")->Description, "Eigene");
    EXPECT_EQ(list.Find("png"), nullptr);
}

TEST(PictureFormats, ExtensionIsTakenAfterTheLastPeriodOfTheNamePart) {
    EXPECT_EQ(PictureExtension("/a/b.c/x.JpG"), "JpG");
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
