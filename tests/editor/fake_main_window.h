#pragma once
// The main window's picture list and window as the controller sees them, recording what
// the controller does to them.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/main_window_controller.h"
#include "editor/picture_list.h"
#include "engine/document/document.h"

namespace vistrel::testing {

class FakePictureList final : public PictureList {
public:
    int32_t Count() const override { return static_cast<int32_t>(items.size()); }
    TPicInfoObject& Entry(int32_t Index) override { return *items.at(Index).entry; }
    const TPicInfoObject& Entry(int32_t Index) const override { return *items.at(Index).entry; }
    void Add(const std::string& Text, std::unique_ptr<TPicInfoObject> Entry) override {
        items.push_back({Text, std::move(Entry), false});
    }
    void Delete(int32_t Index) override {
        (void)items.at(Index);
        items.erase(items.begin() + Index);
    }
    void Clear() override {
        items.clear();
        itemIndex = -1;
    }
    std::string Text(int32_t Index) const override { return items.at(Index).text; }
    void SetText(int32_t Index, const std::string& Text) override { items.at(Index).text = Text; }
    bool Checked(int32_t Index) const override { return items.at(Index).entry->ShowImage; }
    int32_t ItemIndex() const override { return itemIndex; }
    void SetItemIndex(int32_t Index) override { itemIndex = Index; }
    bool MultiSelect() const override { return multiSelect; }
    int32_t SelCount() const override {
        return static_cast<int32_t>(
            std::count_if(items.begin(), items.end(), [](const Item& i) { return i.selected; }));
    }
    bool Selected(int32_t Index) const override { return items.at(Index).selected; }
    void SetSelected(int32_t Index, bool Value) override { items.at(Index).selected = Value; }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Item& i : items) {
            texts.push_back(i.text);
        }
        return texts;
    }

    struct Item {
        std::string text;
        std::unique_ptr<TPicInfoObject> entry;
        bool selected;
    };
    std::vector<Item> items;
    int32_t itemIndex = -1;
    bool multiSelect = true;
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
        // The count is logged before the hook runs, so pictures the hook adds or removes don't
        // alter the record.
        calls.push_back("show of " + std::to_string(Document.Count()));
        if (duringShow) {
            duringShow(Document);
        }
    }
    void ShowLogo() override { calls.push_back("logo"); }
    void InstallHintHandler() override { calls.push_back("hints"); }
    void CloseWindow() override { calls.push_back("close"); }

    std::string caption;
    CommandStates states;
    std::string openAnswer;
    std::string saveAnswer;
    // Lets a test act on the document while the show is supposed to be running; left empty, it is
    // skipped.
    std::function<void(TVistrel&)> duringShow;
    std::vector<std::string> calls;
};

} // namespace vistrel::testing
