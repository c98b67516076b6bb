#pragma once
// Running a drag: the platform's drag loop in the program; tests put a stand-in in its
// place that answers at once.

#include <QtCore/qnamespace.h>

#include <functional>

class QDrag;

namespace vistrel {

// Runs the drag to its end with the allowed actions and answers what the target did
// (Qt::IgnoreAction for nothing).
using DragRunner = std::function<Qt::DropAction(QDrag& Drag, Qt::DropActions Allowed)>;

// QDrag::exec; without a display to drag on (offscreen) every drag ends at once, ignored.
Qt::DropAction ExecDrag(QDrag& Drag, Qt::DropActions Allowed);

} // namespace vistrel
