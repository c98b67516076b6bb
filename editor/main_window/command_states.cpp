/*
 * Derives the enabled flags from a snapshot of the list and the sort mode, touching neither list
 * nor view.
 */
#include "editor/main_window/command_states.h"

#include "editor/main_window/picture_list.h"

namespace vistrel {

ListState StateOf(const PictureList& List) {
    return {List.Count(), List.ItemIndex(), List.MultiSelect(), List.SelCount()};
}

bool SelectionExists(const ListState& List) {
    return List.MultiSelect ? List.SelCount > 0 : List.ItemIndex != -1;
}

CommandStates EnabledCommands(const ListState& List, bool SortMode) {
    const bool selection = SelectionExists(List);
    CommandStates s;
    s.DeletePicture = selection;
    s.StartApp1 = selection;
    s.SortSubMenu = selection;
    s.MarkAllPics = !SortMode;
    s.ReversMark = !SortMode;
    s.PrintPicture = List.MultiSelect && List.SelCount == 1;
    s.Bildentfernen1 = selection;
    s.StartApp = selection;
    // Goes by the item index, not the selection: in multiple selection with ItemIndex 2 and
    // SelCount 0 it is on while DeletePicture is off.
    s.WinBackground = List.Count > 0 && List.ItemIndex != -1;
    return s;
}

} // namespace vistrel
