#pragma once
// Enabling or disabling a control together with everything inside it.

class QWidget;

namespace vistrel {

// Applies itself to each child control of Control in the order of its child list, the inner
// ones first, then sets Control's own enabled state. Each control is set explicitly, so
// re-enabling only the outer one later leaves the inner ones as they were set here.
void SetControlsEnabled(QWidget* Control, bool Enabled);

} // namespace vistrel
