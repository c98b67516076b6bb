#pragma once
// The items of the picture list control: a text, an owned picture entry and a three-state
// mark each, with the mark column's geometry. An item with an entry keeps its tick in the
// entry's ShowImage, so the list's tick and the entry's flag are one value; only an item
// without an entry (or the grayed state) keeps its mark in the item.

#include "engine/document/document.h"
#include "platform/types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vistrel {

enum TCheckBoxState : uint8_t { cbUnchecked = 0, cbChecked = 1, cbGrayed = 2 };

// Told before and after every change of the items, so a view can follow them. Between
// BeginUpdate and EndUpdate the changes of texts and marks come as one range.
class SymbolCheckListObserver {
public:
    virtual ~SymbolCheckListObserver() = default;
    virtual void BeginInsert(int First, int Last) = 0;
    virtual void EndInsert() = 0;
    virtual void BeginRemove(int First, int Last) = 0;
    virtual void EndRemove() = 0;
    virtual void BeginMove(int From, int To) = 0;
    virtual void EndMove() = 0;
    virtual void BeginReset() = 0;
    virtual void EndReset() = 0;
    // Texts or marks of the items First to Last changed.
    virtual void ItemsChanged(int First, int Last) = 0;
};

class SymbolCheckList {
public:
    SymbolCheckList() = default;
    SymbolCheckList(const SymbolCheckList&) = delete;
    SymbolCheckList& operator=(const SymbolCheckList&) = delete;

    int Count() const { return static_cast<int>(items_.size() - gapLength_); }

    // Every indexed access below raises EListError for an index outside the list, except
    // ToggleClickCheck, which ignores it.
    int AddObject(std::string Text, std::unique_ptr<TPicInfoObject> Object = nullptr);
    // Index may be Count (appends).
    void InsertObject(int Index, std::string Text, std::unique_ptr<TPicInfoObject> Object);
    // Removes the item and frees its entry.
    void DeleteString(int Index);
    // Removes the items at Rows (ascending, each once) and frees their entries, as
    // DeleteString from the last to the first would, in one pass: each run of neighbouring
    // rows is one removal for the observer.
    void DeleteItems(const std::vector<int>& Rows);
    // Removes every item and frees the entries.
    void ResetContent();
    // The item keeps its text, entry and mark.
    void Move(int CurIndex, int NewIndex);

    const std::string& GetText(int Index) const;
    void SetText(int Index, std::string Text);
    // The item's entry (owned by the item), or nullptr.
    TPicInfoObject* GetItemData(int Index) const;
    // Frees the old entry; the mark is then the new entry's ShowImage.
    void SetItemData(int Index, std::unique_ptr<TPicInfoObject> Object);

    bool GetChecked(int Index) const;
    // Does nothing when GetChecked already gives the value; raises no OnClickCheck.
    void SetChecked(int Index, bool Checked);
    TCheckBoxState GetState(int Index) const;
    void SetState(int Index, TCheckBoxState State);
    // The user's toggle: unchecked to grayed (AllowGrayed) or checked, checked to
    // unchecked, grayed to checked, then OnClickCheck with the index. True when toggled.
    bool ToggleClickCheck(int Index);

    bool AllowGrayed = false;
    std::function<void(int Index)> OnClickCheck;

    // The size of one mark (the image list's or the style's check box); the mark column is
    // 2 pixels wider.
    void SetCheckSize(int32_t Width, int32_t Height);
    int32_t CheckWidth() const { return checkWidth_; }
    int32_t CheckHeight() const { return checkHeight_; }
    int32_t GetCheckWidth() const { return checkWidth_ + 2; }
    // X is counted from the item rectangle's left edge.
    bool InMarkColumn(int32_t X) const { return X < GetCheckWidth(); }
    // The mark centred in Rect (truncating division, so a mark larger than its row reaches
    // out evenly, the odd pixel at the bottom and right).
    TRect CheckRect(const TRect& Rect) const;

    // One observer (not owned), or nullptr.
    void SetObserver(SymbolCheckListObserver* Observer) { observer_ = Observer; }

    // From the first BeginUpdate to the matching EndUpdate the observer hears of changed
    // texts and marks once, as one range, before the next insertion, removal or move and
    // at the end.
    void BeginUpdate() { ++updates_; }
    void EndUpdate();

private:
    struct Item {
        std::string Text;
        std::unique_ptr<TPicInfoObject> Object;
        TCheckBoxState State = cbUnchecked; // of an item without an entry; grayed aside
    };

    Item& At(int Index);
    const Item& At(int Index) const;
    static TCheckBoxState StateOf(const Item& item);
    void Changed(int Index);
    void FlushChanges();
    void CloseGap() noexcept;

    // While DeleteItems runs, the removed items leave a gap of gapLength_ slots at
    // gapStart_; the items behind it keep their places until the end.
    std::vector<Item> items_;
    size_t gapStart_ = 0;
    size_t gapLength_ = 0;
    int updates_ = 0;
    int changedFirst_ = -1; // the range not yet told, -1 for none
    int changedLast_ = -1;
    int32_t checkWidth_ = 0;
    int32_t checkHeight_ = 0;
    SymbolCheckListObserver* observer_ = nullptr;
};

} // namespace vistrel
