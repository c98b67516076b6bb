/*
 * Builds the four picture parts so that later ones can borrow earlier ones, and passes the
 * controller's refresh calls on to the preview and the editing part.
 */
#include "editor/main_window/picture_commands.h"

#include "editor/main_window/open_pictures.h"

namespace vistrel {

// Members are initialised in declaration order, so Editing and Drag must stay declared ahead of
// Preview and Scroll.
PictureCommands::PictureCommands(MainWindowController& Window, const PictureViews& Views,
                                 TTimer& ScrollTimer)
    : Editing(Window, Views.Editing), Drag(Window, Editing, Views.Preview, Views.Drag),
      Preview(Window, Editing, Drag, Views.Preview),
      Scroll(ScrollTimer, Views.Scroll, Drag.PreviewDragging), window_(Window) {}

void PictureCommands::PicListBoxDblClick() {
    OpenPictures(window_.List(), window_.ShowFileName);
}

void PictureCommands::PicListBoxClick() {
    Preview.PicListBoxClick();
}

void PictureCommands::UpdatePictureControls() {
    Editing.UpdatePictureControls();
}

} // namespace vistrel
