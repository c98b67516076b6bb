// The picture list's automatic scrolling, tick by tick on a fake timer.
#include "editor/main_window/list_auto_scroll.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/editor/main_window/fake_picture_views.h"
#include "tests/support/fake_timer.h"

namespace vistrel {
namespace {

class ListAutoScrollTest : public ::testing::Test {
protected:
    // The interval after each of `ticks` ticks.
    std::vector<uint32_t> Ticks(int ticks) {
        std::vector<uint32_t> intervals;
        for (int i = 0; i < ticks; ++i) {
            // Goes forward by just the time to the next tick, asked anew in each round because a
            // tick may change the interval.
            timer.Advance(timer.NextTickIn());
            intervals.push_back(timer.Interval());
        }
        return intervals;
    }

    testing::FakeTimer timer;
    testing::FakePictureViews view; // 179 x 289, rows 13 high
    bool previewDragging = false;
    // Built from the three members above, which must stay declared before it. Tests change the
    // pointer and the drag flag later and expect the next tick to notice.
    ListAutoScroll scroll{timer, view, previewDragging};
};

TEST_F(ListAutoScrollTest, TheBandsScrollEverFasterAndAnywhereElseTheIntervalRests) {
    EXPECT_EQ(timer.Interval(), 50u);
    view.pointer = {10, 0};
    EXPECT_EQ(Ticks(2), std::vector<uint32_t>({50, 50})) << "50 stays until the pointer leaves";
    view.pointer = {10, 14};
    EXPECT_EQ(Ticks(1), std::vector<uint32_t>({1000}));
    // The last column and the last pixel row that still scroll up; y = 14 just before was already
    // outside the band.
    view.pointer = {178, 13};
    // Each tick in a band halves the interval in whole numbers, from 1000 to 500, 250, 125, 62 and
    // 31, and there it stays.
    EXPECT_EQ(Ticks(6), std::vector<uint32_t>({500, 250, 125, 62, 31, 31}));
    // Two ticks at the starting interval and six here; the tick at y = 14 scrolled nothing.
    EXPECT_EQ(view.scrolled, std::vector<int32_t>(8, -1));

    view.scrolled.clear();
    for (TPoint outside : {TPoint{179, 5}, TPoint{-1, 5}, TPoint{10, -1}, TPoint{10, 290}}) {
        view.pointer = outside;
        EXPECT_EQ(Ticks(1), std::vector<uint32_t>({1000}));
    }
    // Both ends of the bottom band count: 289 - 13 = 276, and 289 itself. Two ticks from the
    // resting 1000 give 500, then 250.
    for (TPoint bottom : {TPoint{0, 276}, TPoint{0, 289}}) {
        view.pointer = bottom;
        Ticks(1);
    }
    EXPECT_EQ(view.scrolled, std::vector<int32_t>({1, 1}));
    EXPECT_EQ(timer.Interval(), 250u);
}

TEST_F(ListAutoScrollTest, NothingHappensWithoutTheFocusOrDuringADragFromThePreview) {
    // Leaves the band first, so the interval is the resting 1000 and not the starting 50.
    view.pointer = {10, 14};
    Ticks(1);
    view.pointer = {10, 5};
    view.listFocused = false;
    EXPECT_EQ(Ticks(2), std::vector<uint32_t>({1000, 1000}));
    view.listFocused = true;
    previewDragging = true;
    EXPECT_EQ(Ticks(2), std::vector<uint32_t>({1000, 1000}));
    EXPECT_TRUE(view.scrolled.empty());
    previewDragging = false;
    // The pointer has not moved since, so the flag alone held the scrolling back.
    EXPECT_EQ(Ticks(1), std::vector<uint32_t>({500}));
}

} // namespace
} // namespace vistrel
