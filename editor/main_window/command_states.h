#pragma once
// Which of the main window's commands are enabled: one function of the picture list's
// state and the sort mode, applied when a menu opens and after every change, so that no
// shortcut acts on a stale state.

#include <cstdint>

namespace vistrel {

class PictureList;

struct ListState {
    int32_t Count = 0;
    int32_t ItemIndex = -1;
    bool MultiSelect = true;
    int32_t SelCount = 0;
};

ListState StateOf(const PictureList& List);

// At least one item selected, or in single selection an item at the item index.
bool SelectionExists(const ListState& List);

struct CommandStates {
    // Picture menu
    bool DeletePicture = true;
    bool StartApp1 = true;
    bool SortSubMenu = true;
    bool MarkAllPics = true;
    bool ReversMark = true;
    bool PrintPicture = true;
    // the list's popup menu
    bool Bildentfernen1 = true;
    bool StartApp = true;
    // Options menu
    bool WinBackground = true;

    friend bool operator==(const CommandStates&, const CommandStates&) = default;
};

CommandStates EnabledCommands(const ListState& List, bool SortMode);

} // namespace vistrel
