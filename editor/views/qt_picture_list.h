#pragma once
// The main window's picture list on its list control: the commands' PictureList over the
// items of the control, each owning its entry, the entry's ShowImage being the tick.

#include <QListWidget>

#include <memory>
#include <vector>

#include "editor/picture_list.h"
#include "engine/document/document.h"

namespace vistrel {

class TImageList;

class QtPictureList final : public PictureList {
public:
    // Symbols: image 0 the tick, image 1 the cross (borrowed).
    QtPictureList(QListWidget& Control, const TImageList& Symbols);

    int32_t Count() const override;
    TPicInfoObject& Entry(int32_t Index) override;
    const TPicInfoObject& Entry(int32_t Index) const override;
    void Add(const std::string& Text, std::unique_ptr<TPicInfoObject> Entry) override;
    void Clear() override;
    int32_t ItemIndex() const override;
    void SetItemIndex(int32_t Index) override;
    bool MultiSelect() const override;
    int32_t SelCount() const override;
    bool Selected(int32_t Index) const override;
    void SetSelected(int32_t Index, bool Value) override;

    // The mark of an item drawn anew from its entry.
    void ShowMark(int32_t Index);
    // Toggles an item's tick.
    void Toggle(int32_t Index);

private:
    QListWidget& control_;
    const TImageList& symbols_;
    std::vector<std::unique_ptr<TPicInfoObject>> entries_;
};

} // namespace vistrel
