#include "editor/main_window/views/drag_runner.h"

#include <QDrag>
#include <QGuiApplication>

namespace vistrel {

Qt::DropAction ExecDrag(QDrag& Drag, Qt::DropActions Allowed) {
    // The offscreen platform's drag loop would wait for a release nobody sends.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        Drag.deleteLater();
        return Qt::IgnoreAction;
    }
    return Drag.exec(Allowed, Qt::CopyAction);
}

} // namespace vistrel
