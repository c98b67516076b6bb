/*
 * Stores the items of a check list, each with a text, an optional owned entry and a mark, and
 * tells an observer, if there is one, about changes. Insertions, removals, moves and resets are
 * bracketed by a Begin and an End call around the edit. Changes within an item are reported at
 * once or, while an update is open, gathered into one row range that EndUpdate sends out.
 * Insertions, removals and moves send that range first, since its row numbers might no longer fit
 * afterwards.
 */
#include "editor/main_window/symbol_check_list.h"

#include <algorithm>
#include <utility>

#include "platform/exceptions.h"

namespace vistrel {

SymbolCheckList::Item& SymbolCheckList::At(int Index) {
    if (Index < 0 || Index >= Count()) {
        throw EListError(Index);
    }
    const auto i = static_cast<size_t>(Index);
    // During DeleteItems the vector holds a gap of emptied slots: with gapStart_ 3 and gapLength_
    // 2, index 2 reads slot 2 and index 3 reads slot 5.
    return items_[i < gapStart_ ? i : i + gapLength_];
}

const SymbolCheckList::Item& SymbolCheckList::At(int Index) const {
    return const_cast<SymbolCheckList*>(this)->At(Index);
}

// With an entry its ShowImage decides, so a tick changed directly in the entry counts from then
// on; the stored state then only tells grayed from unchecked.
TCheckBoxState SymbolCheckList::StateOf(const Item& item) {
    if (!item.Object) {
        return item.State;
    }
    if (item.Object->ShowImage) {
        return cbChecked;
    }
    return item.State == cbGrayed ? cbGrayed : cbUnchecked;
}

int SymbolCheckList::AddObject(std::string Text, std::unique_ptr<TPicInfoObject> Object) {
    InsertObject(Count(), std::move(Text), std::move(Object));
    return Count() - 1;
}

void SymbolCheckList::InsertObject(int Index, std::string Text,
                                   std::unique_ptr<TPicInfoObject> Object) {
    if (Index < 0 || Index > Count()) {
        throw EListError(Index);
    }
    FlushChanges();
    if (observer_) {
        observer_->BeginInsert(Index, Index);
    }
    items_.insert(items_.begin() + Index, Item{std::move(Text), std::move(Object), cbUnchecked});
    if (observer_) {
        observer_->EndInsert();
    }
}

void SymbolCheckList::DeleteString(int Index) {
    At(Index);
    FlushChanges();
    if (observer_) {
        observer_->BeginRemove(Index, Index);
    }
    items_.erase(items_.begin() + Index);
    if (observer_) {
        observer_->EndRemove();
    }
}

void SymbolCheckList::DeleteItems(const std::vector<int>& Rows) {
    // Rows must be strictly ascending and in range; all are checked before the first removal, so a
    // refused list changes nothing.
    for (size_t k = 0; k < Rows.size(); ++k) {
        At(Rows[k]);
        if (k > 0 && Rows[k] <= Rows[k - 1]) {
            throw EListError(Rows[k]);
        }
    }
    if (Rows.empty()) {
        return;
    }
    FlushChanges();
    // Closes the gap on each way out, also when an observer throws, so that no emptied slots stay
    // in the vector.
    struct Closing {
        SymbolCheckList& list;
        ~Closing() { list.CloseGap(); }
    } closing{*this};
    gapStart_ = items_.size();
    // From the last run to the first: each item behind a run moves once, across the gap.
    for (size_t k = Rows.size(); k > 0;) {
        const int last = Rows[--k];
        int first = last;
        while (k > 0 && Rows[k - 1] == first - 1) {
            first = Rows[--k];
        }
        if (observer_) {
            observer_->BeginRemove(first, last);
        }
        const auto begin = items_.begin();
        // For Rows {2, 3, 7} of ten items, 7 is emptied first; then items 4 to 6 move to slots 5
        // to 7, and the gap becomes slots 2 to 4. In the first round the gap is empty and source
        // and target would coincide, which std::move_backward does not allow.
        if (gapLength_ > 0) {
            std::move_backward(begin + last + 1, begin + static_cast<ptrdiff_t>(gapStart_),
                               begin + static_cast<ptrdiff_t>(gapStart_ + gapLength_));
        }
        for (auto item = begin + first; item != begin + last + 1; ++item) {
            *item = Item{}; // frees the entry
        }
        gapLength_ += static_cast<size_t>(last - first + 1);
        gapStart_ = static_cast<size_t>(first);
        if (observer_) {
            observer_->EndRemove();
        }
    }
}

void SymbolCheckList::CloseGap() noexcept {
    const auto start = items_.begin() + static_cast<ptrdiff_t>(gapStart_);
    items_.erase(start, start + static_cast<ptrdiff_t>(gapLength_));
    gapStart_ = 0;
    gapLength_ = 0;
}

void SymbolCheckList::ResetContent() {
    // Pending changes are dropped, not sent, as the reset covers all rows.
    changedFirst_ = -1;
    changedLast_ = -1;
    if (observer_) {
        observer_->BeginReset();
    }
    items_.clear();
    if (observer_) {
        observer_->EndReset();
    }
}

// NewIndex is the place after the removal: for A B C D, Move(0, 2) gives B C A D.
void SymbolCheckList::Move(int CurIndex, int NewIndex) {
    At(CurIndex);
    At(NewIndex);
    if (CurIndex == NewIndex) {
        return;
    }
    FlushChanges();
    if (observer_) {
        observer_->BeginMove(CurIndex, NewIndex);
    }
    Item moved = std::move(items_[static_cast<size_t>(CurIndex)]);
    items_.erase(items_.begin() + CurIndex);
    items_.insert(items_.begin() + NewIndex, std::move(moved));
    if (observer_) {
        observer_->EndMove();
    }
}

const std::string& SymbolCheckList::GetText(int Index) const {
    return At(Index).Text;
}

void SymbolCheckList::SetText(int Index, std::string Text) {
    At(Index).Text = std::move(Text);
    Changed(Index);
}

TPicInfoObject* SymbolCheckList::GetItemData(int Index) const {
    return At(Index).Object.get();
}

void SymbolCheckList::SetItemData(int Index, std::unique_ptr<TPicInfoObject> Object) {
    Item& item = At(Index);
    // Without an entry the item keeps the mark it showed.
    item.State = Object ? cbUnchecked : StateOf(item);
    item.Object = std::move(Object);
    Changed(Index);
}

bool SymbolCheckList::GetChecked(int Index) const {
    return StateOf(At(Index)) == cbChecked;
}

void SymbolCheckList::SetChecked(int Index, bool Checked) {
    // A grayed item counts as not checked, so SetChecked(Index, false) leaves it grayed.
    if (Checked != GetChecked(Index)) {
        SetState(Index, Checked ? cbChecked : cbUnchecked);
    }
}

TCheckBoxState SymbolCheckList::GetState(int Index) const {
    return StateOf(At(Index));
}

void SymbolCheckList::SetState(int Index, TCheckBoxState State) {
    Item& item = At(Index);
    if (StateOf(item) == State) {
        return;
    }
    item.State = State;
    if (item.Object) {
        item.Object->ShowImage = State == cbChecked;
    }
    Changed(Index);
}

bool SymbolCheckList::ToggleClickCheck(int Index) {
    if (Index < 0 || Index >= Count()) {
        return false;
    }
    switch (GetState(Index)) {
    case cbUnchecked:
        SetState(Index, AllowGrayed ? cbGrayed : cbChecked);
        break;
    case cbChecked:
        SetState(Index, cbUnchecked);
        break;
    case cbGrayed:
        SetState(Index, cbChecked);
        break;
    }
    if (OnClickCheck) {
        OnClickCheck(Index);
    }
    return true;
}

void SymbolCheckList::EndUpdate() {
    if (updates_ > 0 && --updates_ == 0) {
        FlushChanges();
    }
}

void SymbolCheckList::Changed(int Index) {
    if (updates_ == 0) {
        if (observer_) {
            observer_->ItemsChanged(Index, Index);
        }
        return;
    }
    // Two changes at rows 2 and 7 are reported as 2 to 7, with the untouched rows between.
    changedFirst_ = changedFirst_ < 0 ? Index : std::min(changedFirst_, Index);
    changedLast_ = std::max(changedLast_, Index);
}

void SymbolCheckList::FlushChanges() {
    if (changedFirst_ < 0) {
        return;
    }
    // Cleared before the call, so an observer that comes back into the list does not find the same
    // range again.
    const int first = std::exchange(changedFirst_, -1);
    const int last = std::exchange(changedLast_, -1);
    if (observer_) {
        observer_->ItemsChanged(first, last);
    }
}

void SymbolCheckList::SetCheckSize(int32_t Width, int32_t Height) {
    checkWidth_ = Width;
    checkHeight_ = Height;
}

TRect SymbolCheckList::CheckRect(const TRect& Rect) const {
    // A cell 20 wide with a box 13 wide gives an offset of 7 / 2 = 3.
    const int32_t left = Rect.Left + (Rect.Width() - checkWidth_) / 2;
    const int32_t top = Rect.Top + (Rect.Height() - checkHeight_) / 2;
    return Bounds(left, top, checkWidth_, checkHeight_);
}

} // namespace vistrel
