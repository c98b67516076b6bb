#pragma once
// The main window's picture commands together: list editing, preview, drag and drop,
// automatic scrolling and opening, installed as the window controller's hooks for as
// long as they live.

#include "editor/main_window/list_auto_scroll.h"
#include "editor/main_window/picture_drag.h"
#include "editor/main_window/picture_list_editing.h"
#include "editor/main_window/picture_preview.h"

namespace vistrel {

class MainWindowController;
class TTimer;

// The window as each part sees it; one object may be all of them.
struct PictureViews {
    PictureEditingView& Editing;
    PicturePreviewView& Preview;
    PictureDragView& Drag;
    ListScrollView& Scroll;
};

class PictureCommands {
public:
    // Everything is borrowed and must outlive the commands.
    PictureCommands(MainWindowController& Window, const PictureViews& Views, TTimer& ScrollTimer);
    ~PictureCommands();
    PictureCommands(const PictureCommands&) = delete;
    PictureCommands& operator=(const PictureCommands&) = delete;

    PictureListEditing Editing;
    PictureDrag Drag;
    PicturePreview Preview;
    ListAutoScroll Scroll;

private:
    MainWindowController& window_;
};

} // namespace vistrel
