/*
 * Decides how files dragged over the window are answered and when a press in the preview becomes a
 * drag, and runs that drag. DragOut keeps PreviewDragging raised while the drag lasts; given to
 * AnswerFileDrop, the flag makes both targets refuse. Rows whose names were moved out are deleted
 * through PictureListEditing, which also adds the names dropped here.
 */
#include "editor/main_window/picture_drag.h"

#include <cstdlib>

#include "editor/main_window/main_window_controller.h"
#include "editor/main_window/picture_list.h"
#include "editor/main_window/picture_list_editing.h"
#include "editor/main_window/picture_preview.h"
#include "engine/document/document.h"
#include "engine/pictures/picture_file_names.h"
#include "engine/pictures/picture_loader.h"
#include "engine/settings/settings.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/picture.h"

namespace vistrel {

namespace {

constexpr int32_t DragDistance = 10;

} // namespace

DropEffect AnswerFileDrop(FileDropTarget Target, const FileDropOffer& Offer, bool PreviewDragging) {
    if (PreviewDragging || !Offer.HasFiles) {
        return DropEffect::None;
    }
    // All three conditions count: another editor that offers a move but proposes a copy gets Copy
    // below, if it offers one.
    if (Offer.FromOtherEditor && Offer.Move && Offer.Proposed == DropEffect::Move) {
        return DropEffect::Move;
    }
    if (Offer.Copy) {
        return DropEffect::Copy;
    }
    if (Target == FileDropTarget::PreviewPanel && Offer.Link) {
        return DropEffect::Link;
    }
    return DropEffect::None;
}

bool StartsPreviewDrag(const PointerState& Held, TPoint Pointer, TPoint PressPoint) {
    // The comparison holds for exactly one of the two buttons; both together, or neither, start
    // nothing.
    const bool oneButton = Held.Left != Held.Right && !Held.Middle;
    const bool noModifier = !Held.Shift && !Held.Ctrl && !Held.Alt;
    // The axes are tested separately: 10 pixels right and 0 down start a drag, 9 right and 9 down
    // do not.
    return oneButton && noModifier &&
           (std::abs(Pointer.X - PressPoint.X) >= DragDistance ||
            std::abs(Pointer.Y - PressPoint.Y) >= DragDistance);
}

PictureDrag::PictureDrag(MainWindowController& Window, PictureListEditing& Editing,
                         PicturePreviewView& Preview, PictureDragView& View)
    : window_(Window), list_(Window.List()), editing_(Editing), preview_(Preview), view_(View) {}

void PictureDrag::DragOut() {
    view_.SetPreviewHint(false);
    PreviewDragging = true;
    // The destructor resets the flag and the hint on the early returns and after an exception too;
    // a flag left raised would keep both targets refusing drops.
    struct Ended {
        PictureDrag& drag;
        ~Ended() {
            drag.PreviewDragging = false;
            drag.view_.SetPreviewHint(true);
        }
    } ended{*this};

    // In multi-selection with several pictures and both settings off, the picture branch finds no
    // current picture and no drag starts.
    const bool fileNames = DragFilenames || (list_.SelCount() > 1 && DragManyPicsUseFilenames);
    if (!fileNames) {
        const int32_t current = CurrentPicture(list_);
        if (current == -1) {
            return;
        }
        const DragImage image = PrepareDragImage();
        TPicture picture;
        if (LoadPicture(list_.Entry(current).FileName, window_.ShowFileName, picture) ==
            LoadPictureOK) {
            const std::unique_ptr<TBitmap> bitmap = PictureToBitmap(picture);
            // A bitmap dropped anywhere leaves the list as it is.
            view_.DragBitmap(*bitmap, image);
        }
        return;
    }

    // Names that do not resolve stay out, and only the rows dragged go after a move.
    std::vector<std::string> names;
    // Entries are remembered by address, so their rows can be looked up again once the drag has
    // ended.
    std::vector<const TPicInfoObject*> dragged;
    for (const int32_t row : SelectedItems(list_)) {
        const TPicInfoObject& entry = list_.Entry(row);
        std::string name = ResolvePictureFileName(entry.FileName, window_.ShowFileName);
        if (!name.empty()) {
            names.push_back(std::move(name));
            dragged.push_back(&entry);
        }
    }
    if (names.empty()) {
        return;
    }
    const DragImage image = PrepareDragImage();
    if (view_.DragFileNames(names, image) == DropEffect::Move) {
        editing_.DeleteEntries(dragged);
    }
}

DragImage PictureDrag::PrepareDragImage() const {
    DragImage image;
    if (CurrentPicture(list_) != -1) {
        image.Bitmap = PictureToBitmap(preview_.PreviewPicture());
        image.HotSpot = {preview_.PreviewWidth() / 2, preview_.PreviewHeight() / 2};
        return image;
    }
    if (list_.MultiSelect() && list_.SelCount() > 0) {
        const std::string text = std::to_string(list_.SelCount()) + " Dateinamen";
        auto bitmap = std::make_unique<TBitmap>();
        bitmap->SetPixelFormat(pf24bit);
        TCanvas& canvas = bitmap->Canvas();
        // The 2 extra pixels are a margin of 1 on each side, matching the text's start at (1, 1).
        const int32_t width = canvas.TextWidth(text) + 2;
        const int32_t height = canvas.TextHeight(text) + 2;
        bitmap->SetSize(width, height);
        canvas.TextOut(1, 1, text);
        image.Bitmap = std::move(bitmap);
        // Floating 16 pixels above the pointer, centred on it.
        image.HotSpot = {width / 2, height + 16};
    }
    return image;
}

void PictureDrag::DropFileTargetDrop(const std::vector<std::string>& Names) {
    editing_.AddFiles(Names);
}

} // namespace vistrel
