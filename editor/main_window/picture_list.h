#pragma once
// The main window's picture list as its commands see it: items in list order, each owning
// its picture entry, whose ShowImage is the item's tick (one store, so the two never
// differ). Several items may be selected, or in sort mode one at the item index. Every
// command over the whole list stays linear in its length: the commands on many items are
// one change each, and the entries' names are a set kept in step with the items (an
// entry's FileName does not change while it is in the list).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/main_window/picture_names.h"

namespace vistrel {

class TPicInfoObject;

class PictureList {
public:
    virtual ~PictureList() = default;

    virtual int32_t Count() const = 0;
    // The entry of item Index (0 ... Count - 1).
    virtual TPicInfoObject& Entry(int32_t Index) = 0;
    virtual const TPicInfoObject& Entry(int32_t Index) const = 0;
    // Appends an item; it owns the entry and shows the tick or cross of its ShowImage.
    void Add(const std::string& Text, std::unique_ptr<TPicInfoObject> Entry);
    // Removes item Index, freeing its entry; the items after it move up by one.
    void Delete(int32_t Index);
    // Removes the items at Rows (ascending, each once; EListError otherwise, removing
    // nothing) as Delete from the last to the first would: the other items keep their
    // selection, and the item index moves only when its item goes.
    void DeleteItems(const std::vector<int32_t>& Rows);
    // Removes every item, freeing the entries.
    void Clear();
    // An entry has this stored file name, compared in capitals; nothing is resolved.
    bool HasFileName(const std::string& Name) const;
    // Moves item From to the place To; the items between shift by one towards From.
    virtual void Move(int32_t From, int32_t To) = 0;
    virtual std::string Text(int32_t Index) const = 0;
    virtual void SetText(int32_t Index, const std::string& Text) = 0;
    // The tick the item shows.
    virtual bool Checked(int32_t Index) const = 0;
    // Sets the tick and the entry's ShowImage, one value, and shows it.
    virtual void SetChecked(int32_t Index, bool Value) = 0;

    // The focused item, or -1.
    virtual int32_t ItemIndex() const = 0;
    virtual void SetItemIndex(int32_t Index) = 0;
    // Several items at once (off in sort mode). A switch keeps items, entries and ticks.
    virtual bool MultiSelect() const = 0;
    virtual void SetMultiSelect(bool Value) = 0;
    virtual int32_t SelCount() const = 0;
    virtual bool Selected(int32_t Index) const = 0;
    virtual void SetSelected(int32_t Index, bool Value) = 0;
    // Multi-selection only (nothing in single selection), each one change of the
    // selection that keeps the item index.
    virtual void SelectAll() = 0;
    virtual void InvertSelection() = 0;
    virtual void ClearSelection() = 0;
    // The selected items in list order, in multi-selection.
    virtual std::vector<int32_t> SelectedRows() const = 0;

    // Repainting stops from the first BeginUpdate until the matching EndUpdate, and the
    // texts and ticks changed meanwhile show as one change.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;

protected:
    // The store's part of Add, Delete, DeleteItems (rows checked) and Clear.
    virtual void AddItem(const std::string& Text, std::unique_ptr<TPicInfoObject> Entry) = 0;
    virtual void DeleteItem(int32_t Index) = 0;
    virtual void DeleteItemRows(const std::vector<int32_t>& Rows) = 0;
    virtual void ClearItems() = 0;

private:
    // Made at the first question and kept in step from then on.
    mutable std::optional<PictureNames> names_;
};

// BeginUpdate while it lives, EndUpdate when it goes, also by an exception.
class ListUpdate {
public:
    explicit ListUpdate(PictureList& List) : list_(List) { list_.BeginUpdate(); }
    ~ListUpdate() { list_.EndUpdate(); }
    ListUpdate(const ListUpdate&) = delete;
    ListUpdate& operator=(const ListUpdate&) = delete;

private:
    PictureList& list_;
};

// The text of item Index: its number from 1, a full stop, a blank and the picture's file
// name without its folder ("1. Urlaub.jpg").
std::string PictureItemText(int32_t Index, const std::string& FileName);

// Gives the items From to To their texts anew (PictureItemText of their entries), after
// removals or moves; nothing unless 0 <= From <= To < Count. The ticks are the entries'.
void RenumberItems(PictureList& List, int32_t From, int32_t To);

// The stored file name of the item's entry; empty for an index outside the list.
std::string ItemFileName(const PictureList& List, int32_t Index);

// The single current picture: the one selected item in multi-selection, the item index in
// single selection; -1 when there is none. Never the focused row of a multi-selection.
int32_t CurrentPicture(const PictureList& List);

// The selected items in list order: in single selection the item at the item index.
std::vector<int32_t> SelectedItems(const PictureList& List);

} // namespace vistrel
