#include "editor/views/qt_picture_list.h"

#include <stdexcept>

#include "engine/views/image_control.h"

namespace vistrel {

QtPictureList::QtPictureList(QListWidget& Control, const TImageList& Symbols)
    : control_(Control), symbols_(Symbols) {}

int32_t QtPictureList::Count() const {
    return static_cast<int32_t>(entries_.size());
}

TPicInfoObject& QtPictureList::Entry(int32_t Index) {
    return *entries_.at(static_cast<size_t>(Index));
}

const TPicInfoObject& QtPictureList::Entry(int32_t Index) const {
    return *entries_.at(static_cast<size_t>(Index));
}

void QtPictureList::Add(const std::string& Text, std::unique_ptr<TPicInfoObject> Entry) {
    entries_.push_back(std::move(Entry));
    control_.addItem(QString::fromStdString(Text));
    ShowMark(Count() - 1);
}

void QtPictureList::Clear() {
    control_.clear();
    entries_.clear();
}

void QtPictureList::ShowMark(int32_t Index) {
    const size_t image = Entry(Index).ShowImage ? 0 : 1;
    QListWidgetItem* item = control_.item(Index);
    item->setIcon(image < symbols_.Images.size() ? QIcon(symbols_.Images[image]) : QIcon());
}

void QtPictureList::Toggle(int32_t Index) {
    Entry(Index).ShowImage = !Entry(Index).ShowImage;
    ShowMark(Index);
}

int32_t QtPictureList::ItemIndex() const {
    return control_.currentRow();
}

void QtPictureList::SetItemIndex(int32_t Index) {
    control_.setCurrentRow(Index, QItemSelectionModel::NoUpdate);
}

bool QtPictureList::MultiSelect() const {
    return control_.selectionMode() != QAbstractItemView::SingleSelection;
}

int32_t QtPictureList::SelCount() const {
    return static_cast<int32_t>(control_.selectedItems().size());
}

bool QtPictureList::Selected(int32_t Index) const {
    return control_.item(Index)->isSelected();
}

void QtPictureList::SetSelected(int32_t Index, bool Value) {
    control_.item(Index)->setSelected(Value);
}

} // namespace vistrel
