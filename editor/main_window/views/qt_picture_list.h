/*
 * Adapts one list control to the interface the picture commands work on, holding a reference to it
 * and a count of open updates. Rows, ticks and selection live in the control, so two adapters on
 * one control would work on the same rows, but each would count its updates alone.
 */
#pragma once
// The main window's picture list on its list control: the commands' PictureList over the
// control's items, each owning its entry, whose ShowImage is the item's tick.

#include "editor/main_window/picture_list.h"

namespace vistrel {

class TSymbolCheckListBox;

class QtPictureList final : public PictureList {
public:
    // The control isn't owned and must outlive the list.
    explicit QtPictureList(TSymbolCheckListBox& Control) : control_(Control) {}

    int32_t Count() const override;
    TPicInfoObject& Entry(int32_t Index) override;
    const TPicInfoObject& Entry(int32_t Index) const override;
    void Move(int32_t From, int32_t To) override;
    std::string Text(int32_t Index) const override;
    void SetText(int32_t Index, const std::string& Text) override;
    bool Checked(int32_t Index) const override;
    void SetChecked(int32_t Index, bool Value) override;
    int32_t ItemIndex() const override;
    void SetItemIndex(int32_t Index) override;
    bool MultiSelect() const override;
    void SetMultiSelect(bool Value) override;
    int32_t SelCount() const override;
    bool Selected(int32_t Index) const override;
    void SetSelected(int32_t Index, bool Value) override;
    void SelectAll() override;
    void InvertSelection() override;
    void ClearSelection() override;
    std::vector<int32_t> SelectedRows() const override;
    void BeginUpdate() override;
    void EndUpdate() override;

protected:
    // Protected here, so code holding a QtPictureList can't add or delete rows through these
    // directly.
    void AddItem(const std::string& Text, std::unique_ptr<TPicInfoObject> Entry) override;
    void DeleteItem(int32_t Index) override;
    void DeleteItemRows(const std::vector<int32_t>& Rows) override;
    void ClearItems() override;

private:
    TSymbolCheckListBox& control_;
    // BeginUpdate calls still open; painting is off while it's above 0.
    int updates_ = 0;
};

} // namespace vistrel
