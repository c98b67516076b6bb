#include "editor/main_window/picture_commands.h"

#include "editor/main_window/main_window_controller.h"
#include "editor/main_window/open_pictures.h"

namespace vistrel {

PictureCommands::PictureCommands(MainWindowController& Window, const PictureViews& Views,
                                 TTimer& ScrollTimer)
    : Editing(Window, Views.Editing), Drag(Window, Editing, Views.Preview, Views.Drag),
      Preview(Window, Editing, Drag, Views.Preview),
      Scroll(ScrollTimer, Views.Scroll, Drag.PreviewDragging), window_(Window) {
    MainWindowHooks& h = Window.Hooks;
    h.PicListBoxClick = [this] { Preview.PicListBoxClick(); };
    h.UpdatePictureControls = [this] { Editing.UpdatePictureControls(); };
    h.PicListBoxClickCheck = [this](int32_t Index) { Editing.PicListBoxClickCheck(Index); };
    h.AddPictureClick = [this] { Editing.AddPictureClick(); };
    h.DeletePictureClick = [this] { Editing.DeletePictureClick(); };
    h.MarkAllPicsClick = [this] { Editing.MarkAllPicsClick(); };
    h.ReversMarkClick = [this] { Editing.ReversMarkClick(); };
    h.ReverseCheckMarkClick = [this] { Editing.ReverseCheckMarkClick(); };
    h.DeleteUncheckedClick = [this] { Editing.DeleteUncheckedClick(); };
    h.SortModeClick = [this] { Editing.SortModeClick(); };
    h.SortNameUpClick = [this] { Editing.SortNameUpClick(); };
    h.SortExtUpClick = [this] { Editing.SortExtUpClick(); };
    h.SortNameDownClick = [this] { Editing.SortNameDownClick(); };
    h.SortExtDownClick = [this] { Editing.SortExtDownClick(); };
    h.PicListBoxDblClick = [this] { OpenPictures(window_.List(), window_.ShowFileName); };
    h.PrintPictureClick = [this] { Preview.PrintPictureClick(); };
}

PictureCommands::~PictureCommands() {
    MainWindowHooks& h = window_.Hooks;
    for (auto* hook :
         {&h.PicListBoxClick, &h.UpdatePictureControls, &h.AddPictureClick, &h.DeletePictureClick,
          &h.MarkAllPicsClick, &h.ReversMarkClick, &h.ReverseCheckMarkClick,
          &h.DeleteUncheckedClick, &h.SortModeClick, &h.SortNameUpClick, &h.SortExtUpClick,
          &h.SortNameDownClick, &h.SortExtDownClick, &h.PicListBoxDblClick, &h.PrintPictureClick}) {
        *hook = nullptr;
    }
    h.PicListBoxClickCheck = nullptr;
}

} // namespace vistrel
