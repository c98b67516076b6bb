#include "engine/settings.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(Settings, StartWithTheirDefaults) {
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
