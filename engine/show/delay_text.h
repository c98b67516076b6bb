#pragma once
// The delay dialog's seconds text.

#include <cstdint>
#include <string>

namespace vistrel {

// "(%.1fs)" of the delay in seconds with the German decimal comma: 500 gives "(0,5s)".
std::string DelaySecondsText(int64_t Milliseconds);

} // namespace vistrel
