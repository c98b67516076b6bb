/*
 * Plays four views of one window in a single object, so a test can see together what a command did
 * to the list, the preview panel, a drag and the scrolling. Calls that show something overwrite a
 * public field, count up or append to a vector; calls that ask something return a field set
 * beforehand or a fixed size. Nothing is drawn and no messages are processed, so drags and dialogs
 * return at once.
 */
#pragma once
// The main window as the picture commands see it, recording what they show and answering
// its dialogs from queued values.

#include <deque>
#include <string>
#include <vector>

#include "editor/main_window/list_auto_scroll.h"
#include "editor/main_window/picture_drag.h"
#include "editor/main_window/picture_list_editing.h"
#include "editor/main_window/picture_preview.h"
#include "platform/graphics/picture.h"

namespace vistrel::testing {

class FakePictureViews final : public PictureEditingView,
                               public PicturePreviewView,
                               public PictureDragView,
                               public ListScrollView {
public:
    // PictureEditingView
    std::vector<std::string> ChoosePictures(const std::string& InitialFolder) override {
        dialogFolders.push_back(InitialFolder);
        // The answer is not used up: a second dialog gets the same pictures, unlike the colours
        // below.
        return chosenPictures;
    }
    void ProcessMessages() override {}
    // Each call takes one colour from the front of the queue. An empty queue acts as a cancelled
    // dialog: false, with Color left as the caller had it.
    bool ChooseColor(TColor& Color) override {
        if (chosenColors.empty()) {
            return false;
        }
        Color = chosenColors.front();
        chosenColors.pop_front();
        return true;
    }
    void ShowPictureControls(const PictureControlStates& States) override { controls = States; }
    void ShowBgColor(TColor Color) override { bgColor = Color; }
    void ShowComment(const std::string& Text) override { comment = Text; }
    void FocusList() override { listFocused = true; }
    bool ListFocused() const override { return listFocused; }
    void ShowSortMode(bool On) override { sortMode = On; }
    void ShowDropMark(int32_t LineIndex) override { dropLine = LineIndex; }

    // PicturePreviewView
    int32_t PreviewWidth() const override { return 160; }
    int32_t PreviewHeight() const override { return 120; }
    // The text stays until ShowPreviewPicture clears it, so a test can tell a preview still
    // loading from one that is shown.
    void ShowPreviewLoading() override { panelCaption = "Bild wird geladen..."; }
    void SetPreviewPanelColor(TColor Color) override { panelColor = Color; }
    TPicture& PreviewPicture() override { return preview; }
    void ShowPreviewPicture() override {
        panelCaption.clear();
        ++previewsShown;
    }
    void SetSizeLabel(const std::string& Text) override { sizeLabel = Text; }
    void SetListHint(const std::string& Text) override { hint = Text; }
    void PopupListMenu() override { ++popups; }
    void SetPreviewCursor(bool Pipette) override { pipetteCursor = Pipette; }
    ScreenSize ScreenPixels() const override { return {1024, 768}; }

    // PictureDragView
    DropEffect DragFileNames(const std::vector<std::string>& Names, const DragImage&) override {
        // The result is whatever dropEffect holds before the drag begins; the drag image is
        // ignored.
        draggedNames.push_back(Names);
        return dropEffect;
    }
    DropEffect DragBitmap(const TBitmap& Bitmap, const DragImage&) override {
        draggedBitmaps.push_back(Bitmap);
        return dropEffect;
    }
    void SetPreviewHint(bool On) override { previewHint = On; }

    // ListScrollView
    TPoint ListPointer() const override { return pointer; }
    // The last column inside is x = 178. The height holds 22 whole rows of 13 (286 pixels) and 3
    // pixels of another, and the scrolling tests build their edge points on these numbers.
    int32_t ListClientWidth() const override { return 179; }
    int32_t ListClientHeight() const override { return 289; }
    int32_t ListItemHeight() const override { return 13; }
    // One element per call, negative towards the top of the list.
    void ScrollList(int32_t Rows) override { scrolled.push_back(Rows); }

    std::vector<std::string> chosenPictures;
    std::vector<std::string> dialogFolders;
    std::deque<TColor> chosenColors;
    PictureControlStates controls;
    TColor bgColor = clBlack;
    std::string comment;
    // Starts focused, so only a test about a missing focus has to touch it.
    bool listFocused = true;
    bool sortMode = false;
    int32_t dropLine = -1;

    std::string panelCaption;
    TColor panelColor = clBlack;
    TPicture preview;
    int previewsShown = 0;
    std::string sizeLabel;
    std::string hint;
    int popups = 0;
    bool pipetteCursor = false;

    std::vector<std::vector<std::string>> draggedNames;
    std::vector<TBitmap> draggedBitmaps;
    DropEffect dropEffect = DropEffect::None;
    // Starts on, so that switching the hint off leaves a visible change.
    bool previewHint = true;

    TPoint pointer;
    std::vector<int32_t> scrolled;
};

} // namespace vistrel::testing
