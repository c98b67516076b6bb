/*
 * Answers drags over the list's viewport and the preview panel through one event filter. A sort
 * row of this process over the list goes to SortRowEvent; other drag events go to FileEvent, which
 * asks AnswerFileDrop for the effect. StartSortDrag frames a row's drag with the editing object's
 * start and end calls, and the moves and the drop arrive here while the drag runs between them.
 */
#include "editor/main_window/views/picture_drop_targets.h"

#include <QDrag>
#include <QDropEvent>
#include <QFrame>
#include <QTimer>

#include <string>
#include <vector>

#include "editor/main_window/main_window_controller.h"
#include "editor/main_window/picture_commands.h"
#include "editor/main_window/views/drag_data.h"
#include "editor/main_window/views/qx_form.h"
#include "editor/main_window/views/symbol_check_list_box.h"

namespace vistrel {

namespace {

bool IsDragEvent(QEvent::Type type) {
    return type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::DragLeave ||
           type == QEvent::Drop;
}

} // namespace

PictureDropTargets::PictureDropTargets(TQXForm& Form, MainWindowController& Window,
                                       PictureCommands& Commands)
    : form_(Form), window_(Window), commands_(Commands) {
    form_.PicListBox->OnStartDrag = [this] { StartSortDrag(); };
    // A scroll area receives its drag events on the viewport, so the filter and the drop flag go
    // there and not on the list itself. The cast gives both list elements the same pointer type.
    for (QWidget* target :
         {form_.PicListBox->viewport(), static_cast<QWidget*>(form_.PreviewImagePanel)}) {
        target->setAcceptDrops(true);
        target->installEventFilter(this);
    }
}

void PictureDropTargets::StartSortDrag() {
    PictureListEditing& editing = commands_.Editing;
    // Start must come before the run and End after it, whatever the target answered; the result of
    // RunDrag is not used.
    window_.RunGuarded([&] { editing.PicListBoxStartDrag(); });
    auto* drag = new QDrag(form_.PicListBox);
    // QDrag takes ownership of the mime data, hence the release.
    drag->setMimeData(SortRowDragData().release());
    form_.RunDrag(*drag, Qt::MoveAction); // the runner owns the drag now
    window_.RunGuarded([&] { editing.PicListBoxEndDrag(); });
}

bool PictureDropTargets::eventFilter(QObject* watched, QEvent* event) {
    if (!IsDragEvent(event->type())) {
        return false;
    }
    const bool onList = watched == form_.PicListBox->viewport();
    // A leave event is not a QDropEvent and carries no data, so it must be kept away from this
    // cast.
    if (onList && event->type() != QEvent::DragLeave) {
        const auto& drop = static_cast<QDropEvent&>(*event);
        if (drop.mimeData() != nullptr && IsOwnSortRow(*drop.mimeData())) {
            return SortRowEvent(*event);
        }
    }
    // A leave can't be asked whether it carried a sort row, so the drop line index decides:
    // anything but -1 means a row drag was over the list, and passing -1 as the target tells the
    // editing object that no row is under the pointer now.
    if (onList && event->type() == QEvent::DragLeave && commands_.Editing.DropLineIndex() != -1) {
        window_.RunGuarded([&] { commands_.Editing.PicListBoxDragOver(true, -1); });
    }
    return FileEvent(*event, !onList);
}

bool PictureDropTargets::SortRowEvent(QEvent& event) {
    auto& drop = static_cast<QDropEvent&>(event);
    PictureListEditing& editing = commands_.Editing;
    if (event.type() == QEvent::DragEnter) {
        // Entered, so the moves over the rows follow.
        drop.setDropAction(Qt::MoveAction);
        drop.accept();
        return true;
    }
    const int target = form_.PicListBox->ItemAtPos(drop.position().toPoint());
    // Stays false unless the callback sets it, so a row event without a clear yes is ignored.
    bool accepted = false;
    window_.RunGuarded([&] {
        // A drop asks again before it acts, so the row under the release counts: released over row
        // 5, it runs PicListBoxDragOver with 5 and, only if that agrees, PicListBoxDragDrop with
        // 5.
        accepted = editing.PicListBoxDragOver(true, target);
        if (accepted && event.type() == QEvent::Drop) {
            editing.PicListBoxDragDrop(true, target);
        }
    });
    if (accepted) {
        drop.setDropAction(Qt::MoveAction);
        drop.accept();
    } else {
        drop.ignore();
    }
    return true;
}

// Returns true on every path, so the watched widget never handles these events itself.
bool PictureDropTargets::FileEvent(QEvent& event, bool onPreview) {
    if (event.type() == QEvent::DragLeave) {
        return true;
    }
    auto& drop = static_cast<QDropEvent&>(event);
    const QMimeData* data = drop.mimeData();
    std::vector<std::string> names;
    FileDropOffer offer;
    if (data != nullptr) {
        names = LocalFileNames(*data);
        offer.FromOtherEditor = FromOtherEditor(*data);
    }
    offer.HasFiles = !names.empty();
    // The source's allowed actions are passed on one by one: a source offering copy and move gives
    // Copy and Move true and Link false.
    offer.Copy = drop.possibleActions().testFlag(Qt::CopyAction);
    offer.Move = drop.possibleActions().testFlag(Qt::MoveAction);
    offer.Link = drop.possibleActions().testFlag(Qt::LinkAction);
    offer.Proposed = EffectOf(drop.proposedAction());
    const DropEffect answer =
        AnswerFileDrop(onPreview ? FileDropTarget::PreviewPanel : FileDropTarget::PictureList,
                       offer, commands_.Drag.PreviewDragging);
    if (answer == DropEffect::None) {
        drop.ignore();
        return true;
    }
    // The answer may differ from the proposed action, so it is set explicitly and then accepted;
    // acceptProposedAction would put the proposal back.
    drop.setDropAction(ActionOf(answer));
    drop.accept();
    if (event.type() == QEvent::Drop) {
        // The drop is answered at once; the questions come after it, outside the drag.
        QTimer::singleShot(0, this, [this, names] {
            window_.RunGuarded([&] { commands_.Drag.DropFileTargetDrop(names); });
        });
    }
    return true;
}

} // namespace vistrel
