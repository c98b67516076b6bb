#pragma once
// Does Tab reach every control of a window, and Shift+Tab too?
//
//     EXPECT_TRUE(TabWalksEveryControl(dialog));
//
// The window is shown and activated; from the control that has the focus then, Tab is
// pressed (into whatever holds the focus, as a user's key goes) until the focus comes back
// to where it started, once per control and once more at most; then Shift+Tab the same
// way. It fails when the focus starts on, or comes to, a control that is not visible, or
// when a visible, enabled control that takes the focus by Tab is never reached, and names
// the controls.

#include <gtest/gtest.h>

class QWidget;

namespace vistrel::testing {

::testing::AssertionResult TabWalksEveryControl(QWidget& window);

} // namespace vistrel::testing
