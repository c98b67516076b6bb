/*
 * Copies an X display's root window into a Screenshot. The connection and the image live only for
 * the call, and each pixel is split by the image's colour masks into 8-bit channels.
 */
#include "tests/support/x_screenshot.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <memory>
#include <stdexcept>

namespace vistrel::testing {

namespace {

uint8_t Channel(unsigned long pixel, unsigned long mask) {
    // A zero mask has no lowest set bit: the shift count would be the type's full width, which is
    // undefined.
    if (mask == 0) {
        return 0;
    }
    const unsigned long value = (pixel & mask) >> std::countr_zero(mask);
    const unsigned long top = mask >> std::countr_zero(mask);
    // Scales to 0..255 whatever the mask's width: with mask 0xF800, top is 31, so 31 gives 255 and
    // 16 gives 131.
    return static_cast<uint8_t>(value * 255 / top);
}

struct DisplayCloser {
    void operator()(Display* d) const { XCloseDisplay(d); }
};
struct ImageDestroyer {
    void operator()(XImage* image) const { XDestroyImage(image); }
};

} // namespace

Screenshot TakeScreenshot(const std::string& display) {
    const std::unique_ptr<Display, DisplayCloser> x(XOpenDisplay(display.c_str()));
    if (!x) {
        throw std::runtime_error("Anzeige " + display + " lässt sich nicht öffnen");
    }
    const int screen = DefaultScreen(x.get());
    const int width = DisplayWidth(x.get(), screen);
    const int height = DisplayHeight(x.get(), screen);
    const std::unique_ptr<XImage, ImageDestroyer> image(
        XGetImage(x.get(), RootWindow(x.get(), screen), 0, 0, width, height, AllPlanes, ZPixmap));
    // Without a red mask, pixel values are colormap indices that Channel can't split.
    if (!image || image->red_mask == 0) {
        throw std::runtime_error("Anzeige " + display + " gibt kein Echtfarbenbild");
    }
    Screenshot shot;
    shot.Width = width;
    shot.Height = height;
    shot.Pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    // Row by row, because At() indexes by y * Width + x.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, y);
            shot.Pixels.push_back(RGBColor(Channel(pixel, image->red_mask),
                                           Channel(pixel, image->green_mask),
                                           Channel(pixel, image->blue_mask)));
        }
    }
    return shot;
}

} // namespace vistrel::testing
