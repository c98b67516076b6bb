/*
 * Serves the commands' picture list by passing calls straight on to the list control, whose items
 * hold the texts, entries, ticks and selection. Indices go through unchanged and are not checked
 * here.
 */
#include "editor/views/qt_picture_list.h"

#include "editor/views/symbol_check_list_box.h"
#include "engine/document/document.h"

namespace vistrel {

int32_t QtPictureList::Count() const {
    return control_.Items().Count();
}

// Every item of the main window's list has its entry.
TPicInfoObject& QtPictureList::Entry(int32_t Index) {
    // The entry's pointer is dereferenced at once, so Index must name an existing item.
    return *control_.Items().GetItemData(Index);
}

const TPicInfoObject& QtPictureList::Entry(int32_t Index) const {
    return *control_.Items().GetItemData(Index);
}

// Takes the entry over: the caller gives up its pointer, and the item receives it together with
// its text.
void QtPictureList::Add(const std::string& Text, std::unique_ptr<TPicInfoObject> Entry) {
    control_.Items().AddObject(Text, std::move(Entry));
}

void QtPictureList::Delete(int32_t Index) {
    control_.Items().DeleteString(Index);
}

void QtPictureList::Clear() {
    control_.Items().ResetContent();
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

// The current item, which is not the same as a selected one; callers treat -1 as none.
int32_t QtPictureList::ItemIndex() const {
    return control_.ItemIndex();
}

void QtPictureList::SetItemIndex(int32_t Index) {
    control_.SetItemIndex(Index);
}

bool QtPictureList::MultiSelect() const {
    return control_.MultiSelect();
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

} // namespace vistrel
