#pragma once
// The editor's own doubly linked list (the HTML writer's stack of open elements). The list
// owns its items: Append takes one, Unlink hands it back, Delete and Clear free them.

#include <cstdint>
#include <memory>

namespace vistrel {

class TListItem {
public:
    TListItem() = default;
    virtual ~TListItem() = default;
    TListItem(const TListItem&) = delete;
    TListItem& operator=(const TListItem&) = delete;

    // Copies Source's links into this item.
    virtual void Assign(const TListItem& Source);
    // A new base TListItem (whatever this item's class) that this item was assigned to.
    virtual std::unique_ptr<TListItem> Clone() const;

    TListItem* Prev = nullptr;
    TListItem* Next = nullptr;
};

class TList {
public:
    TList() = default;
    virtual ~TList();
    TList(const TList&) = delete;
    TList& operator=(const TList&) = delete;

    TListItem* First() const { return first_; }
    TListItem* Last() const { return last_; }
    int32_t Count() const { return count_; }

    // Links Item at the end; the list owns it from now on. A null Item does nothing.
    void Append(std::unique_ptr<TListItem> Item);
    // Takes Item, which must belong to this list, out of the chain and hands it back with
    // its own links as they were. A null Item gives null.
    std::unique_ptr<TListItem> Unlink(TListItem* Item);
    // Unlinks and frees Item (of this list); null does nothing.
    void Delete(TListItem* Item);
    void Clear();
    // Clears, then appends a clone of each of Source's items in order. Assigning the list to
    // itself changes nothing.
    virtual void Assign(const TList& Source);

private:
    TListItem* first_ = nullptr;
    TListItem* last_ = nullptr;
    int32_t count_ = 0;
};

} // namespace vistrel
