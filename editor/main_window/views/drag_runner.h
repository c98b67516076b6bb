#pragma once
// Running a drag: the platform's drag loop in the program; tests put a stand-in in its
// place that answers at once.

#include <QtCore/qnamespace.h>

#include <functional>

class QDrag;

namespace vistrel {

// Runs the drag (made on the heap) to its end with the allowed actions and answers what the
// target did (Qt::IgnoreAction for nothing). The runner owns the drag from then on: the
// platform's drag loop frees it once the target has taken its data, which may be after
// the run; a runner that runs no loop frees it itself.
using DragRunner = std::function<Qt::DropAction(QDrag& Drag, Qt::DropActions Allowed)>;

// QDrag::exec; without a display to drag on (offscreen) every drag ends at once, ignored.
Qt::DropAction ExecDrag(QDrag& Drag, Qt::DropActions Allowed);

} // namespace vistrel
