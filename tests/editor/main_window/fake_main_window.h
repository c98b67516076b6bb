/*
 * Stands in for the main window and its picture list, so that a controller can be tested with no
 * real controls. The list keeps its rows in a plain vector and applies the selection rules itself,
 * throwing on a bad row number in most calls. The window answers its dialogs from fields a test
 * fills in beforehand, and logs dialogs, shows and other actions as words in one vector. Tip
 * windows write into that same vector by reference, so a test can compare the order of logo and
 * tip, and the window must outlive the tip windows it creates.
 */
#pragma once
// The main window's picture list and window as the controller sees them, recording what
// the controller does to them; the tip window records "tip" when it shows and keeps its box.

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/main_window/main_window_controller.h"
#include "editor/main_window/picture_list.h"
#include "engine/document/document.h"

namespace vistrel::testing {

// Selection as the list control keeps it: in multi-selection the item index is the
// focused row, selected or not; in single selection the commands keep it the one selected
// row (a test may set the fields apart).
class FakePictureList final : public PictureList {
public:
    int32_t Count() const override { return static_cast<int32_t>(items.size()); }
    TPicInfoObject& Entry(int32_t Index) override { return *items.at(Index).entry; }
    const TPicInfoObject& Entry(int32_t Index) const override { return *items.at(Index).entry; }
    // To is the row's place after the move: with rows A B C D, Move(0, 2) takes A out and puts it
    // back at 2, giving B C A D. Both indexes are checked before anything is moved out, so a bad
    // one throws and leaves the list whole.
    void Move(int32_t From, int32_t To) override {
        CheckedIndex(To);
        Item moved = std::move(items.at(CheckedIndex(From)));
        items.erase(items.begin() + From);
        items.insert(items.begin() + To, std::move(moved));
        // The focus stays with its row while the rows between From and To shift by one. With the
        // focus on 1, Move(0, 2) makes it 0 and Move(2, 0) makes it 2; a focus of -1 matches no
        // branch and stays.
        if (itemIndex == From) {
            itemIndex = To;
        } else if (From < itemIndex && itemIndex <= To) {
            --itemIndex;
        } else if (To <= itemIndex && itemIndex < From) {
            ++itemIndex;
        }
    }
    std::string Text(int32_t Index) const override { return items.at(Index).text; }
    void SetText(int32_t Index, const std::string& Text) override { items.at(Index).text = Text; }
    bool Checked(int32_t Index) const override { return items.at(Index).tick; }
    // Writes the tick and the entry's flag together; a test that wants them to differ writes one
    // of them directly.
    void SetChecked(int32_t Index, bool Value) override {
        items.at(Index).tick = Value;
        items.at(Index).entry->ShowImage = Value;
    }
    int32_t ItemIndex() const override { return itemIndex; }
    // An index outside the rows becomes -1 instead of throwing. In multi-selection only the focus
    // moves and the selected flags stay.
    void SetItemIndex(int32_t Index) override {
        itemIndex = Index >= 0 && Index < Count() ? Index : -1;
        if (!multiSelect) {
            SelectOnly(itemIndex);
        }
    }
    bool MultiSelect() const override { return multiSelect; }
    // Setting the mode it already has must return early, or the selection would be lost. Switching
    // to multi-selection deselects every row but keeps the focus; switching back selects just the
    // focused row, or none at -1.
    void SetMultiSelect(bool Value) override {
        if (Value == multiSelect) {
            return;
        }
        multiSelect = Value;
        SelectOnly(Value ? -1 : itemIndex);
    }
    int32_t SelCount() const override {
        return static_cast<int32_t>(
            std::count_if(items.begin(), items.end(), [](const Item& i) { return i.selected; }));
    }
    bool Selected(int32_t Index) const override { return items.at(Index).selected; }
    // In single selection, selecting a row also takes the focus there and drops the other rows,
    // while deselecting clears only that row's flag and leaves the focus.
    void SetSelected(int32_t Index, bool Value) override {
        CheckedIndex(Index);
        if (!multiSelect && Value) {
            itemIndex = Index;
            SelectOnly(Index);
            return;
        }
        items.at(Index).selected = Value;
    }
    void SelectAll() override {
        for (Item& i : items) {
            // With multiSelect false this leaves each flag as it is, so the call has no effect in
            // single selection.
            i.selected = i.selected || multiSelect;
        }
    }
    void InvertSelection() override {
        for (Item& i : items) {
            // Comparing with true flips the flag and comparing with false keeps it, so single
            // selection is again left alone.
            i.selected = i.selected != multiSelect;
        }
    }
    void ClearSelection() override {
        for (Item& i : items) {
            i.selected = false;
        }
    }
    // The rows come out in ascending order, which DeleteItemRows relies on.
    std::vector<int32_t> SelectedRows() const override {
        std::vector<int32_t> rows;
        for (int32_t i = 0; i < Count(); ++i) {
            if (items[static_cast<size_t>(i)].selected) {
                rows.push_back(i);
            }
        }
        return rows;
    }
    void BeginUpdate() override { ++updates; }
    void EndUpdate() override { --updates; }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Item& i : items) {
            texts.push_back(i.text);
        }
        return texts;
    }

    struct Item {
        std::string text;
        // Owned by the row through a pointer, so a reference from Entry() stays good when rows
        // move or the vector grows, and ends when the row is deleted.
        std::unique_ptr<TPicInfoObject> entry;
        bool selected;
        // Kept apart from the entry's ShowImage, so a test sees one changed without the
        // other (the real list shows the entry's flag only when told).
        bool tick;
    };
    std::vector<Item> items;
    int32_t itemIndex = -1;
    bool multiSelect = true;
    int updates = 0; // BeginUpdate without its EndUpdate yet

