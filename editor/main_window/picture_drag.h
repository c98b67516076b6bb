#pragma once
// Dragging pictures out of the preview, as file names or as the picture itself, and
// answering files dragged onto the picture list or the preview.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/types.h"

namespace vistrel {

class MainWindowController;
class PictureList;
class PictureListEditing;
class PicturePreviewView;

// The buttons held and the modifier keys during a mouse event.
struct PointerState {
    bool Left = false;
    bool Right = false;
    bool Middle = false;
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};

// What the target of a drag did with it.
enum class DropEffect { None, Copy, Move, Link };

// The picture shown under the pointer during a drag; none without a bitmap.
struct DragImage {
    std::unique_ptr<TBitmap> Bitmap;
    TPoint HotSpot;
};

class PictureDragView {
public:
    virtual ~PictureDragView() = default;
    // Each runs the drag to its end (copy, move or link for names; copy or move for the
    // bitmap) and answers what the target did.
    virtual DropEffect DragFileNames(const std::vector<std::string>& Names,
                                     const DragImage& Image) = 0;
    virtual DropEffect DragBitmap(const TBitmap& Bitmap, const DragImage& Image) = 0;
    // The preview's hint.
    virtual void SetPreviewHint(bool On) = 0;
};

// A drag of files over one of the two targets, as the drag offers it.
struct FileDropOffer {
    bool Copy = false;
    bool Move = false;
    bool Link = false;
    DropEffect Proposed = DropEffect::None;
    // It names at least one local file.
    bool HasFiles = false;
    // Another editor dragged it out of its own list.
    bool FromOtherEditor = false;
};

enum class FileDropTarget { PictureList, PreviewPanel };

// How the editor answers: None refuses. Copy wherever it is offered (a source told "move"
// may delete the files just added), link on the preview panel when only that is offered;
// a move only for another editor, which then removes its rows. While a drag from the
// preview runs, both targets refuse.
DropEffect AnswerFileDrop(FileDropTarget Target, const FileDropOffer& Offer, bool PreviewDragging);

// A drag starts only with the left or the right button alone, no modifier key, and the
// pointer at least 10 pixels away from the press in one direction.
bool StartsPreviewDrag(const PointerState& Held, TPoint Pointer, TPoint PressPoint);

class PictureDrag {
public:
    // All are borrowed and must outlive the drags.
    PictureDrag(MainWindowController& Window, PictureListEditing& Editing,
                PicturePreviewView& Preview, PictureDragView& View);

    // Drags the selected pictures out of the preview, as file names or as the current
    // picture; after a move of file names their rows go.
    void DragOut();
    // The drag image of the selection: the preview for a current picture, the count of
    // file names for several, none otherwise.
    DragImage PrepareDragImage() const;
    // The names dropped on the list or the preview: appended with the questions.
    void DropFileTargetDrop(const std::vector<std::string>& Names);

    // True exactly during a drag out of the preview.
    bool PreviewDragging = false;

private:
    MainWindowController& window_;
    PictureList& list_;
    PictureListEditing& editing_;
    PicturePreviewView& preview_;
    PictureDragView& view_;
};

} // namespace vistrel
