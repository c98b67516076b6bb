/*
 * Keeps a chain of raw Prev and Next pointers whose items the list owns. Ownership enters through
 * Append and leaves through Unlink, on which Delete, Clear and the destructor all rest.
 */
#include "engine/tools/linked_list.h"

namespace vistrel {

void TListItem::Assign(const TListItem& Source) {
    Prev = Source.Prev;
    Next = Source.Next;
}

std::unique_ptr<TListItem> TListItem::Clone() const {
    auto copy = std::make_unique<TListItem>();
    // The copied links still point into the source's chain; TList::Assign relies on Append to
    // overwrite both.
    copy->Assign(*this);
    return copy;
}

TList::~TList() {
    Clear();
}

void TList::Append(std::unique_ptr<TListItem> Item) {
    if (!Item) {
        return;
    }
    TListItem* item = Item.release();
    if (last_ == nullptr) {
        first_ = item;
        item->Prev = nullptr;
    } else {
        item->Prev = last_;
        last_->Next = item;
    }
    item->Next = nullptr;
    last_ = item;
    ++count_;
}

std::unique_ptr<TListItem> TList::Unlink(TListItem* Item) {
    if (Item == nullptr) {
        return nullptr;
    }
    // Both ends are tested separately because a sole item is first and last at once, and removing
    // it must leave both null.
    if (Item == last_) {
        last_ = Item->Prev;
    }
    if (Item == first_) {
        first_ = Item->Next;
    }
    if (Item->Prev != nullptr) {
        Item->Prev->Next = Item->Next;
    }
    if (Item->Next != nullptr) {
        Item->Next->Prev = Item->Prev;
    }
    --count_;
    return std::unique_ptr<TListItem>(Item);
}

void TList::Delete(TListItem* Item) {
    // The returned owner is dropped at once, which frees the item.
    Unlink(Item);
}

void TList::Clear() {
    while (first_ != nullptr) {
        Delete(first_);
    }
}

void TList::Assign(const TList& Source) {
    if (&Source == this) {
        return; // clearing first would leave nothing to copy
    }
    Clear();
    for (const TListItem* item = Source.First(); item != nullptr; item = item->Next) {
        Append(item->Clone());
    }
}

} // namespace vistrel