protected:
    void AddItem(const std::string& Text, std::unique_ptr<TPicInfoObject> Entry) override {
        // Read before Entry is moved into the row, because the pointer is null afterwards. The new
        // row is neither selected nor focused.
        const bool tick = Entry->ShowImage;
        items.push_back({Text, std::move(Entry), false, tick});
    }
    void ClearItems() override {
        items.clear();
        itemIndex = -1;
    }
    // A focus below the deleted row moves up with its own row. A focus on the deleted row keeps
    // its number, which is now the next row, unless it was the last: of three rows with focus 2,
    // deleting 2 gives 1, and deleting a sole row gives -1.
    void DeleteItem(int32_t Index) override {
        items.erase(items.begin() + CheckedIndex(Index));
        if (itemIndex > Index || itemIndex >= Count()) {
            --itemIndex;
        }
    }
    // Rows must be ascending. Deleting from the back keeps the numbers of the rows still to go
    // valid: for {0, 2}, row 2 goes first and row 0 is still row 0.
    void DeleteItemRows(const std::vector<int32_t>& Rows) override {
        for (auto row = Rows.rbegin(); row != Rows.rend(); ++row) {
            DeleteItem(*row);
        }
    }

private:
    // Needed wherever an index is added to begin(), which checks nothing, unlike at().
    int32_t CheckedIndex(int32_t Index) const {
        if (Index < 0 || Index >= Count()) {
            throw std::out_of_range("index " + std::to_string(Index));
        }
        return Index;
    }
    // With -1 no row matches, so the whole selection is cleared.
    void SelectOnly(int32_t Index) {
        for (int32_t i = 0; i < Count(); ++i) {
            items[static_cast<size_t>(i)].selected = i == Index;
        }
    }
};

class FakeTipView final : public TipView {
public:
    explicit FakeTipView(std::vector<std::string>& Calls) : calls_(Calls) {}

    void SetWindowCaption(const std::string&) override {}
    void SetHeading(const std::string&) override {}
    void SetTipFont(const TFont&) override {}
    void SetTipLines(const std::vector<std::string>&) override {}
    void SetShowTipsChecked(bool Checked) override { checked_ = Checked; }
    bool ShowTipsChecked() const override { return checked_; }
    void SetOnNextTip(std::function<void()>) override {}
    void ShowModal() override { calls_.push_back("tip"); }

private:
    std::vector<std::string>& calls_;
    bool checked_ = false;
};

class FakeMainWindowView final : public MainWindowView {
public:
    void SetCaption(const std::string& Caption) override { caption = Caption; }
    void ShowCommandStates(const CommandStates& States) override { states = States; }
    std::string ChooseShowToOpen(const std::string& InitialFolder) override {
        calls.push_back("open dialog " + InitialFolder);
        return openAnswer;
    }
    std::string ChooseShowToSave(const std::string& InitialFolder) override {
        calls.push_back("save dialog " + InitialFolder);
        return saveAnswer;
    }
    void RunShow(TVistrel& Document) override {
        // Logged before the hook runs, so the entry is there even when duringShow throws, and it
        // holds the count the show started with.
        calls.push_back("show of " + std::to_string(Document.Count()));
        if (duringShow) {
            duringShow(Document);
        }
    }
    void ShowLogo() override { calls.push_back("logo"); }
    std::unique_ptr<TipView> CreateTipView() override {
        return std::make_unique<FakeTipView>(calls);
    }
    void InstallHintHandler() override { calls.push_back("hints"); }
    void CloseWindow() override { calls.push_back("close"); }

    std::string caption;
    CommandStates states;
    std::string openAnswer;
    // Empty stands for a cancelled dialog.
    std::string saveAnswer;
    std::function<void(TVistrel&)> duringShow;
    std::vector<std::string> calls;
};

} // namespace vistrel::testing
