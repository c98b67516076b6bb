/*
 * Feeds the pointer position and the timer's current interval through NextAutoScrollStep on each
 * tick and writes the new interval back, so the timer itself remembers how fast the list is
 * scrolling.
 */
#include "editor/main_window/list_auto_scroll.h"

#include "platform/timer.h"

namespace vistrel {

namespace {

constexpr uint32_t FormInterval = 50;
constexpr uint32_t RestingInterval = 1000;

} // namespace

AutoScrollStep NextAutoScrollStep(TPoint Pointer, int32_t ClientWidth, int32_t ClientHeight,
                                  int32_t ItemHeight, uint32_t Interval) {
    const bool across = Pointer.X >= 0 && Pointer.X < ClientWidth;
    // From rest the intervals run 1000, 500, 250, 125, 62, 31 and then stay at 31, as only values
    // above 50 are halved.
    const uint32_t faster = Interval > 50 ? Interval >> 1 : Interval;
    // Tested first, so where the two bands overlap in a very low list, it scrolls up.
    if (across && Pointer.Y >= 0 && Pointer.Y <= ItemHeight) {
        return {faster, -1};
    }
    if (across && Pointer.Y >= ClientHeight - ItemHeight && Pointer.Y <= ClientHeight) {
        return {faster, 1};
    }
    return {RestingInterval, 0};
}

ListAutoScroll::ListAutoScroll(TTimer& Timer, ListScrollView& View, const bool& PreviewDragging)
    : timer_(Timer), view_(View), previewDragging_(PreviewDragging) {
    timer_.SetInterval(FormInterval);
    timer_.SetEnabled(true);
    timer_.SetOnTimer([this] { ScrollPicListBoxTimerTimer(); });
}

ListAutoScroll::~ListAutoScroll() {
    // The handler captures this, and the timer lives on.
    timer_.SetOnTimer(nullptr);
}

void ListAutoScroll::ScrollPicListBoxTimerTimer() {
    if (!view_.ListFocused() || previewDragging_) {
        return;
    }
    const AutoScrollStep step =
        NextAutoScrollStep(view_.ListPointer(), view_.ListClientWidth(), view_.ListClientHeight(),
                           view_.ListItemHeight(), timer_.Interval());
    timer_.SetInterval(step.Interval);
    if (step.Rows != 0) {
        view_.ScrollList(step.Rows);
    }
}

} // namespace vistrel
