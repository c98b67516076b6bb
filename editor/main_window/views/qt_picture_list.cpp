/*
 * Passes the commands' list operations on to the list control: contents, texts and ticks go to its
 * Items, selection, current row and the deletion of several rows to the control itself. Nothing is
 * cached, so a read asks the control afresh. The one state kept here is the depth of nested
 * updates, which BeginUpdate and EndUpdate count.
 */
#include "editor/main_window/views/qt_picture_list.h"

#include "editor/main_window/views/symbol_check_list_box.h"
#include "engine/document/document.h"

namespace vistrel {

int32_t QtPictureList::Count() const {
    return control_.Items().Count();
}

// Every item of the main window's list has its entry.
TPicInfoObject& QtPictureList::Entry(int32_t Index) {
    // Dereferenced unchecked: Index has to lie from 0 to Count() - 1. The reference is to the
    // item's own entry, so don't keep it beyond the item's deletion.
    return *control_.Items().GetItemData(Index);
}

const TPicInfoObject& QtPictureList::Entry(int32_t Index) const {
    return *control_.Items().GetItemData(Index);
}

void QtPictureList::AddItem(const std::string& Text, std::unique_ptr<TPicInfoObject> Entry) {
    // The entry's ownership passes to the control's items.
    control_.Items().AddObject(Text, std::move(Entry));
}

void QtPictureList::DeleteItem(int32_t Index) {
    control_.Items().DeleteString(Index);
}

void QtPictureList::DeleteItemRows(const std::vector<int32_t>& Rows) {
    control_.DeleteItems(Rows);
}

void QtPictureList::ClearItems() {
    control_.Items().ResetContent();
}

void QtPictureList::Move(int32_t From, int32_t To) {
    control_.Items().Move(From, To);
}

std::string QtPictureList::Text(int32_t Index) const {
    return control_.Items().GetText(Index);
}

void QtPictureList::SetText(int32_t Index, const std::string& Text) {
    control_.Items().SetText(Index, Text);
}

bool QtPictureList::Checked(int32_t Index) const {
    return control_.Items().GetChecked(Index);
}

void QtPictureList::SetChecked(int32_t Index, bool Value) {
    control_.Items().SetChecked(Index, Value);
}

int32_t QtPictureList::ItemIndex() const {
    return control_.ItemIndex();
}

void QtPictureList::SetItemIndex(int32_t Index) {
    control_.SetItemIndex(Index);
}

bool QtPictureList::MultiSelect() const {
    return control_.MultiSelect();
}

void QtPictureList::SetMultiSelect(bool Value) {
    control_.SetMultiSelect(Value);
}

int32_t QtPictureList::SelCount() const {
    return control_.SelCount();
}

bool QtPictureList::Selected(int32_t Index) const {
    return control_.Selected(Index);
}

void QtPictureList::SetSelected(int32_t Index, bool Value) {
    control_.SetSelected(Index, Value);
}

void QtPictureList::SelectAll() {
    control_.SelectAll();
}

void QtPictureList::InvertSelection() {
    control_.InvertSelection();
}

void QtPictureList::ClearSelection() {
    control_.ClearSelection();
}

std::vector<int32_t> QtPictureList::SelectedRows() const {
    return control_.SelectedRows();
}

void QtPictureList::BeginUpdate() {
    // Painting stops at the outermost call only, while Items gets every call: two nested calls
    // take updates_ from 0 to 2 and disable painting once.
    if (updates_++ == 0) {
        control_.setUpdatesEnabled(false);
    }
    control_.Items().BeginUpdate();
}

void QtPictureList::EndUpdate() {
    // An EndUpdate without its BeginUpdate is ignored, which keeps the count from going below 0.
    if (updates_ == 0) {
        return;
    }
    // The items finish first, so painting resumes after their work, once the count is back at 0.
    control_.Items().EndUpdate();
    if (--updates_ == 0) {
        control_.setUpdatesEnabled(true);
    }
}

} // namespace vistrel
