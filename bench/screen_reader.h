#pragma once
// Pixels of the screen of an X display, read a row at a time: fast enough to poll every
// millisecond for a picture to appear.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vistrel::bench {

// A point of the screen and the colour it should show.
struct Sample {
    int32_t X, Y;
    uint8_t R, G, B;
};

class ScreenReader {
public:
    // Throws std::runtime_error when the display does not open.
    explicit ScreenReader(const std::string& display);
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // True when every sample shows its colour within the tolerance (per channel); the
    // samples of one row stand together, from left to right.
    bool Shows(const std::vector<Sample>& samples, int tolerance);
    // True when every sample's point is black.
    bool Black(const std::vector<Sample>& samples);

private:
    struct Connection;
    std::unique_ptr<Connection> x_;
};

} // namespace vistrel::bench
