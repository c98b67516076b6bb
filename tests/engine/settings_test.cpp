/*
 * Checks what the engine offers from the start: the default values of its global settings, and the
 * picture classes that its format list creates for file extensions.
 */
#include "engine/settings/settings.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(Settings, StartWithTheirDefaults) {
    // The variables are global, so tests that ran earlier in the same program could have changed
    // them.
    RestoreDefaultSettings();
    EXPECT_TRUE(SmoothScale);
    EXPECT_FALSE(HideMouseCursor);
    EXPECT_EQ(LogoPause, 5000);
    EXPECT_EQ(StdPause, 5000);
    EXPECT_TRUE(StdStartFullScreen);
    EXPECT_FALSE(ChooseNewVistrelAfterExit);
    ASSERT_FALSE(AppDir.empty());
    EXPECT_EQ(AppDir.back(), '/');
}

} // namespace
} // namespace vistrel

#include "engine/pictures/formats/pcx_image.h"
#include "engine/pictures/formats/png_graphic.h"
#include "engine/pictures/formats/tga_image.h"
#include "engine/pictures/scaling/smooth_bitmap.h"
#include "platform/graphics/icon.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/graphics/picture.h"

namespace vistrel {
namespace {

// False for an unknown extension as well as for another class. The cast also accepts classes
// derived from T.
template <class T> bool CreatesA(const char* extension) {
    const TPictureFormat* format = PictureFormats().Find(extension);
    return format != nullptr && dynamic_cast<T*>(format->Create().get()) != nullptr;
}

TEST(Settings, StartUpRegistersTheSystemsOwnPictureClasses) {
    EXPECT_TRUE(CreatesA<TSmoothBitmap>("BMP"));
    EXPECT_TRUE(CreatesA<TPCXImage>("pcx"));
    EXPECT_TRUE(CreatesA<TTGAImage>("tga"));
    EXPECT_TRUE(CreatesA<TPngGraphic>("png"));
    // The class library's own stay for the rest.
    EXPECT_TRUE(CreatesA<TJPEGImage>("jpg"));
    // The extensions mix upper and lower case, so the lookup must ignore case.
    EXPECT_TRUE(CreatesA<TJPEGImage>("JPEG"));
    EXPECT_TRUE(CreatesA<TIcon>("ico"));
}

} // namespace
} // namespace vistrel
