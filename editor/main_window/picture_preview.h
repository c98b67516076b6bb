#pragma once
// The main window around the current picture: its settings and preview when the selection
// changes, the list's path hint and mouse presses, the pipette on the preview, the drag
// out of it, the full-size window on a click, printing, and the desktop's wallpaper.

#include <cstdint>
#include <string>

#include "editor/main_window/picture_drag.h"
#include "editor/wallpaper.h"
#include "platform/types.h"

namespace vistrel {

class MainWindowController;
class PictureList;
class PictureListEditing;
class PrintPicture;
class ShowFullSize;
class TPicInfoObject;
class TPicture;

class PicturePreviewView {
public:
    virtual ~PicturePreviewView() = default;
    // The preview panel's client size; the picture control covers it.
    virtual int32_t PreviewWidth() const = 0;
    virtual int32_t PreviewHeight() const = 0;
    // "Bild wird geladen..." on the panel in the button-face colour, the picture control
    // hidden, both repainted at once.
    virtual void ShowPreviewLoading() = 0;
    virtual void SetPreviewPanelColor(TColor Color) = 0;
    // The picture control's picture, and after a change: the panel's caption emptied, the
    // control shown and repainted.
    virtual TPicture& PreviewPicture() = 0;
    virtual void ShowPreviewPicture() = 0;
    virtual void SetSizeLabel(const std::string& Text) = 0;
    // The list's hint, shown in the status bar.
    virtual void SetListHint(const std::string& Text) = 0;
    // The list's popup menu at the pointer.
    virtual void PopupListMenu() = 0;
    // The pipette or the default cursor over the preview.
    virtual void SetPreviewCursor(bool Pipette) = 0;
    // The primary screen in device pixels, the wallpaper's size.
    virtual ScreenSize ScreenPixels() const = 0;
};

enum class MouseButton { Left, Right, Middle, Other };

// Where a picture of PictureWidth x PictureHeight is drawn in the preview's client area:
// with KeepProportions as large as fits, else the whole area; centred.
TRect PreviewTarget(int32_t ClientWidth, int32_t ClientHeight, int32_t PictureWidth,
                    int32_t PictureHeight, bool KeepProportions);

class PicturePreview {
public:
    // All are borrowed and must outlive the preview.
    PicturePreview(MainWindowController& Window, PictureListEditing& Editing, PictureDrag& Drag,
                   PicturePreviewView& View);

    // The selection changed: the current picture's settings, preview and size, or the
    // text that there is none.
    void PicListBoxClick();
    // The pointer is over Item (-1 none): its file name is the list's hint.
    void PicListBoxMouseMove(int32_t Item);
    // After the list's own press handling, on Item (-1 for empty space).
    void PicListBoxMouseDown(MouseButton Button, int32_t Item);

    void PreviewImageMouseDown(MouseButton Button, const PointerState& Held, TPoint Point);
    void PreviewImageMouseMove(const PointerState& Held, TPoint Point);
    void PreviewImageMouseUp(MouseButton Button, const PointerState& Held, TPoint Point);
    // The preview's pixel nearest to Point becomes the current picture's background
    // colour; the preview is not redrawn.
    void PickBgColor(TPoint Point);

    void PrintPictureClick();
    // The current picture (the focused item) as the desktop's wallpaper; the tool button
    // asks for one first.
    void WinBackgroundClick();
    void WinBackGroundBtnClick();

    // Where a button was last pressed on the preview.
    TPoint PreviewPressPoint;
    // The full-size window and the print component (not owned; they must outlive the
    // preview). Without them a click on the preview and printing do nothing.
    ShowFullSize* FullSizeWindow = nullptr;
    PrintPicture* Printer = nullptr;

private:
    MainWindowController& window_;
    PictureList& list_;
    PictureListEditing& editing_;
    PictureDrag& drag_;
    PicturePreviewView& view_;
    // A drag ran since the last press: no second one, and its release opens nothing.
    bool draggedSincePress_ = false;

    void ShowNoPreview(const std::string& Text);
    void ShowPicture(const TPicInfoObject& Picture);
};

} // namespace vistrel
