#pragma once
// Makes the memory of a window's backing store present before the window's first paint,
// on a thread of its own. The first paint of a full-screen window otherwise takes a page
// fault for every 4 KB it writes (some 2,000 for 1920 x 1080, about 5 ms here), on the
// main thread, after the picture is ready; made present while the main thread prepares the
// picture, they cost the first frame nothing. Nothing is written: the pages only exist
// sooner.

#include "platform/work_ahead.h"

class QWidget;

namespace vistrel {

class BackingStorePages {
public:
    // Sizes the top-level window's backing store to the window, as its first paint would,
    // and starts making its pages present. Does nothing after the first call, or where the
    // backing store is no image in this process's memory.
    void Prepare(QWidget& window);

private:
    WorkAhead pages_;
    bool prepared_ = false;
};

} // namespace vistrel
