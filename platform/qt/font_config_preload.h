#pragma once
// Reads the desktop's font configuration on a thread of its own while the program starts
// up: fontconfig keeps one configuration per process, so the first text the program lays
// out finds it read instead of parsing some dozens of files first. Made before the
// application object; waits for its thread when it goes.

#include <thread>

namespace vistrel {

class FontConfigPreload {
public:
    FontConfigPreload();
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

private:
    std::thread reader_;
};

} // namespace vistrel
