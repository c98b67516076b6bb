#pragma once
// The main window's picture commands together: list editing, preview, drag and drop,
// automatic scrolling and opening pictures in their applications. They are the window's
// picture side, which the controller refreshes after it changed the list.

#include "editor/main_window/list_auto_scroll.h"
#include "editor/main_window/main_window_controller.h"
#include "editor/main_window/picture_drag.h"
#include "editor/main_window/picture_list_editing.h"
#include "editor/main_window/picture_preview.h"

namespace vistrel {

class TTimer;

// The window as each part sees it; one object may be all of them.
struct PictureViews {
    PictureEditingView& Editing;
    PicturePreviewView& Preview;
    PictureDragView& Drag;
    ListScrollView& Scroll;
};

class PictureCommands final : public PicturePane {
public:
    // Everything is borrowed and must outlive the commands.
    PictureCommands(MainWindowController& Window, const PictureViews& Views, TTimer& ScrollTimer);
    PictureCommands(const PictureCommands&) = delete;
    PictureCommands& operator=(const PictureCommands&) = delete;

    // The selected pictures in their applications.
    void PicListBoxDblClick();

    // PicturePane
    void PicListBoxClick() override;
    void UpdatePictureControls() override;

    PictureListEditing Editing;
    PictureDrag Drag;
    PicturePreview Preview;
    ListAutoScroll Scroll;

private:
    MainWindowController& window_;
};

} // namespace vistrel
