/*
 * Derives item texts and selection answers from a PictureList, keeping no state of its own.
 * CurrentPicture and SelectedItems hide whether the list selects one item or several, so callers
 * need not look at the mode. Indexes from callers are checked before an entry is reached.
 */
#include "editor/picture_list.h"

#include "engine/document/document.h"
#include "engine/pictures/picture_file_names.h"

namespace vistrel {

std::string PictureItemText(int32_t Index, const std::string& FileName) {
    return std::to_string(Index + 1) + ". " + ExtractNamePart(FileName);
}

void RenumberItems(PictureList& List, int32_t From, int32_t To) {
    // An emptied list gives To = -1 and ends here, so callers may pass Count - 1 unchecked.
    if (From < 0 || From > To || To >= List.Count()) {
        return;
    }
    for (int32_t i = From; i <= To; ++i) {
        List.SetText(i, PictureItemText(i, List.Entry(i).FileName));
    }
}

std::string ItemFileName(const PictureList& List, int32_t Index) {
    if (Index < 0 || Index >= List.Count()) {
        return {};
    }
    return List.Entry(Index).FileName;
}

int32_t CurrentPicture(const PictureList& List) {
    if (!List.MultiSelect()) {
        const int32_t index = List.ItemIndex();
        return index >= 0 && index < List.Count() ? index : -1;
    }
    // With rows 2 and 5 selected there is no current picture: the answer is -1, not 2.
    if (List.SelCount() != 1) {
        return -1;
    }
    for (int32_t i = 0; i < List.Count(); ++i) {
        if (List.Selected(i)) {
            return i;
        }
    }
    return -1;
}

std::vector<int32_t> SelectedItems(const PictureList& List) {
    std::vector<int32_t> rows;
    if (!List.MultiSelect()) {
        if (const int32_t index = CurrentPicture(List); index != -1) {
            rows.push_back(index);
        }
        return rows;
    }
    for (int32_t i = 0; i < List.Count(); ++i) {
        if (List.Selected(i)) {
            rows.push_back(i);
        }
    }
    return rows;
}

} // namespace vistrel
