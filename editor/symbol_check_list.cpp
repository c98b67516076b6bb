/*
 * Keeps the items of a check list and brackets its structural changes with observer calls, so that
 * a view can follow them. Reads of a mark go through StateOf, which merges the item's own state
 * with its entry's ShowImage, and SetState writes both back. A user's click enters at
 * ToggleClickCheck, passes through SetState and ends in OnClickCheck.
 */
#include "editor/symbol_check_list.h"

#include "platform/exceptions.h"

namespace vistrel {

SymbolCheckList::Item& SymbolCheckList::At(int Index) {
    if (Index < 0 || Index >= Count()) {
        throw EListError(Index);
    }
    return items_[static_cast<size_t>(Index)];
}

const SymbolCheckList::Item& SymbolCheckList::At(int Index) const {
    return const_cast<SymbolCheckList*>(this)->At(Index);
}

// A set ShowImage wins over a stored grayed state. The item's own state matters beside an entry
// only to tell grayed from unchecked while ShowImage is false.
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
    // Checked before BeginInsert, so a bad index throws without leaving the observer inside an
    // unfinished change.
    if (Index < 0 || Index > Count()) {
        throw EListError(Index);
    }
    if (observer_) {
        observer_->BeginInsert(Index, Index);
    }
    items_.insert(items_.begin() + Index, Item{std::move(Text), std::move(Object), cbUnchecked});
    if (observer_) {
        observer_->EndInsert();
    }
}

void SymbolCheckList::DeleteString(int Index) {
    // Called only for its range check, which has to come before the observer hears of the removal.
    At(Index);
    if (observer_) {
        observer_->BeginRemove(Index, Index);
    }
    items_.erase(items_.begin() + Index);
    if (observer_) {
        observer_->EndRemove();
    }
}

void SymbolCheckList::ResetContent() {
    if (observer_) {
        observer_->BeginReset();
    }
    items_.clear();
    if (observer_) {
        observer_->EndReset();
    }
}

// NewIndex is the item's final position, counted after it has been taken out: moving 0 to 2 in A B
// C D gives B C A D.
void SymbolCheckList::Move(int CurIndex, int NewIndex) {
    At(CurIndex);
    At(NewIndex);
    if (CurIndex == NewIndex) {
        return;
    }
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
    if (observer_) {
        observer_->ItemChanged(Index);
    }
}

TPicInfoObject* SymbolCheckList::GetItemData(int Index) const {
    return At(Index).Object.get();
}

void SymbolCheckList::SetItemData(int Index, std::unique_ptr<TPicInfoObject> Object) {
    Item& item = At(Index);
    // Without an entry the item keeps the mark it showed.
    item.State = Object ? cbUnchecked : StateOf(item);
    // The old entry is freed here, after its ShowImage was read for the mark, and pointers from an
    // earlier GetItemData become invalid.
    item.Object = std::move(Object);
    if (observer_) {
        observer_->ItemChanged(Index);
    }
}

bool SymbolCheckList::GetChecked(int Index) const {
    return StateOf(At(Index)) == cbChecked;
}

// Grayed counts as not checked, so passing false leaves a grayed item grayed.
void SymbolCheckList::SetChecked(int Index, bool Checked) {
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
    if (observer_) {
        observer_->ItemChanged(Index);
    }
}

// With AllowGrayed the clicks cycle through unchecked, grayed, checked and back. OnClickCheck runs
// after the change, so its handler reads the new state.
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

void SymbolCheckList::SetCheckSize(int32_t Width, int32_t Height) {
    checkWidth_ = Width;
    checkHeight_ = Height;
}

// A mark 13 wide in a 20 wide Rect gets 7 / 2 = 3 pixels on the left and 4 on the right. In a row
// 10 high, -3 / 2 = -1 puts a 13 high mark one pixel above the row and two below.
TRect SymbolCheckList::CheckRect(const TRect& Rect) const {
    const int32_t left = Rect.Left + (Rect.Width() - checkWidth_) / 2;
    const int32_t top = Rect.Top + (Rect.Height() - checkHeight_) / 2;
    return Bounds(left, top, checkWidth_, checkHeight_);
}

} // namespace vistrel
