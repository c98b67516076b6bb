/*
 * Formats a delay; dividing as double keeps 500 ms from truncating to 0 seconds.
 */
#include "engine/show/delay_text.h"

#include "engine/routines/text_routines.h"

namespace vistrel {

std::string DelaySecondsText(int64_t Milliseconds) {
    return "(" + GermanDecimal(static_cast<double>(Milliseconds) / 1000.0, 1) + "s)";
}

} // namespace vistrel
