/*
 * Checks the picture control and the picture list against real image files written to a temporary
 * directory and read back by path. LoadPictureIntoImage reports failure by its return value and
 * still leaves something to draw, while FillImageList throws. The control is judged by grabbing
 * its rendered pixels, the list by the size, alpha and colours of its entries.
 */
#include "engine/views/image_control.h"

#include <QImage>
#include <gtest/gtest.h>

#include "engine/pictures/picture_loader.h"
#include "platform/graphics/bitmap.h"
#include "tests/support/temp_dir.h"

namespace vistrel {
namespace {

TEST(LoadPictureIntoImage, AMissingPictureBecomesTheErrorPictureOfTheControlsSize) {
    TImage image;
    image.resize(120, 90);
    EXPECT_FALSE(LoadPictureIntoImage("/nirgends/bild.jpg", "", image));
    ASSERT_NE(image.Picture.Graphic(), nullptr);
    EXPECT_EQ(image.Picture.Width(), 120);
    EXPECT_EQ(image.Picture.Height(), 90);
    EXPECT_EQ(image.Picture.As<TBitmap>()->GetPixel(5, 5), clBlack); // the diagonal
}

TEST(TImage, StretchesItsPictureIntoTheControl) {
    testing::TempDir dir;
    QImage red(2, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(QString::fromStdString(dir.file("red.bmp"))));
    TImage image;
    image.resize(40, 30);
    image.Stretch = true;
    ASSERT_TRUE(LoadPictureIntoImage(dir.file("red.bmp"), "", image));
    const QImage shown = image.grab().toImage();
    // The file is 2 by 2 pixels, so (35, 25) is red only if the picture was stretched over the 40
    // by 30 control.
    EXPECT_EQ(QColor(shown.pixel(35, 25)), QColor(Qt::red));
    image.Stretch = false;
    // The changed Stretch value is followed by PictureChanged before the next grab. At natural
    // size the red covers just the top left corner, so (1, 1) is red and (35, 25) is not.
    image.PictureChanged();
    const QImage natural = image.grab().toImage();
    EXPECT_EQ(QColor(natural.pixel(1, 1)), QColor(Qt::red));
    EXPECT_NE(QColor(natural.pixel(35, 25)), QColor(Qt::red));
}

TEST(FillImageList, AddsFittedImagesInOrderAndStopsAtAMissingOne) {
    testing::TempDir dir;
    QImage small(12, 12, QImage::Format_RGB32);
    small.fill(QColor(255, 0, 255));
    small.setPixel(6, 6, qRgb(255, 0, 0));
    ASSERT_TRUE(small.save(QString::fromStdString(dir.file("small.bmp"))));
    QImage exact(16, 16, QImage::Format_RGB32);
    exact.fill(Qt::blue);
    ASSERT_TRUE(exact.save(QString::fromStdString(dir.file("exact.bmp"))));

    TImageList list(16, 16);
    list.Images.resize(3); // cleared first
    FillImageList(list, dir.path().string() + "/", {{"small.bmp", -1}, {"exact.bmp", clNone}});
    ASSERT_EQ(list.Images.size(), 2u);
    const QImage first = list.Images[0].toImage().convertToFormat(QImage::Format_ARGB32);
    // A 12 pixel picture centred in 16 covers columns and rows 2 to 13, so (0, 0) lies in the
    // margin around it.
    EXPECT_EQ(qAlpha(first.pixel(0, 0)), 0);       // transparent colour masked
    EXPECT_EQ(first.pixel(8, 8), qRgb(255, 0, 0)); // centred: (6, 6) + (2, 2)
    EXPECT_FALSE(list.Images[1].hasAlpha());       // clNone: no mask

    // The throw comes at the second entry. One image remains: the two from the first call were
    // cleared, and the entry added before the failure stays.
    EXPECT_THROW(
        FillImageList(list, dir.path().string() + "/", {{"exact.bmp", clNone}, {"none.bmp", -1}}),
        EResNotFound);
    EXPECT_EQ(list.Images.size(), 1u);
}

} // namespace
} // namespace vistrel
