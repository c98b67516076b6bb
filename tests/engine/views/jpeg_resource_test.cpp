/*
 * Checks how LoadJPEGResource treats the pointer it is given: a null pointer receives a new
 * picture, an existing picture object is refilled in place. An unknown name and data that is no
 * JPEG raise different exceptions, and both leave the pointer and its picture as they were.
 */
#include "engine/views/jpeg_resource.h"

#include "engine/views/image_control.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/jpeg_image.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(LoadJPEGResource, CreatesANullPictureAndReloadsAnExistingOne) {
    std::unique_ptr<TJPEGImage> jpeg;
    LoadJPEGResource("two-colours.jpg", jpeg);
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->GetWidth(), 16);
    EXPECT_EQ(jpeg->GetHeight(), 8);
    const TBitmap picture = jpeg->TakeBitmap();
    // JPEG is lossy, so the red and blue sides are tested with a threshold, at points well away
    // from the edges.
    EXPECT_GT(GetRValue(picture.GetPixel(2, 4)), 150);
    EXPECT_GT(GetBValue(picture.GetPixel(13, 4)), 150);

    TBitmap grey;
    grey.SetPixelFormat(pf24bit);
    grey.SetSize(4, 4);
    // The 4 by 4 bitmap replaces the loaded content, so a width of 16 afterwards can only come
    // from the second load.
    jpeg->Assign(grey);
    TJPEGImage* const same = jpeg.get();
    LoadJPEGResource("two-colours.jpg", jpeg);
    EXPECT_EQ(jpeg.get(), same);
    EXPECT_EQ(jpeg->GetWidth(), 16);
}

TEST(LoadJPEGResource, AMissingNameOrOtherDataLeavesThePictureAsItWas) {
    std::unique_ptr<TJPEGImage> none;
    EXPECT_THROW(LoadJPEGResource("gibt-es-nicht.jpg", none), EResNotFound);
    // This resource is found but can't be decoded; the pointer must stay null here too, not hold
    // an empty picture.
    EXPECT_THROW(LoadJPEGResource("not-a-picture.jpg", none), EInvalidGraphic);
    EXPECT_EQ(none, nullptr);

    std::unique_ptr<TJPEGImage> jpeg;
    LoadJPEGResource("two-colours.jpg", jpeg);
    try {
        LoadJPEGResource("gibt-es-nicht.jpg", jpeg);
        FAIL();
    } catch (const EResNotFound& e) {
        EXPECT_EQ(e.Message, "Ressource gibt-es-nicht.jpg wurde nicht gefunden");
    }
    EXPECT_THROW(LoadJPEGResource("not-a-picture.jpg", jpeg), EInvalidGraphic);
    EXPECT_EQ(jpeg->GetWidth(), 16);
    EXPECT_FALSE(jpeg->TakeBitmap().GetEmpty());
}

} // namespace
} // namespace vistrel
