/*
 * Recurses through the child list; a null control is ignored, and children that are not widgets,
 * such as layouts, are skipped.
 */
#include "engine/views/controls_enabled.h"

#include <QWidget>

namespace vistrel {

void SetControlsEnabled(QWidget* Control, bool Enabled) {
    if (Control == nullptr) {
        return;
    }
    for (QObject* child : Control->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            SetControlsEnabled(widget, Enabled);
        }
    }
    Control->setEnabled(Enabled);
}

} // namespace vistrel
