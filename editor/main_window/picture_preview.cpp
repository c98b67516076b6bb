/*
 * Turns selection changes and mouse input into what the preview area shows and does. A selection
 * change fills the setting controls first, then loads the picture and composes it into a bitmap as
 * large as the preview, which the view displays. The pipette later reads its colour from that same
 * bitmap. Presses, moves and releases on the preview share the press point and the drag flag,
 * which help decide between pipette, drag out and full-size window. Printing and the wallpaper
 * start from the list's entry, not from the previewed bitmap.
 */
#include "editor/main_window/picture_preview.h"

#include <algorithm>
#include <memory>
#include <new>

#include "editor/main_window/main_window_controller.h"
#include "editor/main_window/picture_list.h"
#include "editor/main_window/picture_list_editing.h"
#include "editor/main_window/print_picture.h"
#include "editor/main_window/show_full_size.h"
#include "engine/document/document.h"
#include "engine/pictures/picture_loader.h"
#include "engine/settings/settings.h"
#include "engine/show/show_layout.h"
#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/picture.h"
#include "platform/message_service.h"
#include "platform/system_colors.h"

namespace vistrel {

TRect PreviewTarget(int32_t ClientWidth, int32_t ClientHeight, int32_t PictureWidth,
                    int32_t PictureHeight, bool KeepProportions) {
    // The show's zoom on an area without scroll bars gives the same size; the preview
    // centres it also where it is higher than the area.
    const PictureLayout fit =
        LayoutPicture(ScrollBoxGeometry{ClientWidth, ClientHeight, ClientWidth, ClientHeight},
                      PictureWidth, PictureHeight, true, KeepProportions, false);
    // Each half is cut separately; a fit of 200 x 100 in an area of 200 x 150 lands at left 0, top
    // 75 - 50 = 25.
    return Bounds(ClientWidth / 2 - fit.W / 2, ClientHeight / 2 - fit.H / 2, fit.W, fit.H);
}

PicturePreview::PicturePreview(MainWindowController& Window, PictureListEditing& Editing,
                               PictureDrag& Drag, PicturePreviewView& View)
    : window_(Window), list_(Window.List()), editing_(Editing), drag_(Drag), view_(View) {}

void PicturePreview::PicListBoxClick() {
    const int32_t current = CurrentPicture(list_);
    if (current == -1) {
        ShowNoPreview("keine Vorschau möglich");
        editing_.ShowPictureSettings(nullptr);
        view_.SetSizeLabel({});
    } else {
        const TPicInfoObject& picture = list_.Entry(current);
        editing_.ShowPictureSettings(&picture);
        if (ShowPreview) {
            ShowPicture(picture);
        } else {
            view_.SetSizeLabel({});
            ShowNoPreview("Vorschau ausgeschaltet");
        }
    }
    editing_.UpdatePictureControls();
}

void PicturePreview::ShowNoPreview(const std::string& Text) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(pf24bit);
    bitmap->SetSize(view_.PreviewWidth(), view_.PreviewHeight());
    TCanvas& canvas = bitmap->Canvas();
    canvas.TextOut(bitmap->Width() / 2 - canvas.TextWidth(Text) / 2,
                   bitmap->Height() / 2 - canvas.TextHeight(Text) / 2, Text);
    view_.PreviewPicture().SetGraphic(std::move(bitmap));
    view_.ShowPreviewPicture();
}

void PicturePreview::ShowPicture(const TPicInfoObject& Picture) {
    const int32_t width = view_.PreviewWidth();
    const int32_t height = view_.PreviewHeight();
    // The text shows while the picture loads.
    view_.ShowPreviewLoading();
    view_.SetPreviewPanelColor(Picture.BgColor);
    view_.SetSizeLabel({});

    TPicture loaded;
    uint8_t result;
    {
        // The block ends the preview scope right after the load, so it does not reach later loads
        // such as the one for printing.
        JPEGPreviewScope preview(width, height);
        result = LoadPicture(Picture.FileName, window_.ShowFileName, loaded);
    }
    if (result == LoadPictureOK) {
        // The size comes from the loader's own variables, not from loaded, which was read under
        // the preview scope and serves here only for drawing.
        view_.SetSizeLabel(std::to_string(LastPictureWidth) + " x " +
                           std::to_string(LastPictureHeight));
    } else {
        // A failed load does not return early: after DrawLoadError, loaded goes through the same
        // drawing as a picture, and the size label stays empty.
        DrawLoadError(loaded, width, height, result);
    }

    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(pf24bit);
    bitmap->SetSize(width, height);
    TCanvas& canvas = bitmap->Canvas();
    canvas.Brush.Color = ColorToRGB(Picture.BgColor);
    // The fill comes before the picture and stays visible in the margins around it; without a
    // graphic it is all that shows.
    canvas.FillRect(Rect(0, 0, width, height));
    if (const TGraphic* graphic = loaded.Graphic()) {
        canvas.StretchDraw(
            PreviewTarget(width, height, loaded.Width(), loaded.Height(), KeepPreviewProportions),
            *graphic);
    }
    view_.PreviewPicture().SetGraphic(std::move(bitmap));
    view_.ShowPreviewPicture();
}

