#pragma once
// An X server of the caller's own (Xvfb) on a display number it chooses itself; it ends
// with the object.

#include <cstdint>
#include <optional>
#include <string>

#include "tests/player/child_process.h"

namespace vistrel::testing {

class XvfbServer {
public:
    // One screen of the size, 24 bits deep. Throws std::runtime_error when no display opens.
    XvfbServer(int32_t width, int32_t height);
    // ":N"
    const std::string& Display() const { return display_; }

private:
    std::optional<ChildProcess> server_;
    std::string display_;
};

} // namespace vistrel::testing
