#pragma once
// The main window's picture list as its commands see it: items in list order, each owning
// its picture entry, whose ShowImage is the item's tick (one store, so the two never
// differ). Several items may be selected, or in sort mode one at the item index.

#include <cstdint>
#include <memory>
#include <string>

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
    virtual void Add(const std::string& Text, std::unique_ptr<TPicInfoObject> Entry) = 0;
    // Removes item Index, freeing its entry; the items after it move up by one.
    virtual void Delete(int32_t Index) = 0;
    // Removes every item, freeing the entries.
    virtual void Clear() = 0;
    virtual std::string Text(int32_t Index) const = 0;
    virtual void SetText(int32_t Index, const std::string& Text) = 0;
    // The tick the item shows.
    virtual bool Checked(int32_t Index) const = 0;

    // The focused item, or -1.
    virtual int32_t ItemIndex() const = 0;
    virtual void SetItemIndex(int32_t Index) = 0;
    // Several items at once (off in sort mode).
    virtual bool MultiSelect() const = 0;
    virtual int32_t SelCount() const = 0;
    virtual bool Selected(int32_t Index) const = 0;
    virtual void SetSelected(int32_t Index, bool Value) = 0;
};

// The text of item Index: its number from 1, a full stop, a blank and the picture's file
// name without its folder ("1. Urlaub.jpg").
std::string PictureItemText(int32_t Index, const std::string& FileName);

// Gives the items From to To their texts anew (PictureItemText of their entries), after
// removals or moves; nothing unless 0 <= From <= To < Count. The ticks are the entries'.
void RenumberItems(PictureList& List, int32_t From, int32_t To);

} // namespace vistrel
