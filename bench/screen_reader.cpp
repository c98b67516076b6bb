/*
 * Checks screen points against expected colours by fetching one image, a single pixel high, for
 * each run of samples on the same row. Shows walks the runs and stops at the first sample that
 * differs; Black passes it the same points with zeroed colours. Both use the connection that the
 * constructor opens and the destructor closes.
 */
#include "bench/screen_reader.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <stdexcept>

namespace vistrel::bench {

namespace {

// Shifts the mask down to its lowest set bit and the pixel by as much: mask 0xFF0000 gives shift
// 16, so pixel 0x123456 yields 0x12. The zero test keeps an empty mask from looping forever.
int Channel(unsigned long pixel, unsigned long mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0) {
        mask >>= 1;
        ++shift;
    }
    return static_cast<int>((pixel >> shift) & mask);
}

bool Near(XImage& row, int32_t x, const Sample& s, int tolerance) {
    const unsigned long pixel = XGetPixel(&row, x, 0);
    return std::abs(Channel(pixel, row.red_mask) - s.R) <= tolerance &&
           std::abs(Channel(pixel, row.green_mask) - s.G) <= tolerance &&
           std::abs(Channel(pixel, row.blue_mask) - s.B) <= tolerance;
}

struct ImageFree {
    void operator()(XImage* image) const { XDestroyImage(image); }
};

} // namespace

struct ScreenReader::Connection {
    Display* display = nullptr;
    ~Connection() {
        if (display != nullptr) {
            XCloseDisplay(display);
        }
    }
};

ScreenReader::ScreenReader(const std::string& display) : x_(std::make_unique<Connection>()) {
    x_->display = XOpenDisplay(display.c_str());
    if (x_->display == nullptr) {
        throw std::runtime_error("cannot open display " + display);
    }
}

ScreenReader::~ScreenReader() = default;

bool ScreenReader::Shows(const std::vector<Sample>& samples, int tolerance) {
    Display* d = x_->display;
    size_t first = 0;
    while (first < samples.size()) {
        size_t last = first;
        while (last + 1 < samples.size() && samples[last + 1].Y == samples[first].Y) {
            ++last;
        }
        const int32_t left = samples[first].X;
        // Both ends count: samples at X 10 and 200 need 191 pixels. A run out of order from left
        // to right would give a wrong width.
        const auto width = static_cast<unsigned>(samples[last].X - left + 1);
        const std::unique_ptr<XImage, ImageFree> row(XGetImage(
            d, DefaultRootWindow(d), left, samples[first].Y, width, 1, AllPlanes, ZPixmap));
        if (!row) {
            return false;
        }
        for (size_t i = first; i <= last; ++i) {
            if (!Near(*row, samples[i].X - left, samples[i], tolerance)) {
                return false;
            }
        }
        first = last + 1;
    }
    // An empty list passes the loop without a look at the screen, so it counts as not shown.
    return !samples.empty();
}

bool ScreenReader::Black(const std::vector<Sample>& samples) {
    std::vector<Sample> black = samples;
    for (Sample& s : black) {
        s.R = s.G = s.B = 0;
    }
    return Shows(black, 8);
}

} // namespace vistrel::bench