void PicturePreview::PicListBoxMouseMove(int32_t Item) {
    view_.SetListHint(ItemFileName(list_, Item));
}

void PicturePreview::PicListBoxMouseDown(MouseButton Button, int32_t Item) {
    if (Button == MouseButton::Right) {
        view_.PopupListMenu();
        return;
    }
    if (Button != MouseButton::Left || Item != -1) {
        return;
    }
    bool cleared = false;
    if (list_.MultiSelect() && list_.SelCount() > 0) {
        list_.ClearSelection();
        cleared = true;
    } else if (!list_.MultiSelect() && list_.ItemIndex() != -1) {
        list_.SetItemIndex(-1);
        cleared = true;
    }
    // The selection was changed from code here, so the click handling is called by hand; with
    // nothing to clear, the preview is left alone and nothing loads again.
    if (cleared) {
        window_.PicListBoxClick();
    }
}

void PicturePreview::PreviewImageMouseDown(MouseButton, const PointerState& Held, TPoint Point) {
    PreviewPressPoint = Point;
    draggedSincePress_ = false;
    // The press picks at once, so a Shift click without movement already takes a colour; moves
    // with the button held keep picking.
    if (Held.Shift && CurrentPicture(list_) != -1 && Held.Left) {
        PickBgColor(Point);
    }
}

void PicturePreview::PreviewImageMouseMove(const PointerState& Held, TPoint Point) {
    // Shift returns here in each case, so pulling the pipette never turns into a drag out; without
    // a current picture the cursor stays as it was.
    if (Held.Shift) {
        if (CurrentPicture(list_) != -1) {
            view_.SetPreviewCursor(true);
            if (Held.Left) {
                PickBgColor(Point);
            }
        }
        return;
    }
    view_.SetPreviewCursor(false);
    if (!draggedSincePress_ && StartsPreviewDrag(Held, Point, PreviewPressPoint)) {
        // Set before DragOut runs, so a move handled in the meantime cannot start a second drag;
        // only the next press clears it.
        draggedSincePress_ = true;
        drag_.DragOut();
    }
}

void PicturePreview::PreviewImageMouseUp(MouseButton, const PointerState& Held, TPoint) {
    // The release that ends a drag is no click.
    if (draggedSincePress_ || Held.Shift) {
        return;
    }
    const int32_t current = CurrentPicture(list_);
    ShowFullSize* window = FullSizeWindow;
    if (current != -1 && window != nullptr) {
        window->ShowPicture(list_.Entry(current).FileName, window_.ShowFileName);
    }
}

void PicturePreview::PickBgColor(TPoint Point) {
    TGraphic* graphic = view_.PreviewPicture().Graphic();
    if (graphic == nullptr || graphic->GetEmpty()) {
        return;
    }
    // A grabbed mouse reports points outside: the nearest edge pixel counts.
    const TBitmap& bitmap = view_.PreviewPicture().Bitmap();
    // Clamping needs an upper bound of at least 0, hence the test for an empty graphic above. With
    // a bitmap 300 wide, X = -5 reads column 0 and X = 310 column 299.
    const int32_t x = std::clamp(Point.X, 0, bitmap.Width() - 1);
    const int32_t y = std::clamp(Point.Y, 0, bitmap.Height() - 1);
    editing_.SetCurrentBgColor(bitmap.GetPixel(x, y));
}

void PicturePreview::PrintPictureClick() {
    const int32_t current = CurrentPicture(list_);
    PrintPicture* printer = Printer;
    if (current == -1 || printer == nullptr) {
        return;
    }
    // The print component does not own the picture; it goes with this scope.
    TPicture picture;
    if (LoadPicture(list_.Entry(current).FileName, window_.ShowFileName, picture) !=
        LoadPictureOK) {
        ShowMessage("Fehler beim Laden des Bildes!");
        return;
    }
    try {
        printer->Print(picture);
    } catch (const EOutOfMemory&) {
        ShowMessage("Zu wenig Arbeitsspeicher!");
    } catch (const std::bad_alloc&) {
        ShowMessage("Zu wenig Arbeitsspeicher!");
    }
}

void PicturePreview::WinBackgroundClick() {
    const int32_t index = list_.ItemIndex();
    // Takes the focused item, not CurrentPicture; an index of -1 or beyond the list does nothing,
    // without a message.
    if (index >= 0 && index < list_.Count()) {
        SetPictureAsWallpaper(list_.Entry(index), window_.ShowFileName, view_.ScreenPixels());
    }
}

void PicturePreview::WinBackGroundBtnClick() {
    if (list_.Count() > 0 && list_.ItemIndex() != -1) {
        WinBackgroundClick();
    } else {
        ShowMessage("Sie müssen ein Bild markieren!");
    }
}

} // namespace vistrel
