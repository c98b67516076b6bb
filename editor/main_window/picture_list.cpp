/*
 * Keeps a set of file names in step with the rows that a derived class stores, and derives item
 * texts and the selection for the commands. The set is built at the first HasFileName question;
 * from then on adding and deleting update it, and Clear drops it until the next question.
 */
#include "editor/main_window/picture_list.h"

#include "engine/document/document.h"
#include "engine/pictures/picture_file_names.h"
#include "platform/exceptions.h"

namespace vistrel {

void PictureList::Add(const std::string& Text, std::unique_ptr<TPicInfoObject> Entry) {
    AddItem(Text, std::move(Entry));
    if (names_) {
        // The parameter has been moved away by now, so the name is read back from the last row,
        // where AddItem must have put it.
        names_->Add(this->Entry(Count() - 1).FileName);
    }
}

void PictureList::Delete(int32_t Index) {
    const TPicInfoObject& entry = Entry(Index);
    if (names_) {
        // The name is removed before the row, because DeleteItem frees the entry that holds it.
        names_->Remove(entry.FileName);
    }
    DeleteItem(Index);
}

void PictureList::DeleteItems(const std::vector<int32_t>& Rows) {
    for (size_t k = 0; k < Rows.size(); ++k) {
        // All rows are checked before the first removal: {2, 2} or {5, 3} throws with the items
        // and the set untouched.
        if (Rows[k] < 0 || Rows[k] >= Count() || (k > 0 && Rows[k] <= Rows[k - 1])) {
            throw EListError(Rows[k]);
        }
    }
    if (Rows.empty()) {
        return;
    }
    if (names_) {
        for (const int32_t row : Rows) {
            names_->Remove(Entry(row).FileName);
        }
    }
    DeleteItemRows(Rows);
}

void PictureList::Clear() {
    names_.reset();
    ClearItems();
}

bool PictureList::HasFileName(const std::string& Name) const {
    if (!names_) {
        PictureNames names;
        for (int32_t i = 0; i < Count(); ++i) {
            names.Add(Entry(i).FileName);
        }
        // The set is assigned once complete, so an exception while filling it leaves none rather
        // than a partial one.
        names_ = std::move(names);
    }
    return names_->Contains(Name);
}

std::string PictureItemText(int32_t Index, const std::string& FileName) {
    return std::to_string(Index + 1) + ". " + ExtractNamePart(FileName);
}

void RenumberItems(PictureList& List, int32_t From, int32_t To) {
    // Callers pass Count() - 1 as To; for an empty list that is -1, and the call ends here.
    if (From < 0 || From > To || To >= List.Count()) {
        return;
    }
    ListUpdate update(List);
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
    if (List.SelCount() != 1) {
        return -1;
    }
    const std::vector<int32_t> rows = List.SelectedRows();
    return rows.empty() ? -1 : rows.front();
}

std::vector<int32_t> SelectedItems(const PictureList& List) {
    if (!List.MultiSelect()) {
        if (const int32_t index = CurrentPicture(List); index != -1) {
            return {index};
        }
        return {};
    }
    return List.SelectedRows();
}

} // namespace vistrel
