#pragma once
// The tips of the day the main window shows, in their order.

#include "editor/did_you_know.h"

namespace vistrel {

const TTipStrings& VistrelTips();

} // namespace vistrel
