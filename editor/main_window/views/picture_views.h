#pragma once
// The main window's controls as the picture commands see them: the setting controls, the
// comment, the colour panel and dialog, the picture dialog, the preview with its caption
// and size label, the list's hint, popup, focus, pointer and scrolling, the sort mode's
// marks, the screen's size, and drags out of the preview through the window's drag runner.

#include <QtCore/qnamespace.h>

#include "editor/main_window/list_auto_scroll.h"
#include "editor/main_window/picture_drag.h"
#include "editor/main_window/picture_list_editing.h"
#include "editor/main_window/picture_preview.h"

class QLabel;
class QMimeData;

namespace vistrel {

class TQXForm;

class QtPictureViews final : public PictureEditingView,
                             public PicturePreviewView,
                             public PictureDragView,
                             public ListScrollView {
public:
    // The window must outlive the views.
    explicit QtPictureViews(TQXForm& Form);

    // PictureEditingView
    std::vector<std::string> ChoosePictures(const std::string& InitialFolder) override;
    void ProcessMessages() override;
    bool ChooseColor(TColor& Color) override;
    void ShowPictureControls(const PictureControlStates& States) override;
    void ShowBgColor(TColor Color) override;
    void ShowComment(const std::string& Text) override;
    void FocusList() override;
    bool ListFocused() const override;
    void ShowSortMode(bool On) override;
    void ShowDropMark(int32_t LineIndex) override;

    // PicturePreviewView
    int32_t PreviewWidth() const override;
    int32_t PreviewHeight() const override;
    void ShowPreviewLoading() override;
    void SetPreviewPanelColor(TColor Color) override;
    TPicture& PreviewPicture() override;
    void ShowPreviewPicture() override;
    void SetSizeLabel(const std::string& Text) override;
    void SetListHint(const std::string& Text) override;
    void PopupListMenu() override;
    void SetPreviewCursor(bool Pipette) override;
    ScreenSize ScreenPixels() const override;

    // PictureDragView
    DropEffect DragFileNames(const std::vector<std::string>& Names,
                             const DragImage& Image) override;
    DropEffect DragBitmap(const TBitmap& Bitmap, const DragImage& Image) override;
    void SetPreviewHint(bool On) override;

    // ListScrollView
    TPoint ListPointer() const override;
    int32_t ListClientWidth() const override;
    int32_t ListClientHeight() const override;
    int32_t ListItemHeight() const override;
    void ScrollList(int32_t Rows) override;

private:
    DropEffect RunPreviewDrag(QMimeData* Data, const DragImage& Image, Qt::DropActions Allowed);

    TQXForm& form_;
    // The preview panel's caption, shown while a picture loads.
    QLabel* caption_;
    TColor lastColor_ = clBlack;
    std::string hint_;
};

} // namespace vistrel
