#include "engine/show/delay_text.h"

#include <algorithm>
#include <cstdio>

namespace vistrel {

std::string DelaySecondsText(int64_t Milliseconds) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1fs)", static_cast<double>(Milliseconds) / 1000.0);
    std::string result(text);
    std::replace(result.begin(), result.end(), '.', ',');
    return result;
}

} // namespace vistrel
