#pragma once
// The picture list scrolls by itself while it has the focus and the pointer rests on its
// top or bottom row, one row per tick of an always running timer, ever faster.

#include <cstdint>

#include "platform/types.h"

namespace vistrel {

class TTimer;

struct AutoScrollStep {
    uint32_t Interval = 0;
    // -1 one row up, 1 one row down, 0 none.
    int32_t Rows = 0;
};

// One tick with the pointer at Pointer (client coordinates): in the top or bottom band of
// one row height the list scrolls and an interval above 50 ms is halved; anywhere else
// the interval becomes 1000 ms.
AutoScrollStep NextAutoScrollStep(TPoint Pointer, int32_t ClientWidth, int32_t ClientHeight,
                                  int32_t ItemHeight, uint32_t Interval);

class ListScrollView {
public:
    virtual ~ListScrollView() = default;
    // The list has the keyboard focus in the active window.
    virtual bool ListFocused() const = 0;
    // Where the pointer is now, in the list's client coordinates.
    virtual TPoint ListPointer() const = 0;
    virtual int32_t ListClientWidth() const = 0;
    virtual int32_t ListClientHeight() const = 0;
    virtual int32_t ListItemHeight() const = 0;
    // Moves the list's top row by Rows.
    virtual void ScrollList(int32_t Rows) = 0;
};

class ListAutoScroll {
public:
    // All are borrowed and must outlive it. The timer gets its 50 ms and its handler.
    ListAutoScroll(TTimer& Timer, ListScrollView& View, const bool& PreviewDragging);
    ~ListAutoScroll();
    ListAutoScroll(const ListAutoScroll&) = delete;
    ListAutoScroll& operator=(const ListAutoScroll&) = delete;

    void ScrollPicListBoxTimerTimer();

private:
    TTimer& timer_;
    ListScrollView& view_;
    const bool& previewDragging_;
};

} // namespace vistrel
