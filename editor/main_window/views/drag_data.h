#pragma once
// What the editor's drags carry: file names as a URI list with a marker naming the editor
// that dragged them, a picture as image data, and a row moved in sort mode as a type of
// its own with a token of this process, so that no other program takes it.

#include <QMimeData>
#include <QtCore/qnamespace.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/main_window/picture_drag.h"

namespace vistrel {

class TBitmap;

// "text/uri-list" of the absolute names, in order, and the editor's marker.
std::unique_ptr<QMimeData> FileNamesDragData(const std::vector<std::string>& Names);
std::unique_ptr<QMimeData> BitmapDragData(const TBitmap& Bitmap);
std::unique_ptr<QMimeData> SortRowDragData();

// The names of the local files among the URLs, in order; nothing else counts.
std::vector<std::string> LocalFileNames(const QMimeData& Data);
// Another editor (not this process) dragged these names out of its list.
bool FromOtherEditor(const QMimeData& Data);
// A row of this process's list.
bool IsOwnSortRow(const QMimeData& Data);

// Qt's drop actions as the drags' effects, and back; X11's move (the target moved the
// data) is a move.
DropEffect EffectOf(Qt::DropAction Action);
Qt::DropAction ActionOf(DropEffect Effect);

} // namespace vistrel
